#include "calculations/calculations_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTime>
#include <QUrl>

#include "calculations/elongation_step_dialog.h"
#include "calculations/perihelion_options_dialog.h"
#include "calculations/report_file.h"
#include "calculations/report_print.h"
#include "calculations/report_format.h"
#include "calculations/report_kinds.h"
#include "calculations/report_objects.h"
#include "calculators/calculator_windows.h"
#include "common/program_clock.h"
#include "common/program_files.h"
#include "calculations/coordinate_options_dialog.h"
#include "calculations/pause_dialog.h"
#include "calculations/moon_phases_dialog.h"
#include "common/text_angles.h"
#include "common/text_messages.h"
#include "common/text_numbers.h"
#include "dialogs/choose_from_list.h"
#include "dialogs/date_picker.h"
#include "dialogs/form_n.h"
#include "dialogs/edit_mask.h"
#include "dialogs/message_dialog.h"
#include "dialogs/pending_events.h"
#include "theories/service/load_theories.h"
#include "theories/theory_errors.h"
#include "theory_settings_window/theory_settings_window.h"
#include "layout_check/fit_to_text.h"

namespace {

constexpr int kDesignClientWidth = 942;
constexpr int kMemoTop = 64;
const QString kDateMask = QStringLiteral("!99.99.9999;1;_");
const QString kTimeMask = QStringLiteral("!99:99:99;1;_");

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(left, top + 2, width, 16);
  return label;
}

QLineEdit* AddEdit(QWidget* parent, const QString& name, const QString& mask, int left, int top, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  if (!mask.isEmpty()) edit->setInputMask(QtInputMask(mask));
  edit->setGeometry(left, top, width, 19);
  return edit;
}

// A date edit shows a calendar date under its mask, or a bare Julian day
// outside the years the calendar can show.
void SetDateField(QLineEdit* edit, double jd) {
  bool masked = true;
  const QString text = DateFieldText(jd, masked);
  edit->setInputMask(masked ? QtInputMask(kDateMask) : QString());
  edit->setText(text);
}

// The body of a name of the window's lists.
bool BodyOfName(const QString& name, TReportObject& object) {
  int planet = 0;
  return BodyFromName(name.toStdString(), object.Body, planet);
}

}  // namespace

class TForm7::TRunGuard {
 public:
  explicit TRunGuard(TForm7& f) : f_(f) {
    f_.Running = true;
    f_.MainMenu1->setEnabled(false);
  }
  ~TRunGuard() {
    f_.Running = false;
    f_.MainMenu1->setEnabled(true);
  }
  TRunGuard(const TRunGuard&) = delete;
  TRunGuard& operator=(const TRunGuard&) = delete;

 private:
  TForm7& f_;
};

