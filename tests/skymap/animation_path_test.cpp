// The animation of the map and the path of a body among the stars: the
// start at local midnight, the step, the checks of the two dialogs, the
// samples of the path, its drawing, and the ticks that come while a redraw
// runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>

#include "common/program_files.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"
#include "skymap/sky_projection.h"
#include "skymap/animation_dialog.h"
#include "skymap/main_window.h"
#include "skymap/path_dialog.h"
#include "skymap/sky_path.h"
#include "skymap/skymap_state.h"
#include "theories/service/service_hooks.h"
#include "core/astro_constants.h"

namespace {


// 1 January 2025, 0 h UT is JD 2460676.5 (the Astronomical Almanac for
// 2025); a zone east of Greenwich starts its local day earlier in UT.
TEST(AnimationStart, LocalMidnightOfTheDate) {
  const struct {
    int y, m, d;
    double utc, jd;
    int dayNumber;
  } cases[] = {
      {2025, 1, 1, 0, 2460676.5, 2460677},
      {2025, 1, 1, 3, 2460676.5 - 3.0 / 24, 2460677},
      {2025, 1, 1, -5, 2460676.5 + 5.0 / 24, 2460677},
      {2000, 1, 1, 0, 2451544.5, 2451545},
      {2024, 2, 29, 10, 2460369.5 - 10.0 / 24, 2460370},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(LocalMidnight(c.y, c.m, c.d, c.utc), c.jd, 1e-9) << c.y << "-" << c.m << "-" << c.d << " utc " << c.utc;
    EXPECT_EQ(DayNumberOfMidnight(c.jd, c.utc), c.dayNumber);
  }
  TAnimationInput in;
  in.dateText = QStringLiteral("01.01.2025");
  const TAnimationStart s = ReadAnimationInput(in, 0);
  ASSERT_TRUE(s.valid);
  EXPECT_DOUBLE_EQ(s.startJd, 2460676.5);
  EXPECT_EQ(s.intervalMs, 400);
}

TEST(AnimationStart, StepSigns) {
  const struct {
    const char* step;
    bool hours, reverse;
    double days;
  } cases[] = {
      {"1", true, false, 1.0 / 24}, {"1", false, false, 1.0},   {"1", false, true, -1.0},
      {"2", true, true, -2.0 / 24}, {"0,5", false, false, 0.5}, {"-3", false, true, 3.0},
  };
  for (const auto& c : cases) {
    TAnimationInput in;
    in.dateText = QStringLiteral("15.06.2030");
    in.stepText = QString::fromLatin1(c.step);
    in.hours = c.hours;
    in.reverse = c.reverse;
    const TAnimationStart s = ReadAnimationInput(in, 3);
    ASSERT_TRUE(s.valid);
    EXPECT_NEAR(s.timeStep, c.days, 1e-15) << c.step << " hours " << c.hours << " reverse " << c.reverse;
  }
}

TEST(AnimationStart, RefusesABadDateAndAnIntervalOfZeroOrLess) {
  const struct {
    const char* date;
    const char* interval;
    const char* error;  // empty: valid
  } cases[] = {
      {"01.01.2025", "400", ""},
      {"01.01.2025", "1", ""},
      {"01.01.2025", "0", "Интервал обновления \"0\" должен быть от 1 до 86400000 мс!"},
      {"01.01.2025", "-20", "Интервал обновления \"-20\" должен быть от 1 до 86400000 мс!"},
      {"01.01.2025", "", "Интервал обновления \"\" должен быть от 1 до 86400000 мс!"},
      {"31.02.2025", "400", "Начальная дата \"31.02.2025\" записана неправильно!"},
      {"  .  .    ", "400", "Начальная дата \"  .  .    \" записана неправильно!"},
  };
  for (const auto& c : cases) {
    TAnimationInput in;
    in.dateText = QString::fromUtf8(c.date);
    in.intervalText = QString::fromUtf8(c.interval);
    const TAnimationStart s = ReadAnimationInput(in, 0);
    EXPECT_EQ(s.valid, *c.error == 0) << c.date << " / " << c.interval;
    EXPECT_EQ(s.error, QString::fromUtf8(c.error));
  }
}

TEST(PathRequest, ChecksTheDatesAndTheBody) {
  const struct {
    const char* first;
    const char* last;
    const char* body;
    const char* error;
  } cases[] = {
      {"32.01.2025", "01.02.2025", "Марс", "Начальная дата \"32.01.2025\" записана неправильно!"},
      {"01.01.2025", "01.13.2025", "Марс", "Конечная дата \"01.13.2025\" записана неправильно!"},
      {"01.01.2025", "01.01.2025", "Марс",
       "Конечная дата \"01.01.2025\" должна быть больше начальной \"01.01.2025\" хотя бы на 1 день!"},
      {"10.01.2025", "09.01.2025", "Марс",
       "Конечная дата \"09.01.2025\" должна быть больше начальной \"10.01.2025\" хотя бы на 1 день!"},
      {"01.01.2025", "02.01.2025", "Вулкан", "Такого объекта \"Вулкан\" нет в списке!"},
      {"01.01.2025", "02.01.2025", "", "Такого объекта \"\" нет в списке!"},
  };
  for (const auto& c : cases) {
    TPathInput in;
    in.firstText = QString::fromUtf8(c.first);
    in.lastText = QString::fromUtf8(c.last);
    in.bodyName = QString::fromUtf8(c.body);
    const TPathRequest r = ReadPathInput(in, 3);
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(r.error, QString::fromUtf8(c.error));
  }
  TPathInput in;
  in.firstText = QStringLiteral("01.01.2025");
  in.lastText = QStringLiteral("02.01.2025");
  in.bodyName = QStringLiteral("луна");
  in.dates = true;
  const TPathRequest r = ReadPathInput(in, 3);
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.body, obMoon);
  EXPECT_EQ(r.firstDay, 2460677);
  EXPECT_EQ(r.lastDay, 2460678);
  EXPECT_TRUE(r.dates);
}

