#include "skymap/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

#include "about/about_box.h"
#include "catalogs/constellation_lines.h"
#include "common/program_clock.h"
#include "common/program_files.h"
#include "common/settings_store.h"
#include "common/text_formats.h"
#include "core/bodies.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/horizon.h"
#include "core/refraction.h"
#include "core/scalar_math.h"
#include "core/sidereal_time.h"
#include "dialogs/choose_from_list.h"
#include "theories/service/load_theories.h"
#include "theories/service/star_place.h"
#include "dialogs/date_picker.h"
#include "calculations/calculations_window.h"
#include "dialogs/html_page.h"
#include "dialogs/input_number.h"
#include "dialogs/message_dialog.h"
#include "skymap/catalogue_editor_windows.h"
#include "reference/reference_window.h"
#include "skymap/observer_settings_opener.h"
#include "skymap/map_bars.h"
#include "skymap/animation_dialog.h"
#include "skymap/path_dialog.h"
#include "skymap/sky_path.h"
#include "skymap/map_export.h"
#include "skymap/sky_projection.h"
#include "skymap/skymap_state.h"
#include "skymap/sources_page.h"
#include "theories/service/compute_object_coordinates.h"
#include "updater/update_window.h"
#include "layout_check/fit_to_text.h"
#include "layout_check/layout_check.h"

namespace {

TForm1* g_mainForm = nullptr;

constexpr double kDeg = 180.0 / std::numbers::pi;

// Size and release date of the program file as released, for the updater.
constexpr char kReleaseSize[] = "7530496";
constexpr char kReleaseDate[] = "20230802";

// "hh:nn:ss" of a fraction of a day in [0, 1).
QString DayFractionText(double fraction) {
  long long seconds = std::llround(fraction * 86400.0);
  if (seconds >= 86400) seconds -= 86400;
  if (seconds < 0) seconds = 0;
  return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool ValidSystem(int s) { return s >= 0 && s <= 2; }

// A number with a fixed count of decimals and the locale's decimal separator
// (the separator FloatToText writes in panel 0).
QString Fixed(double value, int decimals) {
  return QString::asprintf("%.*f", decimals, value).replace(u'.', SystemDecimalSeparator());
}

// Hours of a view angle in degrees, wrapped into [0, 24) as shown with one
// decimal (so that 23.96 h shows as 0.0 h, not 24.0 h).
double WrappedHours(double degrees) {
  double h = Modulo(degrees / 15, 24);
  if (std::round(h * 10) >= 240) h = 0;
  return h;
}

QString RotationText(double c) { return QStringLiteral("c = ") + Fixed(c, 1) + QStringLiteral("°"); }

// The widest texts each of the panels 0..8 shows: the longest Julian day,
// every weekday, signs, the largest angles and scale.
QStringList WidestStatusTexts(int panel) {
  switch (panel) {
    case 0:
      return {QStringLiteral("JD = ") + FloatToText(-2488888.888888889)};
    case 1: {
      QStringList days;
      for (int k = 0; k < 7; ++k) days << JulianDateText(2461038.999 + k, QString(), true, true);
      return days;
    }
    case 2:
      return {QStringLiteral("Tm - UT = ") + Fixed(-12, 2)};
    case 3:
      return {QStringLiteral("ET - UT = ") + Fixed(-88888.88, 2)};
    case 4:
      return {QStringLiteral("ST истинное = 00:00:00"), QStringLiteral("ST среднее = 00:00:00")};
    case 5:
      return {QStringLiteral("a = ") + Fixed(-358.8, 1) + QStringLiteral("°"), QStringLiteral("a = ") + Fixed(23.8, 1) + u'h'};
    case 6:
      return {QStringLiteral("b = ") + Fixed(-178.8, 1) + QStringLiteral("°"), QStringLiteral("x = -88888")};
    case 7:
      return {RotationText(-178.8), QStringLiteral("y = -88888")};
    case 8:
      return {QStringLiteral("Масштаб = ") + Fixed(30, 2)};
    default:
      return {};
  }
}

}  // namespace

TForm1* MainForm() { return g_mainForm; }

// ---------------------------------------------------------------------------
// Map image and markers

TMapImage::TMapImage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TMapImage::ShowPicture(const QImage& picture) {
  m_picture = picture;  // shared, not copied
  m_hasMark = false;
  update();
}

void TMapImage::SetMark(QPoint centre) {
  m_hasMark = true;
  m_mark = centre;
  update();
}

void TMapImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_picture.isNull())
    p.fillRect(rect(), Qt::black);
  else if (const qreal dpr = m_picture.devicePixelRatio(); dpr == 1)
    p.drawImage(QPoint(0, 0), m_picture, QRect(0, 0, width(), height()));
  else  // a picture drawn at the screen's density: pixel for pixel
    p.drawImage(QRectF(0, 0, width(), height()), m_picture, QRectF(0, 0, width() * dpr, height() * dpr));
  if (!m_hasMark) return;
  // A circle of radius 20 through the points of every whole degree, and four
  // strokes from 20 to 30 pixels around the object.
  p.setPen(QColor(0xFF, 0, 0));
  QPolygon circle;
  circle.reserve(361);
  for (int a = 0; a <= 360; ++a)
    circle.append(QPoint(m_mark.x() + RoundHalfEven(20 * std::cos(a / kDeg)),
                         m_mark.y() - RoundHalfEven(20 * std::sin(a / kDeg))));
  p.drawPolyline(circle);
  const int x = m_mark.x(), y = m_mark.y();
  p.drawLine(x, y - 20, x, y - 30);
  p.drawLine(x, y + 20, x, y + 30);
  p.drawLine(x - 20, y, x - 30, y);
  p.drawLine(x + 20, y, x + 30, y);
}

