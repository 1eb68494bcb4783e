// The map in the real main window, offscreen: grid labels, markers, the
// overtaken redraw and the navigation commands, read back from the shared
// state, the recorded map texts and the rendered picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>

#include "../dialogs/modal_driver.h"
#include "catalogs/constellation_lines.h"
#include "common/program_files.h"
#include "catalogs/constellation_lines.h"
#include "common/settings_store.h"
#include "common/text_formats.h"
#include "core/delta_t.h"
#include "core/refraction.h"
#include "skymap/map_bars.h"
#include "skymap/map_text.h"
#include "skymap/sky_projection.h"
#include "skymap/skymap_state.h"
#include "skymap/main_window.h"
#include "theories/service/compute_object_coordinates.h"
#include "theories/service/service_hooks.h"
#include "core/astro_constants.h"

namespace {

// A status text as the program writes it: with the locale's decimal separator.
QString InProgramLocale(QString text) { return text.replace(u'.', SystemDecimalSeparator()); }


struct TRecordedText {
  QString text;
  int x, y;
};

// A program folder with the shipped catalogues and the given settings, and
// the main window started in it.
class MapWindow : public ::testing::Test {
 protected:
  // Not a SetUp override, because the tests differ in the settings they start from. The given
  // lines are appended to the common ones, so each must end in its own line break.
  void Start(const QByteArray& settings) {
    const QString data = QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/");
    for (const char* name : {"Звезды.txt", "Созвездия.txt", "DeltaT.dat", "Города.txt"})
      QFile::copy(data + QString::fromUtf8(name), m_folder.filePath(QString::fromUtf8(name)));
    QFile ini(m_folder.filePath(QStringLiteral("Программа.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The two angles are in radians: 0.5236 is 30 degrees of longitude and 0.7854 is 45 degrees of
    // latitude. DateCommandTakesTheLocalMoment depends on the three hours of UTC.
    ini.write("UTC=3\r\nGeoDolg=0.5235987755982988\r\nGeoSch=0.7853981633974483\r\n" + settings);
    ini.close();
    SetUpProgramFolder(m_folder.path());
    InitSharedLibrary();
    // The flag is down while the form is constructed and raised before it is shown, so
    // construction and showing run under different values of it.
    StartedUp = false;
    m_form = std::make_unique<TForm1>();
    StartedUp = true;
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::qWait(20);
    // The drags and label positions in the tests are in pixels and assume a map of real size, so a
    // collapsed layout stops here.
    ASSERT_GT(Map()->width(), 1000);
  }
  // The recorder goes first because it is global, then the form, while the temporary folder it
  // uses still exists.
  void TearDown() override {
    SetMapTextRecorder({});
    m_form.reset();
  }

  TForm1& Form() { return *m_form; }
  TMapImage* Map() { return m_form->mapImage(); }
  void Trigger(const char* action) { m_form->action(QString::fromLatin1(action))->trigger(); }
  // The scale handed to the projections. It is computed on each call because Zoom changes within a
  // test.
  double S() const { return BaseRadius * Zoom; }

  // Records the map texts of one redraw of both layers.
  std::vector<TRecordedText> RecordRedraw() {
    std::vector<TRecordedText> texts;
    SetMapTextRecorder([&](const QString& t, int x, int y) { texts.push_back({t, x, y}); });
    // With the old keys a layer that is still current could be reused, and its texts would not
    // reach the recorder.
    BackgroundKey = StarsKey = -1;
    m_form->Sphere();
    SetMapTextRecorder({});
    return texts;
  }

  // sendEvent delivers directly and returns after the handler has run, so a test can check the
  // globals on the next line. The global position is filled in as well, to agree with the local
  // one.
  void SendMouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), QPointF(Map()->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(Map(), &e);
  }
  void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(QEvent::MouseButtonPress, from, button, button);
    // As in a real Qt move event, no button caused it; the held one appears only in the set of
    // pressed buttons.
    SendMouse(QEvent::MouseMove, to, Qt::NoButton, button);
    SendMouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
  }
  // The delta is in Qt's eighths of a degree, so 120 is one notch of an ordinary wheel. The
  // pointer is placed at the middle of the map.
  void Wheel(int delta) {
    const QPoint p(Map()->width() / 2, Map()->height() / 2);
    QWheelEvent e(QPointF(p), QPointF(Map()->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Map(), &e);
  }

  QTemporaryDir m_folder;
  std::unique_ptr<TForm1> m_form;
};

TEST_F(MapWindow, HeliocentricCircleLabelsDependOnTheZoom) {
  Start("Coordinate=0\r\n");
  const int w = Map()->width(), h = Map()->height();
  const struct {
    const char* action;
    double zoom;
  } cases[] = {{"N21", 1}, {"N23", 3}, {"N25", 5}};
  for (const auto& c : cases) {
    Trigger(c.action);
    ASSERT_DOUBLE_EQ(Zoom, c.zoom);
    std::set<int> labelled, expected;
    // The number is what stands before the first space, so a label "6 а.е." gives 6.
    for (const TRecordedText& t : RecordRedraw())
      if (t.text.endsWith(QStringLiteral(" а.е."))) labelled.insert(t.text.section(u' ', 0, 0).toInt());
    for (int k = 1; k <= 40; ++k) {
      const bool rule = c.zoom < 2 ? k % 4 == 2 : (c.zoom < 4 ? k % 2 == 1 : true);
      // A circle is expected when the rule picks it and its label point falls on the map, so the
      // expected set adapts to the window size.
      if (rule && ProjectPlane(0, k, ViewA[0], S(), CenterX, CenterY, w, h).visible) expected.insert(k);
    }
    EXPECT_EQ(labelled, expected) << "zoom " << c.zoom;
    // Two empty sets would compare equal, so this keeps the check above from passing on a map
    // without labels.
    EXPECT_FALSE(expected.empty());
  }
  // Zoom 1 labels only 2, 6, 10, ...; zoom 3 only odd circles; zoom 5 all.
  Trigger("N21");
  std::set<int> one;
  for (const TRecordedText& t : RecordRedraw())
    if (t.text.endsWith(QStringLiteral(" а.е."))) one.insert(t.text.section(u' ', 0, 0).toInt());
  EXPECT_TRUE(one.count(2) && one.count(6) && one.count(10));
  EXPECT_FALSE(one.count(1) || one.count(3) || one.count(4));
}

TEST_F(MapWindow, HorizontalMeridianOfTheSouthIsLabelled24hAtItsEndsAndSouthOnTheHorizon) {
  Start("Coordinate=2\r\n");
  ASSERT_EQ(CoordinateSystem, 2);
  const std::vector<TRecordedText> texts = RecordRedraw();
  std::vector<TRecordedText> hours, south;
  for (const TRecordedText& t : texts) {
    if (t.text == QStringLiteral("24h")) hours.push_back(t);
    if (t.text == QStringLiteral("ЮГ")) south.push_back(t);
  }
  const int h = Map()->height();
  ASSERT_EQ(south.size(), 1u);
  EXPECT_EQ(south[0].x, CenterX - 10);
  EXPECT_EQ(south[0].y, CenterY - 14);
  // The meridian runs off the picture at both ends: the label of its entry
  // is clamped to the bottom edge, that of its exit to the top.
  ASSERT_EQ(hours.size(), 2u);
  EXPECT_EQ(hours[0].x, CenterX - 5);
  // A label is placed by its top left corner, so 14 pixels are kept free for its height above the
  // bottom edge.
  EXPECT_EQ(hours[0].y, h - 14);
  EXPECT_EQ(hours[1].x, CenterX - 5);
  EXPECT_EQ(hours[1].y, 1);
  // The other cardinal points and the horizon ring of letters.
  int ring = 0;
  bool east = false, north = false, west = false;
  for (const TRecordedText& t : texts) {
    // The pattern holds the distinct letters of ГОРИЗОНТ. The size check is needed because
    // contains is also true for an empty text and for a run of several letters.
    ring += QStringLiteral("ГОРИЗНТ").contains(t.text) && t.text.size() == 1;
    east |= t.text == QStringLiteral("ВОСТОК");
    north |= t.text == QStringLiteral("СЕВЕР");
    west |= t.text == QStringLiteral("ЗАПАД");
  }
  EXPECT_GT(ring, 50);
  // East and west lie at the very edge of the sphere, beyond the picture;
  // north is behind the observer looking south.
  EXPECT_FALSE(east || west || north);
  // The picture really carries the label: grid colour inside its box.
  const QImage& picture = Form().offscreenPicture();
  int inked = 0;
  for (int y = south[0].y; y < south[0].y + 12; ++y)
    for (int x = south[0].x; x < south[0].x + 16; ++x) inked += picture.pixel(x, y) == QColor(0x40, 0, 0).rgb();
  EXPECT_GT(inked, 5);
}

TEST_F(MapWindow, WhiteSunMarkerIsPaintedOffWhiteAndStaysVisible) {
  // 16777215 is 0xFFFFFF, pure white. The marker's middle pixel is then expected one step lower in
  // red alone.
  Start("Coordinate=0\r\nclSoln=16777215\r\n");
  TImagePlanet* sun = Form().marker(0);
  EXPECT_EQ(sun->Caption, QStringLiteral("Солнце"));
  const QImage& picture = sun->Picture();
  // The marker is 22 pixels wide, so its middle is 11 pixels from its corner; the position checks
  // below add that 11.
  ASSERT_EQ(picture.width(), 22);
  EXPECT_EQ(picture.pixel(11, 11), qRgb(0xFE, 0xFF, 0xFF));
  EXPECT_TRUE(sun->isVisible());
  // The Sun is the centre of the heliocentric map.
  EXPECT_EQ(sun->x() + 11, CenterX);
  EXPECT_EQ(sun->y() + 11, CenterY);
  // The Earth is shown here, the Moon is not.
  EXPECT_TRUE(Form().marker(3)->isVisible());
  EXPECT_FALSE(Form().marker(10)->isVisible());
}

// The hook is a free function without arguments, so it reaches the form and keeps its count
// through these two globals.
TForm1* g_nestedForm = nullptr;
int g_pumps = 0;

// A timer tick arriving while the first marker is computed: it moves the
// time on by a month and redraws.
void PumpWithNestedRedraw() {
  // The count rises before the nested redraw begins. That redraw computes bodies too and may come
  // back here, and it must then find a count above zero, or it would nest again and move the time
  // on once more.
  if (g_pumps++ != 0 || g_nestedForm == nullptr) return;
  CurrentJD += 30;
  g_nestedForm->Sphere();
}

// The first resize draws the map; a screenshot taken then (SphereIfOutdated)
// draws it no second time, unless the map's size has changed since.
TEST_F(MapWindow, ScreenshotDrawsTheMapOnce) {
  Start("Coordinate=1\r\n");
  const int drawn = Form().completedRedraws();
  ASSERT_GE(drawn, 1);
  Form().SphereIfOutdated();
  EXPECT_EQ(Form().completedRedraws(), drawn);
  Map()->resize(Map()->width() - 10, Map()->height());
  Form().SphereIfOutdated();
  EXPECT_EQ(Form().completedRedraws(), drawn + 1);
  Form().SphereIfOutdated();
  EXPECT_EQ(Form().completedRedraws(), drawn + 1);
}

TEST_F(MapWindow, NewerRedrawOvertakesTheOlderOne) {
  Start("Coordinate=1\r\n");
  const int before = Form().completedRedraws();
  const double jd0 = CurrentJD;
  TServiceHooks hooks;
  hooks.ProcessEvents = PumpWithNestedRedraw;
  SetServiceHooks(hooks);
  g_nestedForm = &Form();
  g_pumps = 0;
  QThread::msleep(60);  // the service lets events through at most every 50 ms
  BackgroundKey = StarsKey = -1;
  Form().Sphere();
  SetServiceHooks(TServiceHooks{});
  g_nestedForm = nullptr;
  ASSERT_GE(g_pumps, 1);
  // Only the nested redraw reached the screen, and the epoch is back at 0.
  EXPECT_EQ(Form().completedRedraws(), before + 1);
  EXPECT_EQ(DrawEpoch, 0);
  EXPECT_DOUBLE_EQ(CurrentJD, jd0 + 30);
  // Every marker stands where the newer moment puts it.
  for (int n : {0, 4, 5, 10}) {
    const TBody body = n == 0 ? obSun : (n == 4 ? obMars : (n == 5 ? obJupiter : obMoon));
    TVector3 helio, geo, horizon;
    ComputeObjectCoordinates(AstroTr, body, GeoSch, GeoDolg, DeltaTAt(CurrentJD), CurrentJD, CurrentJD, helio, geo,
                             horizon);
    const TProjected q = ProjectSphere(geo.phi * kDegPerRad, geo.theta * kDegPerRad, ViewA[1], ViewB[1], ViewC[1], S(), true,
                                       Map()->width(), Map()->height());
    TImagePlanet* m = Form().marker(n);
    const int half = m->width() / 2;
    EXPECT_EQ(m->x(), CenterX + q.x - half + TForm1::kLeftBarWidth) << n;
    EXPECT_EQ(m->y(), CenterY + q.y - half) << n;
  }
}

// The checked action must stay checked after the click, with no redraw and the star layer's key
// untouched.
TEST_F(MapWindow, ChoosingTheCheckedSystemAgainDoesNothing) {
  Start("Coordinate=1\r\n");
  ASSERT_TRUE(Form().action(QStringLiteral("N7"))->isChecked());
  const int before = Form().completedRedraws();
  const double key = StarsKey;
  Trigger("N7");
  EXPECT_EQ(Form().completedRedraws(), before);
  EXPECT_EQ(StarsKey, key);
  EXPECT_TRUE(Form().action(QStringLiteral("N7"))->isChecked());
  // Another system is chosen, drawn and stored.
  Trigger("N8");
  EXPECT_EQ(CoordinateSystem, 2);
  EXPECT_EQ(Form().completedRedraws(), before + 1);
  EXPECT_FALSE(Form().action(QStringLiteral("N7"))->isChecked());
  EXPECT_TRUE(Form().topBar()->isVisible());
  // Start wrote only four lines, so finding the setting at 28 shows that the program has written
  // the file out in its own layout.
  EXPECT_EQ(ReadFileLine(m_folder.filePath(QStringLiteral("Программа.ini")), 28), QStringLiteral("Coordinate=2"));
}

TEST_F(MapWindow, DraggingTurnsTheSphere) {
  Start("Coordinate=1\r\n");
  Trigger("N21");  // zoom 1, so that a drag of S pixels fits the map
  const int s = RoundHalfEven(S());
  // A drag covers whole pixels, so the expected angles hold exactly only if the scale is a whole
  // number at this zoom.
  ASSERT_DOUBLE_EQ(S(), s);
  ViewA[1] = 100;
  ViewB[1] = 10;
  Drag(QPoint(50, 300), QPoint(50 + s, 300));
  // A drag of S pixels turns the view by 60 degrees, from 100 to 160.
  EXPECT_NEAR(ViewA[1], 160, 1e-9);
  EXPECT_NEAR(ViewB[1], 10, 1e-9);
  // Past the south pole of the view the angle comes round from +180.
  ViewB[1] = -170;
  // At the horizontal rate, a quarter of S and one pixel more is slightly over 15 degrees. That
  // takes -170 to about -185, which has to read as about 175.
  Drag(QPoint(300, 400), QPoint(300, 400 - s / 4 - 1));
  EXPECT_GT(ViewB[1], 170);
  EXPECT_LT(ViewB[1], 180);
  // The heliocentric map pans with the left button and turns with the right.
  Trigger("N6");
  const int cx = CenterX, cy = CenterY;
  Drag(QPoint(100, 100), QPoint(130, 80));
  EXPECT_EQ(CenterX, cx + 30);
  EXPECT_EQ(CenterY, cy - 20);
  ViewA[0] = 0;
  Drag(QPoint(100, 100), QPoint(100 + RoundHalfEven(S()), 100), Qt::RightButton);
  // The heliocentric turn is slower, 10 degrees for S pixels against 60 on the sphere.
  EXPECT_NEAR(ViewA[0], 10 * RoundHalfEven(S()) / S(), 1e-9);
}

TEST_F(MapWindow, WheelStepsClampAt30) {
  Start("Coordinate=1\r\n");
  ASSERT_DOUBLE_EQ(Zoom, 3);
  double expected = 3;
  for (int step = 1; step <= 13; ++step) {
    Wheel(120);
    expected *= 1.2;
    if (step < 13) {
      EXPECT_DOUBLE_EQ(Zoom, expected) << step;
    }
  }
  EXPECT_NEAR(expected, 32.1, 0.01);
  EXPECT_DOUBLE_EQ(Zoom, 30);
  Wheel(-120);
  EXPECT_DOUBLE_EQ(Zoom, 24);
  EXPECT_EQ(Form().statusText(8), InProgramLocale(QStringLiteral("Масштаб = 24.00")));
}

TEST_F(MapWindow, HeliocentricWheelKeepsThePannedCentreOnTheBodies) {
  Start("Coordinate=0\r\n");
  const int w2 = Map()->width() / 2, h2 = Map()->height() / 2;
  CenterX = w2 + 100;
  CenterY = h2 - 50;
  Wheel(120);
  // The pan offset from the middle of the map grows with the zoom: 100 * 1.2 = 120 and -50 * 1.2 =
  // -60. With a fixed offset the bodies would slide away from the point under the middle.
  EXPECT_EQ(CenterX, w2 + 120);
  EXPECT_EQ(CenterY, h2 - 60);
}

TEST_F(MapWindow, RightArrowStepsExactlyOneHourAndRedrawsOnce) {
  Start("Coordinate=1\r\nStepTim=1\r\n");
  for (bool timerRunning : {false, true}) {
    if (timerRunning) {
      // An interval of an hour keeps the timer active without a tick falling inside the test, so
      // the redraw counted below comes from the key.
      Form().animationTimer()->setInterval(3600 * 1000);
      Form().animationTimer()->start();
    }
    const double jd = CurrentJD;
    const int before = Form().completedRedraws();
    QTest::keyClick(&Form(), Qt::Key_Right);
    // Compared exactly, which works because the expected value is formed by the same single
    // addition of 1/24.
    EXPECT_EQ(CurrentJD, jd + 1.0 / 24) << timerRunning;
    EXPECT_EQ(Form().completedRedraws(), before + 1) << timerRunning;
  }
  const double jd = CurrentJD;
  QTest::keyClick(&Form(), Qt::Key_Left);
  EXPECT_EQ(CurrentJD, jd - 1.0 / 24);
  // Esc stops the animation and clears the followed object and highlight.
  FollowedObject = QStringLiteral("Марс");
  HighlightedConstellation = QStringLiteral("Лев");
  // The timer is still running from the second pass of the loop, and both names have just been
  // filled, so each of the three checks sees a change.
  QTest::keyClick(&Form(), Qt::Key_Escape);
  EXPECT_FALSE(Form().animationTimer()->isActive());
  EXPECT_TRUE(FollowedObject.isEmpty());
  EXPECT_TRUE(HighlightedConstellation.isEmpty());
}

TEST_F(MapWindow, FindObjectWithRefractionCentresOnTheApparentPosition) {
  Start("Coordinate=2\r\n");
  QTest::mouseClick(Form().refractionPicture(false), Qt::LeftButton);
  ASSERT_TRUE(RefractionOn);
  EXPECT_TRUE(Form().refractionPicture(true)->isVisible());
  EXPECT_FALSE(Form().refractionPicture(false)->isVisible());
  // A moment with Mars low over the horizon, where refraction is large.
  TVector3 helio, geo, horizon;
  for (int hour = 0; hour < 48; ++hour) {
    ComputeObjectCoordinates(AstroTr, obMars, GeoSch, GeoDolg, DeltaTAt(CurrentJD), CurrentJD, CurrentJD, helio, geo,
                             horizon);
    if (horizon.theta * kDegPerRad > 2 && horizon.theta * kDegPerRad < 15) break;
    CurrentJD += 1.0 / 24;
  }
  ASSERT_GT(horizon.theta * kDegPerRad, 2);
  QStringList offered;
  WhenModal([&](QWidget* w) {
    auto* combo = w->findChild<QComboBox*>(QStringLiteral("ComboBox"));
    for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Марс")));
    Click(w, QStringLiteral("OKButton"));
  });
  Trigger("N15");
  const double apparent = RefractTrueToApparent(10, 1010, horizon.theta) * kDegPerRad;
  EXPECT_DOUBLE_EQ(ViewA[2], -horizon.phi * kDegPerRad);
  EXPECT_DOUBLE_EQ(ViewB[2], apparent);
  EXPECT_GT(apparent - horizon.theta * kDegPerRad, 0.05);
  // The list: bodies without the Earth, then the named stars.
  EXPECT_FALSE(offered.contains(QStringLiteral("Земля")));
  EXPECT_TRUE(offered.contains(QStringLiteral("Луна")));
  EXPECT_TRUE(offered.contains(QStringLiteral("Вега")));
  // The red mark surrounds the centre of the view until the next redraw.
  ASSERT_TRUE(Map()->HasMark());
  EXPECT_EQ(Map()->MarkCentre(), QPoint(CenterX, CenterY));
  const QImage shot = Map()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(CenterX + 20, CenterY), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(CenterX, CenterY - 25), QColor(255, 0, 0));
  Form().Sphere();
  EXPECT_FALSE(Map()->HasMark());
}

TEST_F(MapWindow, FindObjectWithAnUnknownNameReportsIt) {
  Start("Coordinate=1\r\n");
  const double a = ViewA[1];
  QString message;
  WhenModal([&](QWidget* w) {
    auto* combo = w->findChild<QComboBox*>(QStringLiteral("ComboBox"));
    // Armed inside the dialog's handler and before the click, because the message appears while
    // the dialog is still open.
    AcceptNextMessage(&message, w);
    TypeText(combo->lineEdit(), QStringLiteral("Нибиру"));
    Click(w, QStringLiteral("OKButton"));
  });
  Trigger("N15");
  // The message box shows the line breaks as plain new lines.
  EXPECT_EQ(message.remove(u'\r'),
            QStringLiteral("Сбой программы!\n\nИмя объекта неверно!\n\nТекущие переменные:\ns = Нибиру"));
  // A name that is not found must leave the view where it was.
  EXPECT_EQ(ViewA[1], a);
}

TEST_F(MapWindow, ScaleDialogClampsAndCancelKeepsTheZoom) {
  Start("Coordinate=1\r\n");
  QString prompt;
  WhenModal([&](QWidget* w) {
    prompt = w->findChild<QLabel*>(QStringLiteral("Form1Label1"))->text();
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("Form1MaskEdit1"));
    // 50 lies above the range named in the prompt. It is accepted as 30 and not refused.
    edit->setText(QStringLiteral("50"));
    Click(w, QStringLiteral("OKButton"));
  });
  Trigger("N26");
  EXPECT_EQ(prompt, QStringLiteral("Введите масштаб (1 - 30):"));
  EXPECT_DOUBLE_EQ(Zoom, 30);
  WhenModal([&](QWidget* w) { Click(w, QStringLiteral("CancelButton")); });
  Trigger("N26");
  // The zoom is already 30 from the first dialog, so this shows that cancelling leaves it alone.
  EXPECT_DOUBLE_EQ(Zoom, 30);
}

TEST_F(MapWindow, DateCommandTakesTheLocalMoment) {
  Start("Coordinate=1\r\n");
  QStringList lines;
  WhenModal([&](QWidget* w) {
    for (int n = 1; n <= 3; ++n) lines << w->findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->text();
    auto* field = w->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    field->setText(QStringLiteral("01.01.2000 15:00:00"));
    Click(w, QStringLiteral("OKButton"));
  });
  Trigger("N12");
  // 15:00 less three hours is 12:00 UT, the day fraction 0.5. The tolerance of 1e-9 day is about a
  // tenth of a millisecond, close to what a double can resolve at this size of day number.
  EXPECT_NEAR(CurrentJD, JulianDayFromCalendar(2000, 1, 1, 0.5), 1e-9);  // 15:00 local at UTC+3
  EXPECT_EQ(lines.value(0), QStringLiteral("С помощью следующих клавиш:"));
  EXPECT_EQ(lines.value(1), QStringLiteral("\"+\" или \">\" - увеличить дату и время"));
  EXPECT_TRUE(Form().statusText(1).startsWith(QStringLiteral("01.01.2000 15:00:00")));
}

TEST_F(MapWindow, BarsTurnTheViewAndShowTheRotation) {
  Start("Coordinate=2\r\n");
  const struct {
    int button;
    double a;
  } cases[] = {{0, 180}, {1, 90}, {2, 0}, {3, 270}};
  for (const auto& c : cases) {
    QTest::mouseClick(Form().viewButton(c.button), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(ViewA[2], c.a) << c.button;
  }
  TRotationBar* bar = Form().rotationBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_DOUBLE_EQ(ViewC[2], 0);
  const int top = bar->Thumb()->y();
  const int before = Form().completedRedraws();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(30, top + 60));
  EXPECT_EQ(bar->Thumb()->y(), top + RoundHalfEven(bar->Dy()));
  EXPECT_NEAR(ViewC[2], -5, 5 * 0.5 / bar->Dy());
  EXPECT_EQ(Form().completedRedraws(), before + 1);
  EXPECT_EQ(Form().statusText(7), InProgramLocale(QString::asprintf("c = %.1f°", ViewC[2])));
}

TEST_F(MapWindow, HoveringAStarShowsItsName) {
  Start("Coordinate=1\r\n");
  QPoint found(-1, -1);
  QString name;
  // The break leaves only the inner loop, so the outer one also stops once a point is found. That
  // keeps name from being overwritten by a later row.
  for (int y = 5; y < Map()->height() && found.x() < 0; y += 3)
    for (int x = 5; x < Map()->width(); x += 3)
      if (!(name = HoverNames.At(x, y)).isEmpty()) {
        found = QPoint(x, y);
        break;
      }
  // Without a named star on the map the mouse would be sent to (-1, -1), so the test ends here.
  ASSERT_GE(found.x(), 0);
  SendMouse(QEvent::MouseMove, found, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Form().statusText(9), name);
}


TEST_F(MapWindow, APressOnAMarkerDragsTheMapLikeAnywhereElse) {
  Start("Coordinate=0\r\n");
  TImagePlanet* sun = Form().marker(0);
  ASSERT_TRUE(sun->isVisible());
  const int x0 = CenterX, y0 = CenterY;
  // The events go to the marker and not to the map, so SendMouse cannot be used.
  auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), QPointF(sun->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(sun, &e);
  };
  // The marker keeps the mouse while it is held, and moves with the map: the
  // positions are in the marker's own coordinates of the moment.
  const QPoint press(11, 11);
  const QPoint start = sun->pos();
  send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, press + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(CenterX, x0 + 40);
  EXPECT_EQ(CenterY, y0 + 30);
  EXPECT_EQ(sun->pos(), start + QPoint(40, 30));
  // The marker now sits under the mouse again.
  send(QEvent::MouseMove, press + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(CenterX, x0 + 50);
  send(QEvent::MouseButtonRelease, press + QPoint(10, 0), Qt::LeftButton, Qt::NoButton);
  // No button is held any more, so the centre must stay at 50 while the hover text still names the
  // marker.
  send(QEvent::MouseMove, press + QPoint(30, 0), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(CenterX, x0 + 50);
  EXPECT_EQ(Form().statusText(9), QStringLiteral("Солнце"));
}

TEST_F(MapWindow, NoTwoConstellationNamesOverlapAtScaleOne) {
  Start("Coordinate=1\r\nbGran=1\r\nbName=1\r\n");
  Trigger("N21");
  ASSERT_DOUBLE_EQ(Zoom, 1);
  const QStringList constellations = ConstellationNames(ConstellationLines);
  // Guards against an empty or shortened catalogue, with which few names could overlap anyway.
  ASSERT_GT(constellations.size(), 80);
  // Twelve views in all, from the equator to within a degree of the pole, where meridians crowd
  // together.
  for (const double b : {0.0, 60.0, -60.0, 89.0})
    for (const double a : {0.0, 90.0, 200.0}) {
      SCOPED_TRACE(QStringLiteral("a = %1, b = %2").arg(a).arg(b).toStdString());
      ViewA[1] = a;
      ViewB[1] = b;
      std::vector<QRect> boxes;
      for (const TRecordedText& t : RecordRedraw())
        if (constellations.contains(t.text)) boxes.push_back(MapTextRect(t.text, t.x, t.y));
      // A hemisphere of names: many are drawn, none over another.
      EXPECT_GT(boxes.size(), 25u);
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << ' ' << j;
    }
}

// The status bar's sidereal time is the one the horizon is turned by, and
// says which: apparent ("истинное") when the places carry nutation, mean
// ("среднее") without.  At 1900-01-01 00:00:00.6 UT and 30 deg east, ERFA
// (gst06a, gmst06) gives the local apparent sidereal time 08:40:45.79 and
// the mean one 08:40:44.73: rounded, a second apart.
TEST_F(MapWindow, SiderealTimeOfTheStatusBarSaysWhichItIs) {
  Start("");
  const bool nut = AstroTr.Nut;
  CurrentJD = 2415020.500006944;
  AstroTr.Nut = true;
  Form().Sphere();
  EXPECT_EQ(Form().statusText(4), QStringLiteral("ST истинное = 08:40:46"));
  AstroTr.Nut = false;
  Form().Sphere();
  EXPECT_EQ(Form().statusText(4), QStringLiteral("ST среднее = 08:40:45"));
  AstroTr.Nut = nut;
}

TEST_F(MapWindow, FoundObjectOnTheHorizontalMapShowsHoursFromZeroTo24) {
  Start("Coordinate=2\r\n");
  const struct {
    double a;
    const char* text;
  } cases[] = {{-345, "a = 1.0h"}, {-15, "a = 23.0h"}, {-0.5, "a = 0.0h"}, {359.5, "a = 0.0h"}, {375, "a = 1.0h"}};
  for (const auto& c : cases) {
    ViewA[2] = c.a;
    Form().Sphere();
    EXPECT_EQ(Form().statusText(5), InProgramLocale(QString::fromUtf8(c.text))) << c.a;
  }
}

class RussianMapWindow : public MapWindow {
 protected:
  // The default locale is set before Start builds the window, so texts formatted during
  // construction use it too.
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  void TearDown() override {
    MapWindow::TearDown();
    // The default locale belongs to the whole process, so it is put back once the form is gone;
    // other tests here expect a decimal point.
    QLocale::setDefault(QLocale::c());
  }
};

TEST_F(RussianMapWindow, StatusTextsFitTheirPanelsAtScale30WithTheLocalesSeparator) {
  Start("Coordinate=1\r\n");
  Form().SetZoom(30);
  // Sunday, the longest weekday name, late in the evening; an angle with
  // every sign and digit.
  for (int day = 0; day < 7; ++day) {
    // Seven days in a row bring every weekday name into the first panel.
    CurrentJD = 2461040.45 + day;
    ViewB[1] = -78.3;
    Form().Sphere();
    for (int i = 0; i < 9; ++i) {
      QLabel* panel = Form().statusPanel(i);
      // A size hint wider than the panel would mean a clipped text. The next check lets a panel
      // grow beyond its nominal width but not shrink below it.
      EXPECT_LE(panel->sizeHint().width(), panel->width()) << i << ' ' << panel->text().toStdString();
      EXPECT_GE(panel->width(), TForm1::kStatusPanelWidths[i]) << i;
    }
  }
  EXPECT_TRUE(Form().statusText(0).contains(u','));
  EXPECT_EQ(Form().statusText(8), QStringLiteral("Масштаб = 30,00"));
  EXPECT_EQ(Form().statusText(2), QStringLiteral("Tm - UT = 3,00"));
  EXPECT_EQ(Form().statusText(6), QStringLiteral("b = -78,3°"));
  // The date of panel 1 is written with its own points.
  for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) EXPECT_FALSE(Form().statusText(i).contains(u'.')) << i;
}

}  // namespace