TForm7::TForm7(const TCalculationsContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      AstroTr(context.AstroTr),
      Context(context) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Вычисления"));
  if (!Context.PickJulianDay) Context.PickJulianDay = [](double jd) { return PickJulianDay(jd, {}); };
  Form17 = std::make_unique<TForm17>(this);
  Form9 = std::make_unique<TForm9>(this);
  Form19 = std::make_unique<TForm19>(this);
  Form20 = std::make_unique<TForm20>(this);
  BuildMenu();
  BuildControls();

  ChooseObject = [](const QStringList& names) {
    QString chosen;
    ChooseFromList(ApplicationTitle(), QStringLiteral("Выберите объект, который хотите рассчитать все его координаты:"),
                   names, chosen);
    return chosen;
  };
  OpenForm17 = [this](TResult17& res) { return Form17->Open(res); };
  OpenForm9 = [this] { return Form9->Open(); };
  OpenForm19 = [this](TResult19& res) { return Form19->Open(res); };
  OpenForm20 = [this](TResult20& res) { return Form20->Open(res); };
  ChooseDeclinationObject = [](const QStringList& names) {
    QString chosen;
    const QString prompt =
        QStringLiteral("Выберите объект, который хотите рассчитать его максимальное и минимальное склонения:");
    ChooseFromList(ApplicationTitle(), prompt, names, chosen);
    return chosen;
  };
  OpenForm18 = [this](double sec) { return Form18Open(sec, this); };
  ErrorBox = [](const QString& text) { ShowError(QString(), text); };
  OpenReportFile = [](const QString& fileName) { QDesktopServices::openUrl(QUrl::fromLocalFile(fileName)); };
  Now = [] { return ClockNow(); };
  AskComparison = [](const QString& question) { return AskYesNo(QStringLiteral("Внимание!"), question); };
  ChooseComparisonObject = [](const QStringList& names) {
    QString chosen;
    ChooseFromList(ApplicationTitle(), kTheoryComparisonPrompt, names, chosen);
    return chosen;
  };
  ComparisonFolders = [] { return ReadTheoryFolders(ProgramFolder()); };
  OpenCalculator = [this](const QString& name) {
    if (const std::unique_ptr<QDialog> w = CreateCalculatorWindow(name, this)) w->exec();
  };

  // Centred on the work area, at its top edge, its full height.
  const int menuHeight = MainMenu1->sizeHint().height();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // Border style single: the user does not resize it.
  const int width = std::max(kDesignClientWidth, LayOutRows());
  setFixedSize(width, std::max(area.height(), menuHeight + kMemoTop + 100));
  move(area.left() + (area.width() - width) / 2, area.top());
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

TForm7::~TForm7() = default;

void TForm7::UpdateContext(const TCalculationsContext& context) {
  Context.UTC = context.UTC;
  Context.StarLines = context.StarLines;
  if (context.PickJulianDay) Context.PickJulianDay = context.PickJulianDay;
}

void TForm7::BuildMenu() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);
  QMenu* operations = MainMenu1->addMenu(QStringLiteral("Операции"));
  QMenu* n11 = operations->addMenu(QStringLiteral("Текущие координаты небесных объектов"));
  const auto item = [this](QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
    }
    return a;
  };
  N111 = item(n11, QStringLiteral("N111"), QStringLiteral("сейчас"), QKeySequence(Qt::Key_F5));
  N112 = item(n11, QStringLiteral("N112"), QStringLiteral("на дату"), QKeySequence(Qt::Key_F6));
  N113 = item(n11, QStringLiteral("N113"), QStringLiteral("Промежуточные значения"), {});
  N12 = item(operations, QStringLiteral("N12"), QStringLiteral("Восходы/заходы"), {});
  N13 = item(operations, QStringLiteral("N13"), QStringLiteral("Фазы Луны"), {});
  N14 = item(operations, QStringLiteral("N14"), QStringLiteral("Перигелий/афелий, эксцентриситет"), {});
  QMenu* n15 = operations->addMenu(QStringLiteral("Угловое удаление планет от Солнца"));
  N151 = item(n15, QStringLiteral("N151"), QStringLiteral("сейчас"), QKeySequence(Qt::Key_F7));
  N152 = item(n15, QStringLiteral("N152"), QStringLiteral("на дату"), QKeySequence(Qt::Key_F8));
  N153 = item(n15, QStringLiteral("N153"), QStringLiteral("Промежуточные значения"), {});
  N154 = item(n15, QStringLiteral("N154"), QStringLiteral("Конфигурации планет"), {});
  N155 = item(n15, QStringLiteral("N155"), QStringLiteral("Конфигурации по видимым положениям (как в ежегодниках)"), {});
  N155->setCheckable(true);
  N16 = item(operations, QStringLiteral("N16"), QStringLiteral("Максимальное и минимальное склонения"), {});
  N17 = item(operations, QStringLiteral("N17"), QStringLiteral("Сравнение теорий"), {});
  connect(N111, &QAction::triggered, this, [this] { N111Click(); });
  connect(N112, &QAction::triggered, this, [this] { N112Click(); });
  connect(N113, &QAction::triggered, this, [this] { N113Click(); });
  connect(N12, &QAction::triggered, this, [this] { N12Click(); });
  connect(N13, &QAction::triggered, this, [this] { N13Click(); });
  connect(N14, &QAction::triggered, this, [this] { N14Click(); });
  connect(N151, &QAction::triggered, this, [this] { N151Click(); });
  connect(N152, &QAction::triggered, this, [this] { N152Click(); });
  connect(N153, &QAction::triggered, this, [this] { N153Click(); });
  connect(N154, &QAction::triggered, this, [this] { N154Click(); });
  connect(N16, &QAction::triggered, this, [this] { N16Click(); });
  connect(N17, &QAction::triggered, this, [this] { N17Click(); });

  // The finished report on paper or as a PDF document, beside its text file.
  QMenu* report = MainMenu1->addMenu(QStringLiteral("Отчет"));
  QAction* print = item(report, QStringLiteral("NPrintReport"), QStringLiteral("Печать..."),
                        QKeySequence(Qt::CTRL | Qt::Key_P));
  QAction* pdf = item(report, QStringLiteral("NSaveReportPdf"), QStringLiteral("Сохранить как PDF..."), {});
  connect(report, &QMenu::aboutToShow, this, [this, print, pdf] {
    print->setEnabled(!Running && !ReportLines.isEmpty());
    pdf->setEnabled(!Running && !ReportLines.isEmpty());
  });
  connect(print, &QAction::triggered, this, [this] {
    if (!Running && !ReportLines.isEmpty()) PrintReport(this, ReportTitle, ReportLines);
  });
  connect(pdf, &QAction::triggered, this, [this] {
    if (Running || ReportLines.isEmpty()) return;
    QString name = ReportFileName(ReportTitle, Now());
    name.chop(4);  // ".txt"
    SaveReportPdfAs(this, ReportTitle, ReportLines, name + QStringLiteral(".pdf"));
  });

  QMenu* calculators = MainMenu1->addMenu(QStringLiteral("Расчеты"));
  const QStringList captions = {QStringLiteral("Юлианские дни..."),
                                QStringLiteral("Преобразование одних координат в другие..."),
                                QStringLiteral("Вычисление геоцентрических координат..."),
                                QStringLiteral("Высота светила в кульминации..."),
                                QStringLiteral("Синодический период..."),
                                QStringLiteral("Законы Кеплера..."),
                                QStringLiteral("Атмосферная рефракция..."),
                                QStringLiteral("Звездные величины...")};
  // The windows of the items, by their names.
  const QStringList windows = {QStringLiteral("julian-days"), QStringLiteral("conversion"),
                               QStringLiteral("geocentric"),  QStringLiteral("culmination"),
                               QStringLiteral("synodic"),     QStringLiteral("kepler"),
                               QStringLiteral("refraction"),  QStringLiteral("magnitudes")};
  for (int i = 0; i < captions.size(); ++i) {
    QAction* a = calculators->addAction(captions[i]);
    a->setObjectName(QStringLiteral("N2%1").arg(i + 1));
    const QString window = windows[i];
    a->setEnabled(!window.isEmpty());
    if (!window.isEmpty()) connect(a, &QAction::triggered, this, [this, window] { OpenCalculator(window); });
    CalculatorItems << a;
  }
}