void TMapImage::mousePressEvent(QMouseEvent* event) {
  if (OnPress) OnPress(event);
}
void TMapImage::mouseMoveEvent(QMouseEvent* event) {
  if (OnMove) OnMove(event);
}
void TMapImage::mouseReleaseEvent(QMouseEvent* event) {
  if (OnRelease) OnRelease(event);
}
void TMapImage::wheelEvent(QWheelEvent* event) {
  if (OnWheel)
    OnWheel(event);
  else
    event->ignore();
}

TImagePlanet::TImagePlanet(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_TranslucentBackground);
  hide();
}

void TImagePlanet::SetPicture(const QImage& picture) {
  m_picture = picture;
  m_shown = TransparentMarkerPicture(picture);
  // A picture drawn at the screen's density covers d x d window pixels.
  resize(picture.deviceIndependentSize().toSize());
  update();
}

void TImagePlanet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, m_shown);
}

void TImagePlanet::mousePressEvent(QMouseEvent* event) {
  if (OnPress) OnPress(event);
}

void TImagePlanet::mouseMoveEvent(QMouseEvent* event) {
  if (OnMove) OnMove(event);
  if (OnHover) OnHover(Caption);
}

void TImagePlanet::mouseReleaseEvent(QMouseEvent* event) {
  if (OnRelease) OnRelease(event);
}

void TImagePlanet::enterEvent(QEnterEvent*) {
  if (OnHover) OnHover(Caption);
}

// ---------------------------------------------------------------------------
// Creation

// Esc pressed anywhere in the main window reaches the map's handler: the
// menu bar, once a menu was closed with Esc or Alt was pressed, keeps the
// keyboard focus and would take every later Esc for itself.  Menus that are
// open (their own windows) and dialogs still close with Esc as usual, and
// during the theory loading Esc is left to the loading's own cancel key.
class TMapEscapeKey : public QObject {
 public:
  explicit TMapEscapeKey(TForm1* form) : QObject(form), m_form(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || LoadingTheories) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != m_form || QApplication::activePopupWidget() != nullptr)
      return false;
    // The menu bar leaves its keyboard mode and gives the focus back.
    if (QMenuBar* bar = m_form->menuBar(); bar->hasFocus() || bar->activeAction() != nullptr) {
      bar->setActiveAction(nullptr);
      m_form->setFocus(Qt::OtherFocusReason);
    }
    m_form->Escape();
    return true;
  }

 private:
  TForm1* m_form;
};

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  g_mainForm = this;
  // Qt's file dialogs (save the map, the report, the notepad) with their
  // Russian column headings whole.
  InstallFileDialogHeadingFitter();
  setObjectName(QStringLiteral("Form1"));
  FormCreate();
  setFocusPolicy(Qt::StrongFocus);
  m_escapeKey = new TMapEscapeKey(this);
  qApp->installEventFilter(m_escapeKey);
}

TForm1::~TForm1() {
  qApp->removeEventFilter(m_escapeKey);
  if (g_mainForm == this) g_mainForm = nullptr;
}

QAction* TForm1::action(const QString& objectName) const { return findChild<QAction*>(objectName); }

QWidget* TForm1::refractionPicture(bool on) const { return on ? m_refractionOn : m_refractionOff; }

