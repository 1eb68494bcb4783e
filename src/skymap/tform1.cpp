#include "skymap/tform1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <cmath>
#include <numbers>

#include "common/program_files.h"
#include "common/settings_store.h"
#include "common/text_formats.h"
#include "core/delta_t.h"
#include "core/sidereal_time.h"
#include "core/calendar.h"
#include "dialogs/html_page.h"
#include "skymap/skymap_state.h"
#include "skymap/sources_page.h"

namespace {

TForm1* g_mainForm = nullptr;

// Size and release date of the program file as released, for the updater.
constexpr char kReleaseSize[] = "7530496";
constexpr char kReleaseDate[] = "20230802";

QColor ColourOf(int windowsColour) { return QColor::fromRgb(RgbOfWindowsColour(windowsColour)); }

// "hh:nn:ss" of a fraction of a day in [0, 1).
QString DayFractionText(double fraction) {
  long long seconds = std::llround(fraction * 86400.0);
  if (seconds >= 86400) seconds -= 86400;
  if (seconds < 0) seconds = 0;
  return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

TForm1* MainForm() { return g_mainForm; }

TMapImage::TMapImage(QWidget* parent, const QImage* picture) : QWidget(parent), m_picture(picture) {
  setObjectName(QStringLiteral("Image1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TMapImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPoint(0, 0), *m_picture, QRect(0, 0, width(), height()));
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  g_mainForm = this;
  setObjectName(QStringLiteral("Form1"));
  FormCreate();
}

TForm1::~TForm1() {
  if (g_mainForm == this) g_mainForm = nullptr;
}

QAction* TForm1::action(const QString& objectName) const { return findChild<QAction*>(objectName); }

void TForm1::FormCreate() {
  // 1. Caption, icon, bounds of the work area, black background, a fixed
  // border with only the system menu and the minimise button.
  setWindowTitle(QApplication::applicationDisplayName());
  setWindowIcon(QApplication::windowIcon());
  const QRect work = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1280, 800);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Only the client area is black: the menu and the status bar keep the
  // system's colours.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);

  CreateMenus();
  CreateStatusBar();

  m_client = new QWidget(this);
  m_client->setObjectName(QStringLiteral("Client"));
  m_client->setAutoFillBackground(true);
  m_client->setPalette(pal);
  setCentralWidget(m_client);
  m_topBar = new QWidget(m_client);
  m_topBar->setObjectName(QStringLiteral("Panel1"));
  m_topBar->setAutoFillBackground(true);
  m_topBar->setPalette(pal);
  m_leftBar = new QWidget(m_client);
  m_leftBar->setObjectName(QStringLiteral("Panel2"));
  m_leftBar->setAutoFillBackground(true);
  m_leftBar->setPalette(pal);
  m_refractionLabel = new QLabel(QStringLiteral(" Рефракция"), m_topBar);
  m_refractionLabel->setObjectName(QStringLiteral("Label1"));
  m_refractionLabel->setStyleSheet(QStringLiteral("color: white"));
  m_refractionLabel->adjustSize();
  m_map = new TMapImage(m_client, &m_offscreen);

  // 2. Settings: the rebuilt list in memory (written only when a setting
  // changes), then the shared state.
  const QStringList rebuilt = RebuildSettingsList(SettingsList, QApplication::applicationDisplayName(),
                                                  SystemStandardUtcHours());
  static_cast<QStringList&>(SettingsList) = rebuilt;
  ReadSettingsIntoState();
  m_updateAction->setChecked(Obnowlenie);

  // 3. Catalogues.
  LoadCatalogueLists();

  // 5. The off-screen picture as large as the screen.
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1920, 1080);
  m_offscreen = QImage(screen, QImage::Format_RGB32);
  m_offscreen.fill(ColourOf(clFon));

  // 7. The moment and the initial view: the equatorial map opens centred on
  // the meridian, a quarter of the latitude up.
  CurrentJD = JulianDayFromLocalClock(UTC, QDateTime::currentDateTime());
  Zoom = 3;
  for (int s = 0; s < 3; ++s) ViewA[s] = ViewB[s] = ViewC[s] = 0;
  ViewA[1] = LocalSiderealTurns(GeoDolg, CurrentJD) * 360;
  ViewB[1] = GeoSch / std::numbers::pi * 45;
  LoadingTheories = false;
  RefractionOn = false;

  m_animationTimer = new QTimer(this);
  m_animationTimer->setObjectName(QStringLiteral("Timer1"));
  m_animationTimer->setInterval(500);

  setGeometry(work);
  setFixedSize(work.size());

  // 8. Updater hand-off.
  HandOffToUpdater();
}

void TForm1::CreateMenus() {
  auto add = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                    bool enabled) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setEnabled(enabled);
    return a;
  };

