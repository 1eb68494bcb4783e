#include "skymap/show_targets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QTimer>

#include <cstdio>

#include "about/about_box.h"
#include "common/file_writing.h"
#include "about/form_qr.h"
#include "about/maker_window.h"
#include "about/photo_window.h"
#include "calculations/calculations_window.h"
#include "calculations/coordinate_options_dialog.h"
#include "calculations/elongation_step_dialog.h"
#include "calculations/perihelion_options_dialog.h"
#include "calculations/moon_phases_dialog.h"
#include "calculations/report_objects.h"
#include "calculators/calculator_windows.h"
#include "common/form_coordinate.h"
#include "common/text_numbers.h"
#include "dialogs/choose_path.h"
#include "dialogs/exact_coordinates.h"
#include "dialogs/form_logo.h"
#include "dialogs/input_fields.h"
#include "dialogs/message_dialog.h"
#include "dialogs/startup_logo.h"
#include "dialogs/system_message.h"
#include "layout_check/layout_check.h"
#include "skymap/catalogue_editor_windows.h"
#include "skymap/main_window.h"
#include "skymap/map_export.h"
#include "skymap/sky_path.h"
#include "notepad/notepad_window.h"
#include "reference/reference_window.h"
#include "skymap/observer_settings_opener.h"
#include "skymap/skymap_state.h"
#include "delta_t_window/delta_t_window.h"
#include "theory_settings_window/theory_settings_window.h"
#include "updater/update_window.h"