void TForm1::FormCreate() {
  // 1. Caption, icon, bounds of the work area, black background, a fixed
  // border with only the system menu and the minimise button.
  setWindowTitle(QApplication::applicationDisplayName());
  setWindowIcon(QApplication::windowIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  CreateMenus();
  CreateStatusBar();
  CreateBars();

  // 2. Settings: the rebuilt list in memory (written only when a setting
  // changes), then the shared state.
  const QStringList rebuilt = RebuildSettingsList(SettingsList, QApplication::applicationDisplayName(),
                                                  SystemStandardUtcHours());
  static_cast<QStringList&>(SettingsList) = rebuilt;
  const QString settingsProblem = ReadSettingsIntoState();
  m_updateAction->setChecked(Obnowlenie);
  const auto tell = [](const QString& text) {
    if (StartupProblemHandler != nullptr) StartupProblemHandler(text);
    else ShowWarning(QString(), text);
  };
  if (!settingsProblem.isEmpty()) tell(settingsProblem);

  // 3. Catalogues: one message per damaged or refused file.
  for (const QString& problem : LoadCatalogueLists()) tell(problem);

  // 5. The off-screen picture as large as the screen.
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1920, 1080);
  m_sky.SetPictureSize(screen, devicePixelRatioF());

  // 6. The eleven body markers above the map.
  for (int n = 0; n < kMarkerCount; ++n) {
    m_markers[n] = new TImagePlanet(m_client);
    m_markers[n]->setObjectName(QStringLiteral("ImagePlanet%1").arg(n));
    m_markers[n]->setProperty(kLayoutOverlayProperty, true);
    m_markers[n]->Caption = MarkerCaption(n);
    m_markers[n]->OnHover = [this](const QString& caption) { setStatusText(9, caption); };
    TImagePlanet* marker = m_markers[n];
    marker->OnPress = [this, marker](QMouseEvent* e) { ForwardMarkerMouse(marker, e, &TForm1::Image1MouseDown); };
    marker->OnMove = [this, marker](QMouseEvent* e) { ForwardMarkerMouse(marker, e, &TForm1::Image1MouseMove); };
    marker->OnRelease = [this, marker](QMouseEvent* e) { ForwardMarkerMouse(marker, e, &TForm1::Image1MouseUp); };
  }
  m_sky.OnWait = [this](const QString& text) { setStatusText(9, text); };
  m_sky.OnMarkerPrepared = [this](int n) {
    m_markers[n]->SetPicture(m_sky.Marker(n).picture);
    m_markers[n]->Caption = m_sky.Marker(n).caption;
  };
  m_sky.OnMarkerPlaced = [this](int n) {
    const TMarkerState& m = m_sky.Marker(n);
    m_markers[n]->move(m.left, m.top);
    m_markers[n]->setVisible(m.shown);
    if (m.shown) m_markers[n]->raise();
  };
  m_sky.OnFinished = [this] {
    m_map->ShowPicture(m_sky.Picture());
    FillStatusBar();
  };
  m_sky.SledVis = [](QImage& picture, const TMapFrame& f, unsigned char e) {
    return ::SledVis(MapPath(), picture, f, e);
  };

  // 7. The moment and the initial view: the equatorial map opens centred on
  // the meridian, a quarter of the latitude up.
  CurrentJD = JulianDayFromLocalClock(UTC, ClockNow());
  MarkDeltaTStale();
  m_dragging = false;
  Zoom = 3;
  for (int s = 0; s < 3; ++s) ViewA[s] = ViewB[s] = ViewC[s] = 0;
  ViewA[1] = LocalSiderealTurns(GeoDolg, CurrentJD) * 360;
  ViewB[1] = GeoSch / std::numbers::pi * 45;
  LoadingTheories = false;
  RefractionOn = false;

  m_animationTimer = new QTimer(this);
  m_animationTimer->setObjectName(QStringLiteral("Timer1"));
  m_animationTimer->setInterval(500);
  connect(m_animationTimer, &QTimer::timeout, this, [this] { Timer1Timer(); });

  PlaceInWorkArea();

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

  // The settings, the editors, the animation and path dialogs, the
  // Calculations window, the about box and the reference pages are windows
  // of their own; their items stay disabled until those windows exist.
  QMenu* service = menuBar()->addMenu(QStringLiteral("Сервис"));
  QAction* settings = add(service, "N2", QStringLiteral("Настройки..."), QKeySequence(Qt::Key_F4), true);
  connect(settings, &QAction::triggered, this, [this] { ShowMapSettings([this] { ResetKeys(); Sphere(); }, this); });
  QAction* stars = add(service, "N3", QStringLiteral("Звезды..."), QKeySequence(Qt::Key_F11), true);
  connect(stars, &QAction::triggered, this, [this] { ShowStarListEditor([this] { ResetKeys(); Sphere(); }, this); });
  QAction* figures = add(service, "N4", QStringLiteral("Созвездия..."), QKeySequence(Qt::Key_F12), true);
  connect(figures, &QAction::triggered, this,
          [this] { ShowConstellationEditor([this] { ResetKeys(); Sphere(); }, this); });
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

  // The map on paper and in a file, at the size it has on the screen.
  service->addSeparator();
  QAction* print = add(service, "NPrintMap", QStringLiteral("Печать..."), QKeySequence(Qt::CTRL | Qt::Key_P), true);
  connect(print, &QAction::triggered, this, [this] { PrintMap(this, m_map->size()); });
  QAction* saveMap = add(service, "NSaveMap", QStringLiteral("Сохранить карту как..."),
                         QKeySequence(Qt::CTRL | Qt::Key_S), true);
  connect(saveMap, &QAction::triggered, this, [this] { SaveMapAs(this, m_map->size()); });

  QMenu* operations = menuBar()->addMenu(QStringLiteral("Операции"));
  QMenu* show = operations->addMenu(QStringLiteral("Показать положения объектов"));
  show->setObjectName(QStringLiteral("N10"));
  QAction* now = add(show, "N11", QStringLiteral("сейчас"), QKeySequence(Qt::Key_F5), true);
  connect(now, &QAction::triggered, this, [this] { SetNow(); });
  QAction* onDate = add(show, "N12", QStringLiteral("на дату..."), QKeySequence(Qt::Key_F6), true);
  connect(onDate, &QAction::triggered, this, [this] { ShowOnDate(); });
  QAction* animation =
      add(operations, "N13", QStringLiteral("Движение небесных объектов..."), QKeySequence(Qt::CTRL | Qt::Key_T), true);
  connect(animation, &QAction::triggered, this, [this] { ShowAnimation(); });
  QAction* path =
      add(operations, "N14", QStringLiteral("Путь объекта среди звезд..."), QKeySequence(Qt::CTRL | Qt::Key_L), true);
  connect(path, &QAction::triggered, this, [this] { ShowPath(); });
  QAction* findObject =
      add(operations, "N15", QStringLiteral("Найти объект на небе..."), QKeySequence(Qt::CTRL | Qt::Key_F), true);
  connect(findObject, &QAction::triggered, this, [this] { FindObject(); });
  QAction* findConstellation = add(operations, "N16", QStringLiteral("Найти созвездие на небе..."),
                                   QKeySequence(Qt::CTRL | Qt::Key_W), true);
  connect(findConstellation, &QAction::triggered, this, [this] { FindConstellation(); });
  QAction* calculations = add(operations, "N17", QStringLiteral("Вычисления..."), QKeySequence(Qt::Key_F8), true);
  connect(calculations, &QAction::triggered, this, [this] { ShowCalculationsWindow(calculationsContext(), this); });

  QMenu* scale = menuBar()->addMenu(QStringLiteral("Масштаб"));
  for (int z = 1; z <= 5; ++z) {
    const QByteArray name = "N2" + QByteArray::number(z);
    QAction* a = add(scale, name.constData(), QString::number(z),
                     QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + z)), true);
    connect(a, &QAction::triggered, this, [this, z] { SetZoom(z); });
  }
  QAction* other = add(scale, "N26", QStringLiteral("Другой..."), QKeySequence(Qt::CTRL | Qt::Key_M), true);
  connect(other, &QAction::triggered, this, [this] { AskZoom(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
  QAction* about = add(help, "N31", QStringLiteral("О программе..."), QKeySequence(Qt::Key_F1), true);
  connect(about, &QAction::triggered, this, [this] { ShowAboutBox(this); });
  m_updateAction = add(help, "N32", QStringLiteral("Обновление программы..."), QKeySequence(), true);
  m_updateAction->setCheckable(true);
  connect(m_updateAction, &QAction::triggered, this, [this](bool checked) {
    Obnowlenie = checked;
    if (!WriteSettingBool(SettingsList, QStringLiteral("Obnowlenie"), SettingsFileName, checked) &&
        ProgramFolderWritable())
      ShowError(QString(), QStringLiteral("Не удалось записать файл\r\n") + SettingsFileName);
    if (checked) ShowUpdateWindow(this);
  });
  QAction* reference =
      add(help, "N33", QStringLiteral("Справочная информация об объектах солнечной системы..."), QKeySequence(), true);
  connect(reference, &QAction::triggered, this, [this] { ShowReferenceWindow(this); });
  QAction* sources = add(help, "N34", QStringLiteral("Источники информации..."), QKeySequence(), true);
  connect(sources, &QAction::triggered, this, [] { ShowHtmlPage(QStringLiteral("Справка"), SourcesPageHtml()); });
}

TCalculationsContext TForm1::calculationsContext() const {
  TCalculationsContext c;
  c.GeoDolg = GeoDolg;
  c.GeoSch = GeoSch;
  c.UTC = UTC;
  c.CurrentJD = CurrentJD;
  c.StarLines = StarLines;
  c.AstroTr = AstroTr;
  c.LoadingCancelled = [] { UseSeriesAfterCancelledLoading(AstroTr); };
  return c;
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
  // The panels sit in one row while the bar is wide enough for their texts
  // and in two below that (ArrangeStatusPanels).
  m_panelHolder = new QWidget(bar);
  m_panelHolder->setObjectName(QStringLiteral("StatusPanels"));
  auto* rows = new QVBoxLayout(m_panelHolder);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(1);
  for (QHBoxLayout*& row : m_panelRows) {
    row = new QHBoxLayout;
    row->setSpacing(2);
    rows->addLayout(row);
  }
  for (int i = 0; i < 11; ++i) {
    m_panels[i] = new QLabel(m_panelHolder);
    m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    m_panels[i]->setFrameShape(QFrame::Panel);
    m_panels[i]->setFrameShadow(QFrame::Sunken);
    if (i < 9) m_panels[i]->setFixedWidth(StatusPanelWidth(i));
    if (i == 10) m_panels[i]->setFixedWidth(50);
  }
  // The hover and message panel takes what is left; its texts do not widen
  // the bar.
  m_panels[9]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_panels[9]->setMinimumWidth(0);
  bar->addWidget(m_panelHolder, 1);
  ArrangeStatusPanels();
}

void TForm1::ArrangeStatusPanels() {
  if (!m_panelHolder) return;
  // The room of the bar's row (the bar keeps a few pixels at its ends).
  const int room = std::max(0, statusBar()->width() - 12);
  int used = 0, firstRowCount = 0;
  for (int i = 0; i < 9; ++i) {
    const int w = m_panels[i]->width() + (i > 0 ? 2 : 0);
    if (used + w > room) break;
    used += w;
    ++firstRowCount;
  }
  // On one row only if the fixed panels and the last one fit with some room
  // for the message panel.
  const bool oneRow = firstRowCount == 9 && used + 2 + m_panels[10]->width() + 2 + 60 <= room;
  if (!oneRow && firstRowCount == 9) firstRowCount = 8;
  const int split = oneRow ? 11 : firstRowCount;
  if (split == m_panelSplit) return;
  m_panelSplit = split;
  for (QHBoxLayout* row : m_panelRows)
    while (row->count() > 0) delete row->takeAt(0);
  for (int i = 0; i < 11; ++i) {
    const bool lateInRow = i == 9 || i == 10;
    QHBoxLayout* row = (i < split || (oneRow && lateInRow)) ? m_panelRows[0] : m_panelRows[1];
    row->addWidget(m_panels[i], i == 9 ? 1 : 0);
  }
  if (!oneRow) m_panelRows[0]->addStretch(1);
  m_panelHolder->updateGeometry();
}
int TForm1::StatusPanelWidth(int panel) const {
  // At least the design's width; wider when the font at hand needs it for
  // the panel's widest text (the label's own size hint counts its frame and
  // indent).
  QLabel* label = m_panels[panel];
  const QString kept = label->text();
  int width = kStatusPanelWidths[panel];
  for (const QString& text : WidestStatusTexts(panel)) {
    label->setText(text);
    width = std::max(width, label->sizeHint().width() + 2);
  }
  label->setText(kept);
  return width;
}

void TForm1::CreateBars() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  // Only the client area is black: the menu and the status bar keep the
  // system's colours.
  m_client = new QWidget(this);
  m_client->setObjectName(QStringLiteral("Client"));
  m_client->setAutoFillBackground(true);
  m_client->setPalette(pal);
  setCentralWidget(m_client);

  m_topBar = new QWidget(m_client);
  m_topBar->setObjectName(QStringLiteral("Panel1"));
  m_topBar->setAutoFillBackground(true);
  m_topBar->setPalette(pal);
  const QString captions[4] = {QStringLiteral("Север"), QStringLiteral("Восток"), QStringLiteral("Юг"),
                               QStringLiteral("Запад")};
  const double directions[4] = {180, 90, 0, 270};
  const int lefts[4] = {8, 87, 166, 245};
  for (int k = 0; k < 4; ++k) {
    m_viewButtons[k] = new TViewButton(captions[k], m_topBar);
    m_viewButtons[k]->setObjectName(QStringLiteral("SpeedButton%1").arg(k + 1));
    m_viewButtons[k]->move(lefts[k], 8);
    const double a = directions[k];
    connect(m_viewButtons[k], &QAbstractButton::clicked, this, [this, a] { SetViewDirection(a); });
  }
  m_refractionLabel = new QLabel(QStringLiteral(" Рефракция"), m_topBar);
  m_refractionLabel->setObjectName(QStringLiteral("Label1"));
  m_refractionLabel->setStyleSheet(QStringLiteral("color: white"));
  m_refractionLabel->adjustSize();
  m_refractionLabel->installEventFilter(this);
  m_refractionOff = new TClickPicture(RefractionSwitchPicture(false), m_topBar);
  m_refractionOff->setObjectName(QStringLiteral("Image3"));
  m_refractionOn = new TClickPicture(RefractionSwitchPicture(true), m_topBar);
  m_refractionOn->setObjectName(QStringLiteral("Image4"));
  m_refractionOff->OnClick = [this] { ToggleRefraction(); };
  m_refractionOn->OnClick = [this] { ToggleRefraction(); };

  m_leftBar = new TRotationBar(m_client);
  m_leftBar->OnRotation = [this](double c, bool redraw) {
    if (!ValidSystem(CoordinateSystem)) return;
    ViewC[CoordinateSystem] = c;
    setStatusText(7, RotationText(c));
    if (redraw) Sphere();
  };

  m_map = new TMapImage(m_client);
  m_map->OnPress = [this](QMouseEvent* e) { Image1MouseDown(e); };
  m_map->OnMove = [this](QMouseEvent* e) { Image1MouseMove(e); };
  m_map->OnRelease = [this](QMouseEvent* e) { Image1MouseUp(e); };
  m_map->OnWheel = [this](QWheelEvent* e) { wheelEvent(e); };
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
  // The updater is a separate program; it is started only if it is there
  // and its signature still verifies, never fetched here.
  if (Obnowlenie && QFileInfo(UpdaterFileName).isExecutable()) StartUpdater(UpdaterFileName, {QStringLiteral("/hide")});
}

// ---------------------------------------------------------------------------
// Layout

void TForm1::PlaceInWorkArea() {
  if (m_placing) return;
  m_placing = true;
  QScreen* screen = isVisible() && this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
  const QRect frame = frameGeometry(), client = geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  const QSize size = work.size().shrunkBy(margins);
  if (size != this->size()) setFixedSize(size);
  // move() places the frame's top-left corner.
  if (frameGeometry().topLeft() != work.topLeft()) move(work.topLeft());
  m_placing = false;
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  m_placements = 0;
  PlaceInWorkArea();
  // The window manager frames the window a moment after it is mapped.
  for (int ms : {50, 300, 1000}) QTimer::singleShot(ms, this, [this] { PlaceInWorkArea(); });
}

void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // A window manager that keeps moving the window back is not fought for ever.
  if (isVisible() && ++m_placements <= 20) PlaceInWorkArea();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ArrangeStatusPanels();
  if (StartedUp && !m_firstLayoutDone)
    FormResize();
  else if (m_firstLayoutDone)
    LayoutBars();
}