void TForm7::BuildControls() {
  Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("Client"));
  const TCalculationsContext& c = Context;
  const QString clock = ClockNow().time().toString(QStringLiteral("HH:mm:ss"));

  // Row 1: place, zone, ΔT.
  Label1 = AddLabel(Client, QStringLiteral("Label1"), QStringLiteral("Географическая долгота:"), 4, 2, 138);
  MaskEdit1 = AddEdit(Client, QStringLiteral("MaskEdit1"), AngleEditMask(QChar(0x00B0), -180, 180, 2), 144, 2, 112);
  MaskEdit1->setText(FormatAngle(c.GeoDolg, true, DegreeSigns(), 2, u'0', 3, 180));
  Label2 = AddLabel(Client, QStringLiteral("Label2"), QStringLiteral("Географическая широта:"), 264, 2, 134);
  MaskEdit2 = AddEdit(Client, QStringLiteral("MaskEdit2"), AngleEditMask(QChar(0x00B0), -90, 90, 2), 400, 2, 104);
  MaskEdit2->setText(FormatAngle(c.GeoSch, true, DegreeSigns(), 2, u'0', 2, 180));
  Label3 = AddLabel(Client, QStringLiteral("Label3"), QStringLiteral("Часовой пояс:"), 512, 2, 82);
  Edit1 = AddEdit(Client, QStringLiteral("Edit1"), QString(), 596, 2, 44);
  Edit1->setText(FloatToText(c.UTC));
  CheckBox1 = new QCheckBox(QStringLiteral("Поправка времени"), Client);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setToolTip(QStringLiteral(
      "Поправка времени dT = ET - UT. Если включена эта опция, то результат высчитывается автоматически. В "
      "противном случае поправка берется из поля ввода"));
  CheckBox1->setChecked(true);
  CheckBox1->setGeometry(650, 2, 128, 19);
  Edit2 = AddEdit(Client, QStringLiteral("Edit2"), QString(), 780, 2, 60);
  Edit2->setText(QStringLiteral("0"));
  Label4 = AddLabel(Client, QStringLiteral("Label4"), QStringLiteral("сек."), 844, 2, 30);

  // Row 2: the span.
  Label5 = AddLabel(Client, QStringLiteral("Label5"), QStringLiteral("Начальная дата:"), 4, 22, 96);
  MaskEdit3 = AddEdit(Client, QStringLiteral("MaskEdit3"), kDateMask, 102, 22, 78);
  SetDateField(MaskEdit3, c.CurrentJD + c.UTC / 24);
  Button1 = new QPushButton(QStringLiteral("..."), Client);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(182, 22, 22, 19);
  MaskEdit4 = AddEdit(Client, QStringLiteral("MaskEdit4"), kTimeMask, 206, 22, 60);
  MaskEdit4->setText(clock);
  Label6 = AddLabel(Client, QStringLiteral("Label6"), QStringLiteral("Конечная дата:"), 280, 22, 92);
  MaskEdit5 = AddEdit(Client, QStringLiteral("MaskEdit5"), kDateMask, 374, 22, 78);
  SetDateField(MaskEdit5, c.CurrentJD + 365 + c.UTC / 24);
  Button2 = new QPushButton(QStringLiteral("..."), Client);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(454, 22, 22, 19);
  MaskEdit6 = AddEdit(Client, QStringLiteral("MaskEdit6"), kTimeMask, 478, 22, 60);
  MaskEdit6->setText(clock);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  // Row 3: output options.
  RadioButton1 = new QRadioButton(QStringLiteral("Кульминация"), Client);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setGeometry(4, 42, 110, 19);
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(QStringLiteral("Макс./мин. высота"), Client);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->setGeometry(116, 42, 140, 19);
  CheckBox2 = new QCheckBox(QStringLiteral("Выводить день недели"), Client);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setGeometry(264, 42, 170, 19);
  CheckBox3 = new QCheckBox(QStringLiteral("Результаты выводить в блокнот"), Client);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox3->setGeometry(440, 42, 220, 19);
  Button3 = new QPushButton(QStringLiteral("Основные настройки..."), Client);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setGeometry(780, 40, 150, 22);
  // The options of this window only; the theories they name are loaded at
  // once, with the progress in the main window's status bar.
  connect(Button3, &QPushButton::clicked, this, [this] {
    if (!Form11Show(AstroTr, false)) return;
    LoadedTheories = AstroTr;
    ProgressTarget = 1;
    LoadTheories();
    if (LoadingWasCancelled()) {
      UseSeriesAfterCancelledLoading(AstroTr);
      if (Context.LoadingCancelled) Context.LoadingCancelled();
      ShowInfo(QString(), QString::fromUtf8(kCancelledLoadingText));
    }
  });

  LayOutRows();

  Memo1 = new QPlainTextEdit(Client);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  QFont font(QStringLiteral("Courier New"));
  font.setPixelSize(13);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  Memo1->setFont(font);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->clear();
}