// A field showing a Julian day instead of a date is read as that number
// less the zone.
TEST(PathRequest, UnmaskedFieldIsAJulianDay) {
  EXPECT_EQ(DateFieldOfJulianDay(1000000.25).masked, false);
  EXPECT_EQ(DateFieldOfJulianDay(1000000.25).text, FloatToText(1000000.25));
  EXPECT_EQ(DateFieldOfJulianDay(2460676.9).text, QStringLiteral("01.01.2025"));
  const TDateFieldValue v = ReadDateField(QStringLiteral("Начальная дата:"), QStringLiteral("1000000"), false, 3);
  ASSERT_TRUE(v.valid);
  EXPECT_DOUBLE_EQ(v.jd, 1000000 - 3.0 / 24);
}

TEST(PathSamples, DailyForPlanetsHourlyForTheMoon) {
  const struct {
    TBody body;
    size_t count;
  } cases[] = {{obMars, 2}, {obSun, 2}, {obPluto, 2}, {obMoon, 48}};
  for (const auto& c : cases) {
    const std::vector<TPathMoment> m = PathMoments(c.body, 2460677, 2460678, 3);
    ASSERT_EQ(m.size(), c.count) << BodyName(c.body);
    // The first sample is the local midnight of the first date.
    EXPECT_NEAR(m.front().jd, 2460676.5 - 3.0 / 24, 1e-9);
    EXPECT_EQ(m.back().day, 2460678);
    if (c.body == obMoon) {
      for (size_t k = 1; k < m.size(); ++k) EXPECT_NEAR(m[k].jd - m[k - 1].jd, 1.0 / 24, 1e-9);
    }
    TPathRequest r;
    r.valid = true;
    r.body = c.body;
    r.firstDay = 2460677;
    r.lastDay = 2460678;
    TSkyPath path;
    path.Set(r, 3);
    ASSERT_TRUE(path.Compute(TAstroTr{}, 0.8, 0.5, {}));
    EXPECT_TRUE(path.Complete());
    EXPECT_EQ(path.Samples().size(), c.count);
  }
}

// Mars went retrograde on 6 December 2024 and stationary-direct on
// 24 February 2025: over 2025 its daily samples move west (decreasing right
// ascension) until then and east afterwards.
TEST(PathSamples, MarsRetrogradeEndsInLateFebruary2025) {
  TPathInput in;
  in.firstText = QStringLiteral("01.01.2025");
  in.lastText = QStringLiteral("31.12.2025");
  in.bodyName = QStringLiteral("Марс");
  const TPathRequest r = ReadPathInput(in, 0);
  ASSERT_TRUE(r.valid);
  TSkyPath path;
  path.Set(r, 0);
  ASSERT_TRUE(path.Compute(TAstroTr{}, 0.8, 0.5, {}));
  const auto& s = path.Samples();
  ASSERT_EQ(s.size(), 365u);
  int lastWestward = -1;
  for (size_t k = 1; k < s.size(); ++k) {
    double d = s[k].ra - s[k - 1].ra;
    d = std::remainder(d, 2 * std::numbers::pi);
    if (d < 0) lastWestward = static_cast<int>(k);
  }
  // Sample k is 1 January + k days; 24 February is k = 54.
  EXPECT_GE(lastWestward, 52);
  EXPECT_LE(lastWestward, 56);
}