void TForm1::FormResize() {
  m_firstLayoutDone = true;
  if (ValidSystem(CoordinateSystem)) SelectCoordinateSystem(CoordinateSystem);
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
  // The switch at the right end: the label 8 pixels from the edge, its two
  // pictures just left of it, one on top of the other.
  const int labelLeft = m_topBar->width() - m_refractionLabel->width() - 8;
  m_refractionLabel->move(labelLeft, (kTopBarHeight - m_refractionLabel->height()) / 2);
  const QPoint switchPos(labelLeft - 13, (kTopBarHeight - 13) / 2);
  m_refractionOff->move(switchPos);
  m_refractionOn->move(switchPos);
  m_refractionOff->setVisible(top && !RefractionOn);
  m_refractionOn->setVisible(top && RefractionOn);
  m_map->lower();
  // The off-screen picture covers the whole screen; should the map ever be
  // larger, it grows with it.
  const QSize picture = m_sky.PictureSize().expandedTo(m_map->size());
  m_sky.SetPictureSize(picture, devicePixelRatioF());
  m_sky.SetMapGeometry(m_map->width(), m_map->height(), left, top);
}

void TForm1::SelectCoordinateSystem(int system) {
  if (!ValidSystem(system)) return;
  DrawEpoch = 0;
  const bool wasChecked = m_checkedSystem == system;
  m_checkedSystem = system;
  for (int s = 0; s < 3; ++s) m_systemActions[s]->setChecked(s == system);
  if (wasChecked) return;
  CoordinateSystem = system;
  // A folder that cannot be written was told of once at start.
  if (!WriteSettingInteger(SettingsList, QStringLiteral("Coordinate"), SettingsFileName, system) &&
      ProgramFolderWritable())
    ShowError(QString(), QStringLiteral("Не удалось записать файл\r\n") + SettingsFileName);
  LayoutBars();
  HoverNames.Resize(m_map->width(), m_map->height());
  CenterX = m_map->width() / 2;
  CenterY = m_map->height() / 2;
  BaseRadius = std::min(CenterX, CenterY);
  if (system == 0) BaseRadius /= 30;
  // The thumb shows the rotation of the chosen system (the middle of the
  // scale for none).
  if (system != 0) m_leftBar->PlaceThumb(ViewC[system]);
  m_leftBar->update();
  Escape();
}