namespace {

// Runs a menu command of the main window.
QWidget* Trigger(TForm1& main, const char* actionName) {
  if (QAction* a = main.action(QString::fromLatin1(actionName))) a->trigger();
  return nullptr;
}

// The Calculations window's option dialogs open from inside the window's
// reports; here they open through the same members of a window that is
// created but not shown.
struct TCalculationsHost {
  explicit TCalculationsHost(TForm1& main) : form(main.calculationsContext(), &main) {}
  TForm7 form;
};

QWidget* Message(TMessageKind kind, const char* text) {
  ShowMessageDialog(QString(), QString::fromUtf8(text), kind);
  return nullptr;
}

// A star's coordinate pair as the star and constellation editors describe it.
TFormCoordinate StarCoordinate() {
  TFormCoordinate c;
  c.AlfaName = QStringLiteral("Прямое восхождение:");
  c.BetaName = QStringLiteral("Склонение:");
  // Sirius, 06h45m08.92s -16°42'58.0", in radians as the editors keep it.
  c.AlfaStr = FloatToText(1.7677943);
  c.BetaStr = FloatToText(-0.29175102);
  return c;
}

// The map with the path of Mars over 2025 with its date marks, the whole
// year in one equatorial hemisphere, shown as a picture of the main window.
QWidget* MarsPath2025(TForm1& main) {
  main.SelectCoordinateSystem(1);
  TPathInput in;
  in.firstText = QStringLiteral("01.01.2025");
  in.lastText = QStringLiteral("31.12.2025");
  in.dates = true;
  in.bodyName = QStringLiteral("Марс");
  CurrentJD = LocalMidnight(2025, 7, 1, UTC);
  main.StartPath(ReadPathInput(in, UTC));
  Zoom = 1;
  ViewA[1] = 180;
  ViewB[1] = 0;
  BackgroundKey = StarsKey = -1;
  main.Sphere();
  auto* label = new QLabel;
  label->setAttribute(Qt::WA_DeleteOnClose);
  label->setWindowTitle(QStringLiteral("Путь Марса среди звезд за 2025 год"));
  // The client area: the map with its bars and the body markers over it.
  QWidget* client = main.centralWidget();
  label->setPixmap(client ? client->grab() : main.grab());
  label->resize(label->sizeHint());
  return label;
}

// The theory settings of VSOP87 in the middle of a download: the progress
// line of a file, its bar and the interrupt button (no server is asked).
QWidget* TheoryDownloadShown(TForm1& main) {
  auto* w = new TForm11(&main);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->slLoad(TFileTheory::Vsop87);
  for (QWidget* c : std::initializer_list<QWidget*>{w->Label4, w->Label5, w->TrackBar1}) c->hide();
  for (QWidget* c : std::initializer_list<QWidget*>{w->ProgressLabel, w->ProgressBar1, w->CancelButton}) c->show();
  w->ProgressBar1->setRange(0, 50);
  w->ProgressBar1->setValue(35);
  w->ProgressLabel->setText(QStringLiteral("Файл 36 из 50: VSOP87E.mer, 1 818,4 КБ из 2 401,5 КБ"));
  w->show();
  return w;
}

// The reference window on the Sun's page, scrolled to its table.
QWidget* ReferenceTableShown(TForm1& main) {
  auto* w = new TForm23(&main);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->ComboBox1->setCurrentIndex(0);
  w->ShowPage();
  w->show();
  QPointer<TForm23> shown(w);
  QTimer::singleShot(50, w, [shown] {
    if (!shown) return;
    QTextDocument* doc = shown->WebBrowser1->document();
    for (QTextFrame* f : doc->rootFrame()->childFrames())
      if (auto* table = qobject_cast<QTextTable*>(f)) {
        const QRectF box = doc->documentLayout()->frameBoundingRect(table);
        shown->WebBrowser1->verticalScrollBar()->setValue(static_cast<int>(box.top()));
        break;
      }
  });
  return w;
}

// One line per window: name, caption, how the program opens it.
const std::vector<TShowTarget> kTargets = {
    {"calculations", "Вычисления", [](TForm1& main) { return Trigger(main, "N17"); }},
    {"date-picker", "Дата и время", [](TForm1& main) -> QWidget* { main.ShowOnDate(); return nullptr; }},
    {"scale", "Масштаб", [](TForm1& main) -> QWidget* { main.AskZoom(); return nullptr; }},
    {"find-object", "Найти объект на небе", [](TForm1& main) -> QWidget* { main.FindObject(); return nullptr; }},
    {"find-constellation", "Найти созвездие на небе",
     [](TForm1& main) -> QWidget* { main.FindConstellation(); return nullptr; }},
    {"exact-coordinates", "Точные координаты",
     [](TForm1&) -> QWidget* {
       TFormCoordinate c = StarCoordinate();
       ExactCoordinates(c);
       return nullptr;
     }},
    {"sources", "Источники информации", [](TForm1& main) { return Trigger(main, "N34"); }},
    {"reference", "Справочная информация об объектах солнечной системы",
     [](TForm1& main) { return Trigger(main, "N33"); }},
    {"reference-table", "Справочная информация: таблица характеристик (Солнце)",
     [](TForm1& main) -> QWidget* { return ReferenceTableShown(main); }},
    {"coordinate-options", "Выбор параметров (координаты за период)",
     [](TForm1& main) -> QWidget* {
       TCalculationsHost host(main);
       host.form.Form17->FillObjects(StarLines);
       TResult17 res;
       host.form.OpenForm17(res);
       return nullptr;
     }},
    {"moon-phases", "Фазы Луны", [](TForm1& main) -> QWidget* { TCalculationsHost(main).form.OpenForm9(); return nullptr; }},
    {"choose-object", "Выбор объекта (восход и заход)",
     [](TForm1& main) -> QWidget* {
       TCalculationsHost host(main);
       host.form.ChooseObject(RiseSetObjectNames(StarLines));
       return nullptr;
     }},
    {"pause", "Вычисления приостановлены...",
     [](TForm1& main) -> QWidget* { TCalculationsHost(main).form.OpenForm18(125); return nullptr; }},
    {"perihelion-options", "Выбор параметров (перигелий и афелий)",
     [](TForm1& main) -> QWidget* {
       TForm19 dialog(&main);
       TResult19 res;
       dialog.Open(res);
       return nullptr;
     }},
    {"elongation-step", "Выбор параметров (элонгации за период)",
     [](TForm1& main) -> QWidget* {
       TForm20 dialog(&main);
       TResult20 res;
       dialog.Open(res);
       return nullptr;
     }},
    {"theory-settings", "Основные настройки",
     [](TForm1&) -> QWidget* {
       TAstroTr at = AstroTr;
       Form11Show(at, false);
       return nullptr;
     }},
    {"theory-download", "Основные настройки: скачивание файлов VSOP87",
     [](TForm1& main) -> QWidget* { return TheoryDownloadShown(main); }},
    {"julian-days", "Юлианские дни",
     [](TForm1& main) -> QWidget* {
       CreateCalculatorWindow(QStringLiteral("julian-days"), &main)->exec();
       return nullptr;
     }},
    {"refraction", "Атмосферная рефракция",
     [](TForm1& main) -> QWidget* {
       CreateCalculatorWindow(QStringLiteral("refraction"), &main)->exec();
       return nullptr;
     }},
    {"magnitudes", "Звездные величины",
     [](TForm1& main) -> QWidget* {
       CreateCalculatorWindow(QStringLiteral("magnitudes"), &main)->exec();
       return nullptr;
     }},
    {"synodic", "Синодический период",
     [](TForm1& main) -> QWidget* {
       CreateCalculatorWindow(QStringLiteral("synodic"), &main)->exec();
       return nullptr;
     }},
    {"culmination", "Высота светила в кульминации",
     [](TForm1& main) -> QWidget* {
       CreateCalculatorWindow(QStringLiteral("culmination"), &main)->exec();
       return nullptr;
     }},
    {"geocentric", "Вычисление геоцентрических координат",
     [](TForm1& main) -> QWidget* {
       CreateCalculatorWindow(QStringLiteral("geocentric"), &main)->exec();
       return nullptr;
     }},
    {"conversion", "Преобразование одних координат в другие",
     [](TForm1& main) -> QWidget* {
       CreateCalculatorWindow(QStringLiteral("conversion"), &main)->exec();
       return nullptr;
     }},
    {"conversion-output", "Преобразование координат: новые данные выведены",
     [](TForm1& main) -> QWidget* {
       std::unique_ptr<QDialog> w = CreateCalculatorWindow(QStringLiteral("conversion"), &main);
       QTimer::singleShot(0, w.get(), [window = w.get()] {
         if (auto* b = window->findChild<QPushButton*>(QStringLiteral("Button3"))) b->click();
       });
       w->exec();
       return nullptr;
     }},
    {"kepler", "Законы Кеплера",
     [](TForm1& main) -> QWidget* {
       CreateCalculatorWindow(QStringLiteral("kepler"), &main)->exec();
       return nullptr;
     }},
    {"kepler-2", "Законы Кеплера: второй закон",
     [](TForm1& main) -> QWidget* {
       std::unique_ptr<QDialog> w = CreateCalculatorWindow(QStringLiteral("kepler"), &main);
       if (auto* c = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"))) c->setCurrentIndex(1);
       w->exec();
       return nullptr;
     }},
    {"kepler-3", "Законы Кеплера: третий закон",
     [](TForm1& main) -> QWidget* {
       std::unique_ptr<QDialog> w = CreateCalculatorWindow(QStringLiteral("kepler"), &main);
       if (auto* c = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"))) c->setCurrentIndex(2);
       w->exec();
       return nullptr;
     }},
    {"stars", "Список звезд", [](TForm1& main) -> QWidget* { ShowStarListEditor([] {}, &main); return nullptr; }},
    {"constellations", "Созвездия",
     [](TForm1& main) -> QWidget* { ShowConstellationEditor([] {}, &main); return nullptr; }},
    {"message-error", "Сообщение об ошибке",
     [](TForm1&) { return Message(mkError, "Сбой программы!\r\n\r\nИмя объекта неверно!"); }},
    {"message-warning", "Предупреждение",
     [](TForm1&) { return Message(mkWarning, "Вычисления могут занять продолжительное время!"); }},
    {"message-information", "Сообщение",
     [](TForm1&) {
       return Message(mkInformation, "Извините, эта опция доступна в геоцентрической системе координат!");
     }},
    {"message-question", "Вопрос",
     [](TForm1&) -> QWidget* {
       AskYesNo(QString(), QStringLiteral("Продолжить вычисления?"));
       return nullptr;
     }},
    {"message-plain", "Сообщение без значка", [](TForm1&) { return Message(mkPlain, "Не выбраны фазы Луны!"); }},
    {"system-message", "Системное сообщение",
     [](TForm1&) -> QWidget* {
       ShowSystemMessage(QString(), QStringLiteral("Файл сохранен."));
       return nullptr;
     }},
    {"input-fields", "Ввод значений",
     [](TForm1&) -> QWidget* {
       InputFields(QStringLiteral("Ввод значений"),
                   {QStringLiteral("Географическая долгота:"), QStringLiteral("Географическая широта:")}, {}, {},
                   {QStringLiteral("37.6"), QStringLiteral("55.75")});
       return nullptr;
     }},
    {"choose-folder", "Дерево папок",
     [](TForm1&) -> QWidget* {
       QString start = QDir::homePath(), path;
       ChooseFolder(QString(), QString(), start, path);
       return nullptr;
     }},
    {"choose-file", "Дерево файлов",
     [](TForm1&) -> QWidget* {
       QString start = QDir::homePath(), path;
       ChooseFile(QString(), QString(), start, path);
       return nullptr;
     }},
    {"animation", "Движение небесных объектов", [](TForm1& main) { return Trigger(main, "N13"); }},
    {"path", "Путь объекта среди звезд", [](TForm1& main) { return Trigger(main, "N14"); }},
    {"path-mars", "Путь Марса среди звезд за 2025 год", [](TForm1& main) { return MarsPath2025(main); }},
    {"notepad", "Блокнот",
     [](TForm1& main) -> QWidget* {
       auto* notepad = new TNotepad(QString(), DeltaTLines, DeltaTFileName, &main);
       notepad->setWindowFlag(Qt::Window);
       notepad->setAttribute(Qt::WA_DeleteOnClose);
       notepad->show();
       return notepad;
     }},
    {"notepad-about", "О программе \"Блокнот\"",
     [](TForm1& main) -> QWidget* {
       ShowAboutBox(NotepadAboutTexts(), &main);
       return nullptr;
     }},
    {"save-map", "Сохранить карту как",
     [](TForm1& main) -> QWidget* {
       SaveMapAs(&main, QSize(1600, 1200));
       return nullptr;
     }},
    {"delta-t", "Поправка времени dT = ET - UT", [](TForm1& main) -> QWidget* { ShowMapDeltaT(&main); return nullptr; }},
    {"delta-t-6", "Поправка времени dT = ET - UT: полином 6-й степени",
     [](TForm1& main) -> QWidget* {
       ShowDeltaTWindow(DeltaTLines, DeltaTFileName, 6, [](int) {}, [] {}, &main);
       return nullptr;
     }},
    {"settings", "Настройки программы", [](TForm1& main) { return Trigger(main, "N2"); }},
    {"cities", "Список городов", [](TForm1& main) -> QWidget* { ShowMapCityList(&main); return nullptr; }},
    {"logo", "Заставка",
     [](TForm1&) -> QWidget* {
       std::unique_ptr<TFormLogo> logo = CreateStartupLogo(RandomSplashNumber(), [] {}, 3);
       logo->Vis(1);
       return nullptr;
     }},
    {"about", "О программе", [](TForm1& main) { return Trigger(main, "N31"); }},
    {"photo", "Мое фото!", [](TForm1& main) -> QWidget* { ShowPhotoWindow(&main); return nullptr; }},
    {"qr", "QR-код",
     [](TForm1& main) -> QWidget* {
       return ShowFormQR(ContactCardText(QApplication::applicationDisplayName()), &main);
     }},
    {"maker", "Окно разработчиков", [](TForm1&) -> QWidget* { return ShowMakerWindow(); }},
    {"update", "Обновление программ", [](TForm1& main) -> QWidget* { ShowUpdateWindow(&main); return nullptr; }},
};

}  // namespace

const std::vector<TShowTarget>& ShowTargets() { return kTargets; }

const TShowTarget* FindShowTarget(const QString& name) {
  for (const TShowTarget& t : kTargets)
    if (name == QLatin1String(t.name)) return &t;
  return nullptr;
}

QString ShowTargetsHelp() {
  QString text;
  for (const TShowTarget& t : kTargets)
    text += QStringLiteral("%1  %2\n").arg(QString::fromLatin1(t.name), -20).arg(QString::fromUtf8(t.title));
  return text;
}

int ShowTarget(TForm1& main, const TShowTarget& target, const QString& pngFile) {
  if (pngFile.isEmpty()) {
    if (QWidget* w = target.open(main)) {
      w->show();
      w->raise();
    }
    return 0;
  }
  return ShowTargetThen(main, target, [&](QWidget* w) {
    const QPixmap shot = w->grab();
    const QString error = shot.isNull() ? QStringLiteral("пустой снимок") : SaveShotPng(shot, pngFile);
    if (error.isEmpty()) return 0;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(pngFile), qPrintable(error));
    return 1;
  });
}

int ShowTargetThen(TForm1& main, const TShowTarget& target, const std::function<int(QWidget*)>& withWindow) {
  // A modal window runs its own loop inside the opener, so the window is
  // handed over by a timer started before the window opens: it waits until
  // the window is up and has been laid out, and closes it afterwards.
  QPointer<QWidget> opened;
  bool done = false;
  int code = 1;
  int ticks = 0, shownTicks = 0;
  QEventLoop waitForModeless;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = opened;
    if (!w || w == &main || !w->isVisible()) {
      shownTicks = 0;
      if (++ticks > 200) {
        std::fprintf(stderr, "the window \"%s\" did not open\n", target.name);
        poll.stop();
        done = true;
        waitForModeless.quit();
      }
      return;
    }
    if (++shownTicks < 4) return;
    poll.stop();
    done = true;
    code = withWindow(w);
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->reject();
    else
      w->close();
    waitForModeless.quit();
  });
  poll.start();
  opened = target.open(main);
  if (!done) {
    if (opened) opened->show();
    waitForModeless.exec();
  }
  return code;
}