TEST(PathDialogs, AFailedStartChangesNothing) {
  TPathDialog dialog;
  dialog.Prepare(2460676.5, 3, 1);
  QString shown;
  dialog.ErrorBox = [&](const QString& text) { shown = text; };
  TPathRequest before;
  before.firstDay = 123;
  dialog.Result = before;
  dialog.MaskEdit1->setText(QStringLiteral("01.01.2025"));
  dialog.MaskEdit2->setText(QStringLiteral("01.01.2025"));
  dialog.StartClick();
  EXPECT_EQ(shown, QStringLiteral(
                       "Конечная дата \"01.01.2025\" должна быть больше начальной \"01.01.2025\" хотя бы на 1 день!"));
  EXPECT_EQ(dialog.Result.firstDay, 123);
  EXPECT_FALSE(dialog.Result.valid);
  EXPECT_NE(dialog.result(), QDialog::Accepted);

  TAnimationDialog animation;
  animation.Prepare(2460676.5, 3, 1);
  animation.ErrorBox = [&](const QString& text) { shown = text; };
  animation.Edit2->setText(QStringLiteral("0"));
  animation.StartClick();
  EXPECT_EQ(shown, QStringLiteral("Интервал обновления \"0\" должен быть от 1 до 86400000 мс!"));
  EXPECT_FALSE(animation.Result.valid);
  EXPECT_NE(animation.result(), QDialog::Accepted);
}

TEST(PathDialogs, BodyListsFollowTheSystem) {
  TPathDialog dialog;
  dialog.Prepare(2460676.5, 3, 0);
  EXPECT_EQ(dialog.ComboBox1->findText(QStringLiteral("Солнце")), -1);
  EXPECT_EQ(dialog.ComboBox1->findText(QStringLiteral("Луна")), -1);
  EXPECT_GE(dialog.ComboBox1->findText(QStringLiteral("Земля")), 0);
  TAnimationDialog animation;
  animation.Prepare(2460676.5, 3, 1);
  EXPECT_EQ(animation.ComboBox1->itemText(0), QStringLiteral("Неподвижно (управлять мышкой)"));
  EXPECT_EQ(animation.ComboBox1->findText(QStringLiteral("Земля")), -1);
  EXPECT_GE(animation.ComboBox1->findText(QStringLiteral("Луна")), 0);
  EXPECT_EQ(animation.MaskEdit1->text(), QStringLiteral("01.01.2025"));
  animation.Edit1->setText(QStringLiteral("1"));
  animation.RadioButton2->setChecked(true);
  animation.CheckBox1->setChecked(true);
  animation.StartClick();
  ASSERT_TRUE(animation.Result.valid);
  EXPECT_DOUBLE_EQ(animation.Result.timeStep, -1.0);
  EXPECT_TRUE(animation.Result.followed.isEmpty());
  EXPECT_DOUBLE_EQ(animation.Result.startJd, 2460676.5 - 3.0 / 24);
}