// ---------------------------------------------------------------------------
// The redraw and the status bar

void TForm1::Sphere() {
  if (!ValidSystem(CoordinateSystem)) return;
  // The bars follow the system (their visibility says nothing while the
  // window itself is hidden).
  m_sky.SetMapGeometry(m_map->width(), m_map->height(), CoordinateSystem != 0, CoordinateSystem == 2);
  ++m_redrawDepth;
  m_sky.Sphere();
  --m_redrawDepth;
  m_drawnSize = m_map->size();
  // Ticks that came while the redraw let messages through were merged into
  // one, run now from the event loop rather than from inside this redraw.
  if (m_redrawDepth == 0 && m_tickPending) {
    m_tickPending = false;
    QTimer::singleShot(0, this, [this] { Timer1Timer(); });
  }
  // Key presses are never merged: all the steps they asked for are taken,
  // in one tick that redraws once.
  if (m_redrawDepth == 0 && m_pendingKeyPresses > 0) {
    QTimer::singleShot(0, this, [this] {
      if (m_pendingKeyPresses == 0 || m_redrawDepth > 0) return;
      const double steps = m_pendingKeySteps;
      m_pendingKeySteps = 0;
      m_pendingKeyPresses = 0;
      const double step = TimeStep;
      TimeStep = steps;
      Timer1Timer();
      TimeStep = step;
    });
  }
}