namespace {

TEST_F(MapWindow, StarEditorChangesReachTheFileTheStarTableAndTheMapAtOnce) {
  Start("Coordinate=1\r\nMethodZw=1\r\n");
  ASSERT_EQ(MethodZw, 1);
  const int redraws = Form().completedRedraws();
  // -100 stands for a handler that did not get as far as reading the table.
  double magnitudeSeen = -100;
  bool redrawn = false;
  WhenModal([&](QWidget* w) {
    ASSERT_EQ(w->objectName(), QStringLiteral("StarListEditor"));
    auto* magnitude = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    magnitude->setText(QStringLiteral("0,5"));
    Click(w, QStringLiteral("Button2"));  // "Изменить" on the first star
    // Read while the editor is still open, which shows that the change does not wait for the
    // dialog to close.
    magnitudeSeen = StarTable[0].m;
    // The redraw may arrive later through the event loop, so it is awaited for up to five seconds.
    // On a timeout the macro returns from the handler, and redrawn stays false.
    QTRY_VERIFY_WITH_TIMEOUT(Form().completedRedraws() > redraws, 5000);
    redrawn = true;
    w->close();
  });
  Trigger("N3");
  EXPECT_EQ(magnitudeSeen, 0.5);
  EXPECT_TRUE(redrawn);
  TStringList lines;
  ASSERT_TRUE(LoadListFile(lines, StarFileName));
  // The file keeps the decimal comma as typed, while the table holds the number 0.5.
  EXPECT_EQ(FieldOf(lines[0], 3), QStringLiteral("0,5"));
  // The saved file and the lines in memory must be identical, not just alike in the edited field.
  EXPECT_EQ(lines, StarLines);
}

TEST_F(MapWindow, ConstellationEditorOpensOnTheMapsFigures) {
  Start("Coordinate=1\r\n");
  // -1 cannot be a list's count, so a handler that did not run is told apart from an empty list.
  int shown = -1;
  WhenModal([&](QWidget* w) {
    shown = w->findChild<QListWidget*>(QStringLiteral("ListBox1"))->count();
    w->close();
  });
  Trigger("N4");
  EXPECT_EQ(shown, ConstellationNames(ConstellationLines).size());
}

}  // namespace