QString SaveShotPng(const QPixmap& shot, const QString& pngFile) {
  const char* format = ScreenshotFormat(pngFile);
  if (format == nullptr) return QStringLiteral("не PNG и не JPEG");
  return WriteWholeFile(pngFile, [&shot, format](QIODevice& device) {
    return shot.save(&device, format) ? QString() : QStringLiteral("картинка не записана");
  });
}

const char* ScreenshotFormat(const QString& file) {
  const QString name = file.toLower();
  if (name.endsWith(QStringLiteral(".png"))) return "PNG";
  if (name.endsWith(QStringLiteral(".jpg")) || name.endsWith(QStringLiteral(".jpeg"))) return "JPEG";
  return nullptr;
}

QStringList ShowTargetLayoutReport(TForm1& main, const TShowTarget& target) {
  QStringList lines;
  bool opened = false;
  ShowTargetThen(main, target, [&](QWidget* w) {
    opened = true;
    lines = LayoutReportLines(CheckLayout(w));
    return 0;
  });
  if (!opened) lines << QStringLiteral("the window did not open");
  return lines;
}

QStringList MainWindowLayoutReport(TForm1& main, int width) {
  const QSize kept = main.size();
  const QSize keptMin = main.minimumSize(), keptMax = main.maximumSize();
  main.setFixedSize(width, kept.height());
  // Let the bars and the status bar follow the new size.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QStringList lines;
  for (const QString& line : LayoutReportLines(CheckLayout(&main)))
    lines << QStringLiteral("%1 px: %2").arg(width).arg(line);
  main.setMinimumSize(keptMin);
  main.setMaximumSize(keptMax);
  main.resize(kept);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  return lines;
}