void TForm1::StepKey(double step) {
  TimeStep = step;
  FollowedObject.clear();
  if (m_redrawDepth > 0) {
    m_pendingKeySteps += step;
    ++m_pendingKeyPresses;
    return;
  }
  Timer1Timer();
}

void TForm1::SphereIfOutdated() {
  if (m_drawnSize != m_map->size()) Sphere();
}

void TForm1::FillStatusBar() {
  const int s = CoordinateSystem;
  setStatusText(0, QStringLiteral("JD = ") + FloatToText(CurrentJD));
  setStatusText(1, JulianDateText(CurrentJD + UTC / 24, QString(), true, true));
  setStatusText(2, QStringLiteral("Tm - UT = ") + Fixed(UTC, 2));
  setStatusText(3, QStringLiteral("ET - UT = ") + Fixed(DeltaTAt(CurrentJD), 2));
  // The sidereal time the map's horizon is turned by: the apparent one
  // ("истинное", true equinox) when the places carry nutation, else the mean
  // one ("ср.").
  double turns = LocalSiderealTurns(GeoDolg, CurrentJD, AstroTr.Nut);
  turns -= std::floor(turns);
  setStatusText(4, (AstroTr.Nut ? QStringLiteral("ST истинное = ") : QStringLiteral("ST среднее = ")) + DayFractionText(turns));
  if (s == 0) {
    setStatusText(5, QStringLiteral("a = ") + Fixed(ViewA[0], 1) + QStringLiteral("°"));
    setStatusText(6, QString::asprintf("x = %d", CenterX));
    setStatusText(7, QString::asprintf("y = %d", CenterY));
  } else if (s == 1 || s == 2) {
    setStatusText(5, QStringLiteral("a = ") + Fixed(WrappedHours(ViewA[s]), 1) + u'h');
    setStatusText(6, QStringLiteral("b = ") + Fixed(ViewB[s], 1) + QStringLiteral("°"));
    setStatusText(7, RotationText(ViewC[s]));
  }
  setStatusText(8, QStringLiteral("Масштаб = ") + Fixed(Zoom, 2));
  setStatusText(9, QString());
  setStatusText(10, QString());
}

// ---------------------------------------------------------------------------
// Commands

void TForm1::ResetKeys() { BackgroundKey = StarsKey = -1; }

void TForm1::Escape() {
  FollowedObject.clear();
  HighlightedConstellation.clear();
  m_animationTimer->stop();
  m_tickPending = false;
  TrailOn = false;
  MapPath().Clear();
  ResetKeys();
  Sphere();
}

void TForm1::SetNow() {
  CurrentJD = JulianDayFromLocalClock(UTC, QDateTime::currentDateTime());
  ResetKeys();
  Sphere();
}

void TForm1::ShowOnDate() {
  const QColor purple(128, 0, 128);
  const QList<TDatePickerLine> lines{
      {QStringLiteral("С помощью следующих клавиш:"), Qt::black, 0},
      {QStringLiteral("\"+\" или \">\" - увеличить дату и время"), purple, 0},
      {QStringLiteral("\"-\" или \"<\" - уменьшить дату и время"), purple, 0},
  };
  CurrentJD = PickJulianDay(CurrentJD + UTC / 24, lines) - UTC / 24;
  ResetKeys();
  Sphere();
}

void TForm1::SetZoom(double zoom) {
  ResetKeys();
  Zoom = zoom;
  Sphere();
}

void TForm1::AskZoom() {
  const std::int64_t answer =
      InputNumber(QString(), QStringLiteral("Введите масштаб (1 - 30):"), RoundHalfEven(Zoom));
  if (answer == 0) return;
  ResetKeys();
  Zoom = std::clamp(static_cast<double>(answer), 1.0, 30.0);
  Sphere();
}

void TForm1::ToggleRefraction() {
  RefractionOn = !RefractionOn;
  const bool top = CoordinateSystem == 2;
  m_refractionOff->setVisible(top && !RefractionOn);
  m_refractionOn->setVisible(top && RefractionOn);
  ResetKeys();
  Sphere();
}