int TForm7::LayOutRows() {
  // Left to right in three rows of 20 pixels above the text area; the
  // labels and boxes take the width their captions need in the font at hand.
  const QList<QList<QWidget*>> rows = {
      {Label1, MaskEdit1, Label2, MaskEdit2, Label3, Edit1, CheckBox1, Edit2, Label4},
      {Label5, MaskEdit3, Button1, MaskEdit4, Label6, MaskEdit5, Button2, MaskEdit6},
      {RadioButton1, RadioButton2, CheckBox2, CheckBox3, Button3}};
  int right = 0;
  for (int r = 0; r < rows.size(); ++r) {
    int x = 4;
    for (QWidget* w : rows[r]) {
      int width = w->width();
      if (auto* edit = qobject_cast<QLineEdit*>(w))
        width = std::max(width, edit->fontMetrics().horizontalAdvance(edit->displayText()) + 14);
      else if (w != Button1 && w != Button2)
        width = w->sizeHint().width();
      const bool tight = w == Button1 || w == Button2 || w == MaskEdit4 || w == MaskEdit6 || w == Label4 ||
                         w == Edit2 || w == MaskEdit1 || w == MaskEdit2 || w == Edit1 || w == MaskEdit3 ||
                         w == MaskEdit5;
      if (tight) x -= 4;  // an edit sits close to its label, a button to its edit
      w->setGeometry(x, 2 + r * 20, width, r == 2 && w == Button3 ? 20 : 19);
      x += width + 8;
    }
    right = std::max(right, x);
  }
  return right;
}