// The main window with the shipped catalogues.
class AnimationWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString data = QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/");
    for (const char* name : {"Звезды.txt", "Созвездия.txt", "DeltaT.dat"})
      QFile::copy(data + QString::fromUtf8(name), m_folder.filePath(QString::fromUtf8(name)));
    QFile ini(m_folder.filePath(QStringLiteral("Программа.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("UTC=3\r\nGeoDolg=0.5235987755982988\r\nGeoSch=0.7853981633974483\r\nCoordinate=1\r\n");
    ini.close();
    SetUpProgramFolder(m_folder.path());
    InitSharedLibrary();
    StartedUp = false;
    m_form = std::make_unique<TForm1>();
    StartedUp = true;
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::qWait(20);
  }
  void TearDown() override {
    SetServiceHooks(m_hooks);
    TrailOn = false;
    MapPath().Clear();
    m_form.reset();
  }
  TPathRequest Request(const char* body, const char* first, const char* last, bool dates) {
    TPathInput in;
    in.firstText = QString::fromUtf8(first);
    in.lastText = QString::fromUtf8(last);
    in.bodyName = QString::fromUtf8(body);
    in.dates = dates;
    return ReadPathInput(in, UTC);
  }

  QTemporaryDir m_folder;
  std::unique_ptr<TForm1> m_form;
  TServiceHooks m_hooks = ServiceHooks();
};

TEST_F(AnimationWindow, MenuItemsAreEnabled) {
  EXPECT_TRUE(m_form->action(QStringLiteral("N13"))->isEnabled());
  EXPECT_TRUE(m_form->action(QStringLiteral("N14"))->isEnabled());
}

TEST_F(AnimationWindow, PathIsDrawnThroughItsSamplesAndEscClearsIt) {
  m_form->StartPath(Request("Марс", "01.01.2025", "31.12.2025", true));
  ASSERT_TRUE(TrailOn);
  // The map turned to Mars at the first moment of the path.
  const TPathSample& first = MapPath().Samples().front();
  BackgroundKey = StarsKey = -1;
  m_form->Sphere();
  ASSERT_TRUE(MapPath().Complete());
  EXPECT_NEAR(std::remainder(ViewA[1] - first.ra * kDegPerRad, 360), 0, 0.5);
  EXPECT_NEAR(ViewB[1], first.dec * kDegPerRad, 0.5);
  const QImage& picture = m_form->offscreenPicture();
  const TMapFrame f = MapFrameFromState(m_form->mapImage()->width(), m_form->mapImage()->height());
  const TSphereView view(f.a, f.b, f.c, f.s, f.w, f.h);
  int checked = 0;
  for (const TPathSample& s : MapPath().Samples()) {
    const TProjected q = view.Project(s.ra * kDegPerRad, s.dec * kDegPerRad, true);
    if (!q.visible) continue;
    const QPoint p(f.cx + q.x, f.cy + q.y);
    if (!picture.rect().contains(p)) continue;
    ++checked;
    EXPECT_EQ(picture.pixel(p) & 0xFFFFFFu, 0xFFFFFFu) << p.x() << "," << p.y();
  }
  EXPECT_GT(checked, 20);

  QTest::keyClick(m_form.get(), Qt::Key_Escape);
  EXPECT_FALSE(TrailOn);
  EXPECT_FALSE(MapPath().IsSet());
}

TEST_F(AnimationWindow, OneDayBackwardsPerTick) {
  TAnimationStart s;
  s.valid = true;
  s.startJd = 2460676.5;
  s.timeStep = AnimationTimeStep(1, false, true);
  s.intervalMs = 100000;
  m_form->StartAnimation(s);
  EXPECT_TRUE(m_form->animationTimer()->isActive());
  EXPECT_EQ(m_form->animationTimer()->interval(), 100000);
  m_form->Timer1Timer();
  m_form->Timer1Timer();
  EXPECT_DOUBLE_EQ(CurrentJD, 2460674.5);
  // An interval of zero is never handed to the timer.
  s.intervalMs = 0;
  m_form->animationTimer()->stop();
  m_form->StartAnimation(s);
  EXPECT_FALSE(m_form->animationTimer()->isActive());
  EXPECT_EQ(m_form->animationTimer()->interval(), 100000);
}

// Ticks that the computation of a long Moon path lets through are merged
// into one tick after the redraw: no redraw runs inside another.
TForm1* g_animationForm = nullptr;
int g_ticksDuringRedraw = 0;

TEST_F(AnimationWindow, TicksDuringARedrawAreMergedNotNested) {
  m_form->StartPath(Request("Луна", "01.01.2025", "01.01.2026", false));
  g_animationForm = m_form.get();
  g_ticksDuringRedraw = 0;
  TServiceHooks hooks = m_hooks;
  hooks.ProcessEvents = [] {
    ++g_ticksDuringRedraw;
    g_animationForm->Timer1Timer();  // as the animation timer would fire here
  };
  SetServiceHooks(hooks);
  TimeStep = 1.0 / 24;
  const double before = CurrentJD;
  // The computation's heartbeat lets events through at most every 50 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  m_form->Sphere();
  EXPECT_GE(g_ticksDuringRedraw, 1);
  EXPECT_TRUE(MapPath().Complete());
  EXPECT_DOUBLE_EQ(CurrentJD, before);  // no tick ran inside the redraw
  SetServiceHooks(m_hooks);
  QTest::qWait(50);
  EXPECT_DOUBLE_EQ(CurrentJD, before + 1.0 / 24);  // one merged tick
  QTest::qWait(50);
  EXPECT_DOUBLE_EQ(CurrentJD, before + 1.0 / 24);
}

}  // namespace