void TForm1::SetViewDirection(double a) {
  if (!ValidSystem(CoordinateSystem)) return;
  ViewA[CoordinateSystem] = a;
  Sphere();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  if (key == Qt::Key_Escape) {
    Escape();
  } else if (key == Qt::Key_Right || (key == Qt::Key_Plus && keypad)) {
    StepKey(StepTim / 24);
  } else if (key == Qt::Key_Left || (key == Qt::Key_Minus && keypad)) {
    StepKey(-StepTim / 24);
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_refractionLabel && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ToggleRefraction();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0 || !ValidSystem(CoordinateSystem)) return;
  const double old = Zoom;
  Zoom = std::clamp(Zoom * (delta > 0 ? 1.2 : 0.8), 1.0, 30.0);
  if (CoordinateSystem == 0) {
    // The panned centre keeps its place relative to the bodies.
    const int w2 = m_map->width() / 2, h2 = m_map->height() / 2;
    CenterX = RoundHalfEven(Zoom * (CenterX - w2) / old) + w2;
    CenterY = RoundHalfEven(Zoom * (CenterY - h2) / old) + h2;
  }
  ResetKeys();
  Sphere();
  event->accept();
}

// ---------------------------------------------------------------------------
// Dragging and hovering

void TForm1::Image1MouseDown(QMouseEvent* event) {
  if (!ValidSystem(CoordinateSystem)) return;
  const QPoint p = event->position().toPoint();
  m_panning = CoordinateSystem == 0 && event->button() == Qt::LeftButton;
  if (m_panning) {
    m_pressX = CenterX - p.x();
    m_pressY = CenterY - p.y();
  } else {
    m_pressX = p.x();
    m_pressY = p.y();
  }
  m_pressA = ViewA[CoordinateSystem];
  m_pressB = ViewB[CoordinateSystem];
  m_dragging = true;
}

void TForm1::Image1MouseMove(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const int s = CoordinateSystem;
  if (m_dragging && ValidSystem(s)) {
    const double scale = BaseRadius * Zoom;
    if (s == 1 || s == 2) {
      ViewA[s] = Modulo(m_pressA + (p.x() - m_pressX) / scale * 60, 360);
      ViewB[s] = Modulo(m_pressB + (p.y() - m_pressY) / scale * 60, 360);
      if (ViewB[s] > 180) ViewB[s] -= 360;
    } else if (event->buttons() & Qt::RightButton) {
      ViewA[0] = Modulo(m_pressA + (p.x() - m_pressX) / scale * 10, 360);
    } else if (m_panning) {
      CenterX = p.x() + m_pressX;
      CenterY = p.y() + m_pressY;
      BackgroundKey = -1;
    }
    Sphere();
  }
  if (DrawEpoch == 0) setStatusText(9, HoverNames.At(p.x(), p.y()));
}

void TForm1::Image1MouseUp(QMouseEvent*) { m_dragging = false; }

void TForm1::ForwardMarkerMouse(TImagePlanet* marker, QMouseEvent* event, void (TForm1::*handler)(QMouseEvent*)) {
  const QPointF local = event->position() + QPointF(marker->pos() - m_map->pos());
  QMouseEvent mapped(event->type(), local, event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers());
  (this->*handler)(&mapped);
}

// ---------------------------------------------------------------------------
// The animation tick

void TForm1::Timer1Timer() {
  if (m_redrawDepth > 0) {
    m_tickPending = true;
    return;
  }
  if (LoadingTheories) {
    setStatusText(9, QStringLiteral("Пожалуйста, дождитесь загрузки теорий!.."));
    return;
  }
  CurrentJD += TimeStep;
  const int s = CoordinateSystem;
  TBody body;
  int planet = 0;
  if (!FollowedObject.isEmpty() && ValidSystem(s) && BodyFromName(FollowedObject.toStdString(), body, planet))
    TurnMapTo(body, DeltaTAt(CurrentJD), CurrentJD);
  if (s == 2) ResetKeys();
  Sphere();
}

// ---------------------------------------------------------------------------
// Finding objects and constellations

void TForm1::FindObject() {
  const int s = CoordinateSystem;
  if (!ValidSystem(s)) return;
  std::vector<std::string> bodies;
  const std::vector<std::string> excluded =
      s == 0 ? std::vector<std::string>{"Солнце", "Луна"} : std::vector<std::string>{"Земля"};
  FillBodyNames(bodies, std::string(), excluded, false);
  QStringList names;
  for (const std::string& b : bodies) names << QString::fromStdString(b);
  if (s != 0)
    for (const QString& line : StarLines) {
      const QString name = FieldOf(line, 7);
      if (!name.isEmpty()) names << name;
    }
  QString chosen;
  ChooseFromList(QApplication::applicationDisplayName(),
                 QStringLiteral("Выберите объект, который хотите найти на небе:"), names, chosen);
  if (chosen.isEmpty()) return;

  double lambda = 0, phi = 0;  // degrees (system 0: longitude and distance in au)
  TBody body;
  int planet = 0;
  if (BodyFromName(chosen.toStdString(), body, planet)) {
    TVector3 helio, geo, horizon;
    ComputeObjectCoordinates(AstroTr, body, GeoSch, GeoDolg, DeltaTAt(CurrentJD), CurrentJD, CurrentJD, helio, geo,
                             horizon);
    if (s == 1) {
      lambda = geo.phi * kDeg;
      phi = geo.theta * kDeg;
    } else if (s == 2) {
      lambda = -horizon.phi * kDeg;
      phi = (RefractionOn ? RefractTrueToApparent(10.0, 1010.0, horizon.theta) : horizon.theta) * kDeg;
    } else {
      lambda = helio.phi * kDeg;
      phi = helio.r;
    }
  } else {
    qsizetype found = -1;
    // Stars are not offered on the heliocentric map, so a typed star name
    // is as unknown there as any other text.
    for (qsizetype i = 0; s != 0 && i < StarLines.size(); ++i)
      if (FieldOf(StarLines[i], 7) == chosen) {
        found = i;
        break;
      }
    if (found < 0) {
      ShowError(QString(), QStringLiteral("Сбой программы!\r\n\r\nИмя объекта неверно!\r\n\r\nТекущие переменные:\r\ns = %1")
                               .arg(chosen));
      return;
    }
    // Where the map draws the star: its place of the moment.
    const TVector3 place = StarPlace(AstroTr, ReadReal(FieldOf(StarLines[found], 1)),
                                     ReadReal(FieldOf(StarLines[found], 2)), CurrentJD + DeltaTAt(CurrentJD) / 86400.0);
    const double ra = place.phi;
    const double dec = place.theta;
    if (s == 2) {
      const TMapHorizontal hz = MapHorizontal(ra, dec, RefractionOn, GeoSch, GeoDolg, CurrentJD, AstroTr.Nut);
      lambda = hz.A * kDeg;
      phi = hz.Alt * kDeg;
    } else {
      lambda = ra * kDeg;
      phi = dec * kDeg;
    }
  }

  TProjected q;
  const int w = m_map->width(), h = m_map->height();
  if (s == 0) {
    q = ProjectPlane(lambda, phi, ViewA[0], BaseRadius * Zoom, CenterX, CenterY, w, h);
    CenterX = w / 2 - q.x;
    CenterY = h / 2 - q.y;
    BackgroundKey = -1;
  } else {
    ViewA[s] = lambda;
    ViewB[s] = phi;
    q = ProjectSphere(lambda, phi, ViewA[s], ViewB[s], ViewC[s], BaseRadius * Zoom, true, w, h);
  }
  Sphere();
  MarkFoundObject(CenterX + q.x, CenterY + q.y);
}