  QMenu* service = menuBar()->addMenu(QStringLiteral("Сервис"));
  add(service, "N2", QStringLiteral("Настройки..."), QKeySequence(Qt::Key_F4), false);
  add(service, "N3", QStringLiteral("Звезды..."), QKeySequence(Qt::Key_F11), false);
  add(service, "N4", QStringLiteral("Созвездия..."), QKeySequence(Qt::Key_F12), false);
  QMenu* systems = service->addMenu(QStringLiteral("Выбор системы координат"));
  systems->setObjectName(QStringLiteral("N5"));
  const char* systemNames[3] = {"N6", "N7", "N8"};
  const QString systemCaptions[3] = {QStringLiteral("Гелиоцентрические эклиптические"),
                                     QStringLiteral("Геоцентрические экваториальные"),
                                     QStringLiteral("Горизонтальные")};
  const QKeySequence systemKeys[3] = {QKeySequence(Qt::Key_H), QKeySequence(Qt::Key_G), QKeySequence(Qt::Key_Z)};
  for (int s = 0; s < 3; ++s) {
    m_systemActions[s] = add(systems, systemNames[s], systemCaptions[s], systemKeys[s], true);
    m_systemActions[s]->setCheckable(true);
    connect(m_systemActions[s], &QAction::triggered, this, [this, s] { SelectCoordinateSystem(s); });
  }

  QMenu* operations = menuBar()->addMenu(QStringLiteral("Операции"));
  QMenu* show = operations->addMenu(QStringLiteral("Показать положения объектов"));
  show->setObjectName(QStringLiteral("N10"));
  QAction* now = add(show, "N11", QStringLiteral("сейчас"), QKeySequence(Qt::Key_F5), true);
  connect(now, &QAction::triggered, this, [this] { SetNow(); });
  add(show, "N12", QStringLiteral("на дату..."), QKeySequence(Qt::Key_F6), false);
  add(operations, "N13", QStringLiteral("Движение небесных объектов..."), QKeySequence(Qt::CTRL | Qt::Key_T), false);
  add(operations, "N14", QStringLiteral("Путь объекта среди звезд..."), QKeySequence(Qt::CTRL | Qt::Key_L), false);
  add(operations, "N15", QStringLiteral("Найти объект на небе..."), QKeySequence(Qt::CTRL | Qt::Key_F), false);
  add(operations, "N16", QStringLiteral("Найти созвездие на небе..."), QKeySequence(Qt::CTRL | Qt::Key_W), false);
  add(operations, "N17", QStringLiteral("Вычисления..."), QKeySequence(Qt::Key_F8), false);

  QMenu* scale = menuBar()->addMenu(QStringLiteral("Масштаб"));
  for (int z = 1; z <= 5; ++z) {
    const QByteArray name = "N2" + QByteArray::number(z);
    QAction* a = add(scale, name.constData(), QString::number(z),
                     QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + z)), true);
    connect(a, &QAction::triggered, this, [this, z] { SetZoom(z); });
  }
  add(scale, "N26", QStringLiteral("Другой..."), QKeySequence(Qt::CTRL | Qt::Key_M), false);

  QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
  add(help, "N31", QStringLiteral("О программе..."), QKeySequence(Qt::Key_F1), false);
  m_updateAction = add(help, "N32", QStringLiteral("Обновление программы..."), QKeySequence(), true);
  m_updateAction->setCheckable(true);
  connect(m_updateAction, &QAction::triggered, this, [](bool checked) {
    Obnowlenie = checked;
    WriteSettingBool(SettingsList, QStringLiteral("Obnowlenie"), SettingsFileName, checked);
  });
  add(help, "N33", QStringLiteral("Справочная информация об объектах солнечной системы..."), QKeySequence(), false);
  QAction* sources = add(help, "N34", QStringLiteral("Источники информации..."), QKeySequence(), true);
  connect(sources, &QAction::triggered, this, [] { ShowHtmlPage(QStringLiteral("Справка"), SourcesPageHtml()); });
}

void TForm1::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  // The panel widths are fixed in pixels; a small font lets the texts fit
  // them as they do with the classic 8-point status font.
  QFont small = bar->font();
  small.setPixelSize(11);
  bar->setFont(small);
  for (int i = 0; i < 11; ++i) {
    m_panels[i] = new QLabel(bar);
    m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    m_panels[i]->setFrameShape(QFrame::Panel);
    m_panels[i]->setFrameShadow(QFrame::Sunken);
    if (i < 9) m_panels[i]->setFixedWidth(kStatusPanelWidths[i]);
    if (i == 10) m_panels[i]->setFixedWidth(50);
    bar->addWidget(m_panels[i], i == 9 ? 1 : 0);
  }
}

QString TForm1::statusText(int panel) const { return m_panels[panel]->text(); }

void TForm1::setStatusText(int panel, const QString& text) {
  if (panel >= 0 && panel < 11) m_panels[panel]->setText(text);
}