void TForm7::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // As tall as the work area: under a window manager the title bar must not
  // end up above the screen.
  KeepFrameInWorkArea(this);
}

void TForm7::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int menuHeight = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, width(), menuHeight);
  Client->setGeometry(0, menuHeight, width(), std::max(height() - menuHeight, 0));
  Memo1->setGeometry(0, kMemoTop, Client->width(), std::max(Client->height() - kMemoTop, 0));
}

bool TForm7::Test() {
  if (LoadingTheories) {
    Memo1->setPlainText(QStringLiteral("Пожалуйста, дождитесь загрузки теорий!.."));
    return false;
  }
  TCalcInputTexts t;
  t.LongitudeName = Label1->text();
  t.LatitudeName = Label2->text();
  t.Longitude = MaskEdit1->text();
  t.Latitude = MaskEdit2->text();
  t.TimeZone = Edit1->text();
  t.StartDateName = Label5->text();
  t.StartDate = MaskEdit3->text();
  t.StartDateMasked = !MaskEdit3->inputMask().isEmpty();
  t.StartTime = MaskEdit4->text();
  t.EndDateName = Label6->text();
  t.EndDate = MaskEdit5->text();
  t.EndDateMasked = !MaskEdit5->inputMask().isEmpty();
  t.EndTime = MaskEdit6->text();
  if (!ReadCalcInput(t, Input)) return false;
  return CheckBox1->isChecked() || CheckFixedDeltaT(Edit2->text());
}

void TForm7::MemoAdd(const QString& s) {
  ReportLines << s;
  QString shown = s;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Memo1->appendPlainText(shown);
}

void TForm7::MemoSave(const QString& title) {
  ReportTitle = title;
  // The program is ending (the theories' error box was answered "Да"): the
  // report was cut short, so no file and no editor.
  if (!CheckBox3->isChecked() || QuitChosen()) return;
  const QString fileName = ReportFileName(title, Now());
  // A failed write is said, and no editor opens on a file that is not there.
  if (!SaveReportFile(ReportLines, fileName)) {
    ErrorBox(QStringLiteral("Не удалось записать файл отчета:\r\n") + QDir::toNativeSeparators(fileName));
    return;
  }
  if (OpenReportFile) OpenReportFile(fileName);
}

double TForm7::CalcDeltaT() { return ::CalcDeltaT(CheckBox1->isChecked(), ReadReal(Edit2->text()), Input.StartJD); }

QString TForm7::TimeZoneText() const { return ::TimeZoneText(Input.TimeZone); }

bool TForm7::WithWeekday() const { return CheckBox2->isChecked(); }