void TForm1::MarkFoundObject(int x, int y) { m_map->SetMark(QPoint(x, y)); }

void TForm1::FindConstellation() {
  const int s = CoordinateSystem;
  if (s == 0) {
    ShowInfo(QString(), QStringLiteral("Извините, эта опция доступна в геоцентрической системе координат!"));
    return;
  }
  if (!ValidSystem(s)) return;
  QString chosen;
  ChooseFromList(QApplication::applicationDisplayName(),
                 QStringLiteral("Выберите созвездие, которое хотите найти на небе:"),
                 ConstellationNames(ConstellationLines), chosen);
  HighlightedConstellation = chosen;
  if (chosen.isEmpty()) return;
  const qsizetype index = FindConstellationHeader(ConstellationLines, chosen);
  if (index < 0) return;
  const QString header = ConstellationLines[index];
  if (FieldOf(header, 3).isEmpty()) return;
  const TVector3 centre = StarPlace(AstroTr, ReadReal(FieldOf(header, 3)), ReadReal(FieldOf(header, 4)),
                                    CurrentJD + DeltaTAt(CurrentJD) / 86400.0);
  const double a = centre.phi;
  const double b = centre.theta;
  double lambda = a * kDeg, phi = b * kDeg;
  if (s == 2) {
    const TMapHorizontal hz = MapHorizontal(a, b, RefractionOn, GeoSch, GeoDolg, CurrentJD, AstroTr.Nut);
    lambda = hz.A * kDeg;
    phi = hz.Alt * kDeg;
  }
  ViewA[s] = lambda;
  ViewB[s] = phi;
  Sphere();
}

void TForm1::closeEvent(QCloseEvent* event) {
  hide();
  m_animationTimer->stop();
  if (m_closing) m_closing();
  event->accept();
}

// ---------------------------------------------------------------------------
// Animation and the path among the stars

void TForm1::ShowAnimation() {
  m_animationTimer->stop();
  m_tickPending = false;
  if (!m_animationDialog) m_animationDialog = new TAnimationDialog(this);
  m_animationDialog->Prepare(CurrentJD, UTC, CoordinateSystem);
  TAnimationStart start;
  if (!m_animationDialog->Open(start)) return;
  StartAnimation(start);
}

void TForm1::StartAnimation(const TAnimationStart& start) {
  if (!start.valid || start.intervalMs <= 0) return;
  CurrentJD = start.startJd;
  TimeStep = start.timeStep;
  m_animationTimer->setInterval(start.intervalMs);
  FollowedObject = start.followed;
  m_animationTimer->start();
}

void TForm1::ShowPath() {
  if (!m_pathDialog) m_pathDialog = new TPathDialog(this);
  m_pathDialog->Prepare(CurrentJD, UTC, CoordinateSystem);
  TPathRequest request;
  if (m_pathDialog->Open(request)) StartPath(request);
  ResetKeys();
  Sphere();
}

void TForm1::StartPath(const TPathRequest& request) {
  if (!request.valid) return;
  MapPath().Set(request, UTC);
  TrailOn = true;
  // The map turns to the body at the first moment of the path.
  if (ValidSystem(CoordinateSystem))
    TurnMapTo(request.body, DeltaTAt(request.firstDay), request.firstDay - UTC / 24 - 0.5);
}

void TForm1::TurnMapTo(TBody body, double deltaT, double jd) {
  const int s = CoordinateSystem;
  TVector3 helio, geo, horizon;
  ComputeObjectCoordinates(AstroTr, body, GeoSch, GeoDolg, deltaT, jd, CurrentJD, helio, geo, horizon);
  if (s == 0) {
    const TProjected q = ProjectPlane(helio.phi * kDeg, helio.r, ViewA[0], BaseRadius * Zoom, CenterX, CenterY,
                                      m_map->width(), m_map->height());
    CenterX = m_map->width() / 2 - q.x;
    CenterY = m_map->height() / 2 - q.y;
    BackgroundKey = -1;
  } else if (s == 1) {
    ViewA[1] = geo.phi * kDeg;
    ViewB[1] = geo.theta * kDeg;
  } else {
    ViewA[2] = -horizon.phi * kDeg;
    ViewB[2] = horizon.theta * kDeg;
  }
}