void TForm1::HandOffToUpdater() {
  if (ListLine(InternetList, 2).isEmpty()) SetListLine(InternetList, 2, ProgramWebFolder());
  const QString exe = FileNameOf(QApplication::applicationFilePath(), true);
  SetListLine(InternetList, 3,
              QStringLiteral("<file name='%1' caption='%2' size='%3' data='%4'>")
                  .arg(exe, QApplication::applicationDisplayName(), QString::fromLatin1(kReleaseSize),
                       QString::fromLatin1(kReleaseDate)));
  SaveListFile(InternetList, InternetFileName);
  // The updater is a separate program; it is started only if it is there,
  // never fetched.
  if (Obnowlenie && QFileInfo(UpdaterFileName).isExecutable())
    QProcess::startDetached(UpdaterFileName, {QStringLiteral("/hide")});
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (StartedUp && !m_firstLayoutDone) FormResize();
  else if (m_firstLayoutDone) LayoutBars();
}

void TForm1::FormResize() {
  m_firstLayoutDone = true;
  int fixed = 0;
  for (int w : kStatusPanelWidths) fixed += w;
  m_panels[9]->setFixedWidth(std::max(0, statusBar()->width() - fixed - 55));
  if (CoordinateSystem >= 0 && CoordinateSystem <= 2) SelectCoordinateSystem(CoordinateSystem);
}

void TForm1::LayoutBars() {
  const bool top = CoordinateSystem == 2;
  const bool left = CoordinateSystem == 1 || CoordinateSystem == 2;
  const QSize client = m_client->size();
  m_topBar->setVisible(top);
  m_leftBar->setVisible(left);
  const int x0 = left ? kLeftBarWidth : 0;
  const int y0 = top ? kTopBarHeight : 0;
  m_topBar->setGeometry(0, 0, client.width(), kTopBarHeight);
  m_leftBar->setGeometry(0, y0, kLeftBarWidth, client.height() - y0);
  m_map->setGeometry(x0, y0, client.width() - x0, client.height() - y0);
  m_refractionLabel->move(m_topBar->width() - m_refractionLabel->width() - 8,
                          (kTopBarHeight - m_refractionLabel->height()) / 2);
}

void TForm1::SelectCoordinateSystem(int system) {
  DrawEpoch = 0;
  const bool wasChecked = m_systemActions[system]->isChecked() && CoordinateSystem == system && m_firstLayoutDone &&
                          m_map->width() > 0 && BaseRadius > 0;
  for (int s = 0; s < 3; ++s) m_systemActions[s]->setChecked(s == system);
  if (wasChecked) return;
  CoordinateSystem = system;
  WriteSettingInteger(SettingsList, QStringLiteral("Coordinate"), SettingsFileName, system);
  LayoutBars();
  CenterX = m_map->width() / 2;
  CenterY = m_map->height() / 2;
  BaseRadius = std::min(CenterX, CenterY);
  if (system == 0) BaseRadius /= 30;
  // As Esc: stop the animation, clear the followed object and the highlight.
  FollowedObject.clear();
  HighlightedConstellation.clear();
  m_animationTimer->stop();
  TrailOn = false;
  BackgroundKey = StarsKey = -1;
  Sphere();
}

void TForm1::SetNow() {
  CurrentJD = JulianDayFromLocalClock(UTC, QDateTime::currentDateTime());
  BackgroundKey = StarsKey = -1;
  Sphere();
}

void TForm1::SetZoom(double zoom) {
  BackgroundKey = StarsKey = -1;
  Zoom = zoom;
  Sphere();
}

void TForm1::Sphere() {
  if (LoadingTheories) {
    setStatusText(9, QStringLiteral("Пожалуйста, дождитесь загрузки теорий!.."));
    return;
  }
  const unsigned char epoch = ++DrawEpoch;
  m_offscreen.fill(ColourOf(clFon));
  if (DrawEpoch != epoch) return;
  FillStatusBar();
  DrawEpoch = 0;
  m_map->update();
}

void TForm1::FillStatusBar() {
  const int s = CoordinateSystem;
  setStatusText(0, QStringLiteral("JD = ") + FloatToText(CurrentJD));
  setStatusText(1, JulianDateText(CurrentJD + UTC / 24, QString(), true, true));
  setStatusText(2, QString::asprintf("Tm - UT = %.2f", UTC));
  setStatusText(3, QString::asprintf("ET - UT = %.2f", DeltaTAt(CurrentJD)));
  double turns = LocalSiderealTurns(GeoDolg, CurrentJD);
  turns -= std::floor(turns);
  setStatusText(4, QStringLiteral("ST = ") + DayFractionText(turns));
  if (s == 0) {
    setStatusText(5, QString::asprintf("a = %.1f°", ViewA[0]));
    setStatusText(6, QString::asprintf("x = %d", CenterX));
    setStatusText(7, QString::asprintf("y = %d", CenterY));
  } else if (s == 1 || s == 2) {
    setStatusText(5, QString::asprintf("a = %.1fh", ViewA[s] / 15));
    setStatusText(6, QString::asprintf("b = %.1f°", ViewB[s]));
    setStatusText(7, QString::asprintf("c = %.1f°", ViewC[s]));
  }
  setStatusText(8, QString::asprintf("Масштаб = %.2f", Zoom));
  setStatusText(9, QString());
  setStatusText(10, QString());
}

void TForm1::closeEvent(QCloseEvent* event) {
  hide();
  m_animationTimer->stop();
  if (m_closing) m_closing();
  event->accept();
}