void TForm7::ClearOutput(bool bothScrollBars, const std::vector<TBody>& bodies) {
  ReportLines.clear();
  Memo1->clear();
  Memo1->setLineWrapMode(bothScrollBars ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(bothScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  // Far outside the theories' years the report still runs, but says so.
  for (const QString& s : FarMomentLines(Input, AstroTr, bodies)) MemoAdd(s);
}

TReportSink TForm7::Sink() {
  TReportSink sink;
  sink.Line = [this](const QString& s) { MemoAdd(s); };
  sink.ProcessEvents = [] { ProcessPendingEvents(); };
  sink.Pause = [this](double sec) { return OpenForm18(sec); };
  return sink;
}

TReportCommon TForm7::Common() const {
  return {Input, AstroTr, CheckBox1->isChecked(), ReadReal(Edit2->text()), WithWeekday()};
}

void TForm7::RunReport(std::string_view key, const std::function<bool(TReportChoices&)>& choose) {
  if (Running || !Test()) return;
  TRunGuard running(*this);
  TReportChoices choices;
  if (choose && !choose(choices)) return;
  const TReportKind& kind = ReportKind(key);
  ClearOutput(kind.BothScrollBars, kind.Bodies(choices));
  if (kind.Build(Common(), choices, Sink(), false).Found) MemoSave(kind.Title);
}

bool TForm7::UseNow() {
  UsePresentMoment(Input, Now(), Context.UTC);
  return true;
}

// An object of the window's list that the catalogue does not hold: said,
// and no report.
bool TForm7::ResolveObject(const QString& name, const QString& variable, TReportObject& object) {
  if (ResolveReportObject(name, Context.StarLines, object)) return true;
  ErrorBox(QStringLiteral("Сбой программы!\r\n\r\nИмя объекта неверно!\r\n\r\nТекущие переменные:\r\n") + variable +
           QStringLiteral(" = ") + name);
  return false;
}

TEventTableMode TForm7::Mode() const { return RadioButton2->isChecked() ? etmMaxMin : etmCulmination; }

void TForm7::N111Click() {
  RunReport("coordinates", [this](TReportChoices& ch) {
    ch.Mode = Mode();
    return UseNow();
  });
}

void TForm7::N112Click() {
  RunReport("coordinates", [this](TReportChoices& ch) {
    ch.Mode = Mode();
    return true;
  });
}

void TForm7::N113Click() {
  RunReport("coordinates-span", [this](TReportChoices& ch) {
    Form17->FillObjects(Context.StarLines);
    if (!OpenForm17(ch.Coordinates)) return false;
    if (!ResolveObject(ch.Coordinates.Name, QStringLiteral("Res.Name"), ch.Object)) {
      Memo1->setPlainText(QStringLiteral("Ой! Нет такого объекта в базе: ") + ch.Coordinates.Name);
      return false;
    }
    return true;
  });
}

void TForm7::N12Click() {
  RunReport("rise-set", [this](TReportChoices& ch) {
    ch.Mode = Mode();
    const QString nam = ChooseObject(ReportKind("rise-set").Objects(Context.StarLines));
    return !nam.isEmpty() && ResolveObject(nam, QStringLiteral("nam"), ch.Object);
  });
}

void TForm7::N13Click() {
  RunReport("moon-phases", [this](TReportChoices& ch) {
    ch.Phases = OpenForm9();
    if (ch.Phases != 0) return true;
    ClearOutput(false, {obSun, obMoon});
    Memo1->setPlainText(QStringLiteral("Не выбраны фазы Луны!"));
    return false;
  });
}

void TForm7::N14Click() {
  RunReport("perihelion",
            [this](TReportChoices& ch) { return OpenForm19(ch.Perihelion) && BodyOfName(ch.Perihelion.Name, ch.Object); });
}

void TForm7::N16Click() {
  RunReport("declination", [this](TReportChoices& ch) {
    const QString nam = ChooseDeclinationObject(ReportKind("declination").Objects({}));
    return !nam.isEmpty() && BodyOfName(nam, ch.Object);
  });
}

void TForm7::N151Click() {
  RunReport("elongation", [this](TReportChoices&) { return UseNow(); });
}

void TForm7::N152Click() { RunReport("elongation", {}); }

// The report steps a copy of the start moment; Input keeps the typed one.
void TForm7::N153Click() {
  RunReport("elongation-span",
            [this](TReportChoices& ch) { return OpenForm20(ch.Elongation) && BodyOfName(ch.Elongation.Name, ch.Object); });
}

void TForm7::N154Click() {
  RunReport("configurations", [this](TReportChoices& ch) {
    ch.Apparent = N155->isChecked();
    return true;
  });
}

void TForm7::N17Click() {
  RunReport("theory-comparison", [this](TReportChoices& ch) {
    if (!AskComparison(TheoryComparisonQuestion())) return false;
    ch.ComparisonObject = ChooseComparisonObject(TheoryComparisonObjectNames());
    if (ch.ComparisonObject.isEmpty()) return false;
    ch.Folders = ComparisonFolders();
    ch.SettingsButtonCaption = Button3->text();
    return true;
  });
}

void TForm7::Button1Click() {
  SetDateField(MaskEdit3, Context.PickJulianDay(Context.CurrentJD + Context.UTC / 24));
}

void TForm7::Button2Click() {
  SetDateField(MaskEdit5, Context.PickJulianDay(Context.CurrentJD + 365 + Context.UTC / 24));
}

void ShowCalculationsWindow(const TCalculationsContext& context, QWidget* parent) {
  // One window for the whole run, owned by its parent (the main window).
  static QPointer<TForm7> form;
  if (form.isNull()) {
    form = new TForm7(context, parent);
  } else {
    form->UpdateContext(context);
  }
  form->exec();
}
