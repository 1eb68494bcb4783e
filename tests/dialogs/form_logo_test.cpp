/*
 * Covers the start-up window from building its labels to its closing fade. With a progress bar,
 * the first tick of Timer1 runs the loading procedure, which reports back through the window's
 * setters; the window then closes once the least showing time is over. Enden later shows it fading
 * out on Timer2 with a blinking text. Most timing tests call Vis(1), which blocks until the window
 * closes, so a window that failed to close would hang the test. The last test compares the
 * ready-made start-up window with its layout table.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "dialogs/form_logo.h"
#include "dialogs/pending_events.h"
#include "dialogs/splash_pictures.h"
#include "dialogs/startup_logo.h"
#include "modal_driver.h"

namespace {

QPixmap Picture() { return QPixmap::fromImage(DrawSplashPicture(1)); }

// Builds a window with only a title; the empty texts and lists leave the rest to the defaults.
// `bar` decides whether there is a progress bar, and with it whether `proc` is ever run; `sec` is
// the least showing time in seconds.
std::unique_ptr<TFormLogo> MakeLogo(bool bar, quint16 sec, TFormLogo::TProcedure proc) {
  return std::make_unique<TFormLogo>(Picture(), QString(), QStringLiteral("Nocturnia"), QString(), QString(),
                                     QString(), QString(), bar, sec, QList<int>{}, QList<int>{}, QList<int>{},
                                     QList<QColor>{}, std::move(proc));
}

// Gives null when the window has no such label, which the tests use to check that a line was left
// out.
QLabel* Line(QWidget* w, const char* name) { return w->findChild<QLabel*>(QLatin1String(name)); }

TEST(TFormLogo, BuildsItsLinesWithTheDefaultsAndTheGivenLayout) {
  // In the size, top, alignment and colour lists, entry 0 belongs to the subtitle and entry 1 to
  // the title. The title thus gets size 30, top 12, left alignment and yellow.
  TFormLogo logo(Picture(), QStringLiteral("Астрономия"), QStringLiteral("Nocturnia"), QStringLiteral("1.0"),
                 QStringLiteral("01.10.2016"), QStringLiteral("02.08.2023"), QString(), true, 3,
                 QList<int>{20, 30}, QList<int>{-1, 12}, QList<int>{laCentre, laLeft},
                 QList<QColor>{Qt::black, QColor(0xFFFF00)}, {});
  EXPECT_EQ(logo.size(), SplashPictureSize);
  EXPECT_TRUE(logo.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(logo.Opacity(), 255);

  QLabel* title = Line(&logo, "TitleLabel");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("Nocturnia"));
  EXPECT_EQ(title->font().pointSize(), 30);
  EXPECT_EQ(title->y(), 12);
  EXPECT_EQ(title->x(), 8);
  // A margin of 8 pixels on each side: the label starts at x = 8 and is 16 narrower than the
  // picture.
  EXPECT_EQ(title->width(), SplashPictureSize.width() - 16);
  EXPECT_TRUE(title->alignment() & Qt::AlignLeft);
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0xFFFF00));

  // Size and top of the subtitle come from the arrays' first entries.
  QLabel* subtitle = Line(&logo, "SubtitleLabel");
  ASSERT_NE(subtitle, nullptr);
  EXPECT_EQ(subtitle->font().pointSize(), 20);
  // A top of -1 is used as it stands and does not stand for a default position.
  EXPECT_EQ(subtitle->y(), -1);

  QLabel* changed = Line(&logo, "ChangedLabel");
  QLabel* created = Line(&logo, "CreatedLabel");
  QLabel* version = Line(&logo, "VersionLabel");
  ASSERT_TRUE(changed && created && version);
  EXPECT_EQ(changed->text(), QStringLiteral("Дата изменения: 02.08.2023"));
  EXPECT_EQ(created->text(), QStringLiteral("Дата создания: 01.10.2016"));
  EXPECT_EQ(version->text(), QStringLiteral("Версия: 1.0"));
  // The three small lines are stacked from the bottom up: each next one lies its own height plus 4
  // pixels above the line before. A change to the lowest line moves the other two.
  EXPECT_EQ(changed->y(), SplashPictureSize.height() - 17 - 50);
  EXPECT_EQ(created->y(), changed->y() - changed->height() - 4);
  EXPECT_EQ(version->y(), created->y() - created->height() - 4);
  // The colour list ends with the title's entry, so the small lines and the closing text fall back
  // to their default colours.
  EXPECT_EQ(changed->palette().color(QPalette::WindowText), QColor(0x000080));
  EXPECT_EQ(changed->font().pointSize(), 8);

  QLabel* credit = Line(&logo, "CreditLabel");
  ASSERT_NE(credit, nullptr);
  // The last text argument was empty, and the built-in credit appears in its place.
  EXPECT_EQ(credit->text(), LogoBuiltInCredit);
  EXPECT_TRUE(credit->alignment() & Qt::AlignRight);
  EXPECT_EQ(credit->y(), SplashPictureSize.height() - credit->height() - 4);

  ASSERT_TRUE(logo.Label1 && logo.Label2 && logo.ProgressBar && logo.Label3);
  EXPECT_EQ(logo.Label1->text(), QStringLiteral("Загрузка..."));
  EXPECT_EQ(logo.Label1->y(), SplashPictureSize.height() - logo.Label1->height() - 36);
  EXPECT_EQ(logo.Label2->y(), logo.Label1->y());
  EXPECT_TRUE(logo.Label2->text().isEmpty());
  EXPECT_EQ(logo.ProgressBar->geometry(), QRect(0, logo.Label1->y() + 17, SplashPictureSize.width(), 12));
  EXPECT_EQ(logo.ProgressBar->minimum(), 0);
  EXPECT_EQ(logo.ProgressBar->maximum(), 100);
  EXPECT_EQ(logo.Label3->text(), QStringLiteral("Программа закрывается..."));
  // The closing text exists from the start but stays hidden until the closing phase.
  EXPECT_TRUE(logo.Label3->isHidden());
  EXPECT_EQ(logo.Label3->font().pointSize(), 24);
  EXPECT_EQ(logo.Label3->palette().color(QPalette::WindowText), QColor(0xFF0000));
  EXPECT_EQ(logo.Label3->y(), SplashPictureSize.height() / 2 + 4);
  EXPECT_EQ(logo.Timer1->interval(), 100);
  EXPECT_EQ(logo.Timer2->interval(), 10);
  EXPECT_FALSE(logo.Timer1->isActive());
  EXPECT_FALSE(logo.Timer2->isActive());
}

TEST(TFormLogo, TitleDefaultsStandAboveTheMiddle) {
  const auto logo = MakeLogo(false, 0, {});
  QLabel* title = Line(logo.get(), "TitleLabel");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font().pointSize(), 36);
  // By default the title's lower edge, not its top, lies on the middle of the picture, so its
  // height has to be added.
  EXPECT_EQ(title->y() + title->height(), SplashPictureSize.height() / 2);
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0x800000));
  // An empty text creates no label at all, rather than an empty one.
  EXPECT_EQ(Line(logo.get(), "SubtitleLabel"), nullptr);
  EXPECT_EQ(Line(logo.get(), "VersionLabel"), nullptr);
  EXPECT_EQ(logo->ProgressBar, nullptr);
  EXPECT_EQ(logo->Label1, nullptr);
  EXPECT_EQ(logo->Label2, nullptr);
}

TEST(TFormLogo, RunsItsProcedureOnceOnTheFirstTickAndClosesWithAFullBar) {
  // The procedure is passed to the constructor before the window's address is known. It captures
  // this pointer by reference, and the pointer is set before Vis starts the timer.
  TFormLogo* self = nullptr;
  int runs = 0;
  bool visibleWhileRunning = false, timerStoppedWhileRunning = false;
  qint64 startedAfter = -1;
  QElapsedTimer clock;
  const auto logo = MakeLogo(true, 0, [&] {
    ++runs;
    startedAfter = clock.elapsed();
    visibleWhileRunning = self->isVisible();
    // Timer1 has an interval of 100 ms and each step below waits 120 ms, so a timer still running
    // would tick during loading and could start the procedure again. It must be stopped before the
    // procedure is entered.
    timerStoppedWhileRunning = !self->Timer1->isActive();
    for (int step = 1; step <= 4; ++step) {
      self->setStatusText(QStringLiteral("Загрузка теории \"%1\"...").arg(step));
      self->setPercent(step * 25.0);
      self->setProgress(step * 25);
      // Pending messages (and timer ticks) get through here; the procedure
      // must not start again.
      QTest::qWait(120);
      ProcessPendingEvents();
    }
  });
  self = logo.get();
  clock.start();
  logo->Vis(1);  // modal: returns once the window has closed itself
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(visibleWhileRunning);
  EXPECT_TRUE(timerStoppedWhileRunning);
  // The limit is 90 and not 100 because a Qt timer may fire slightly early.
  EXPECT_GE(startedAfter, 90);  // the first tick, 100 ms after showing
  EXPECT_FALSE(logo->isVisible());
  EXPECT_FALSE(logo->pBoo);
  EXPECT_EQ(logo->ProgressBar->value(), 100);
  EXPECT_FALSE(logo->Timer1->isActive());
  EXPECT_EQ(logo->Label1->text(), QStringLiteral("Загрузка теории \"4\"..."));
}

TEST(TFormLogo, QuickLoadingStaysUpForTheLeastShowingTime) {
  QElapsedTimer clock;
  TFormLogo* self = nullptr;
  // The work is done at once, so the elapsed second can only come from the least showing time of
  // 1.
  const auto logo = MakeLogo(true, 1, [&] { self->setProgress(100); });
  self = logo.get();
  clock.start();
  logo->Vis(1);
  EXPECT_GE(clock.elapsed(), 1000);
  EXPECT_EQ(logo->ProgressBar->value(), 100);
}

TEST(TFormLogo, LoadingThatStopsShortOrFailsStillLetsTheWindowClose) {
  TFormLogo* self = nullptr;
  // The procedure ends at 40 percent. The window has to fill the bar by itself; if it waited for a
  // reported 100, Vis(1) would never return.
  const auto shortLoading = MakeLogo(true, 0, [&] { self->setProgress(40); });
  self = shortLoading.get();
  shortLoading->Vis(1);
  EXPECT_FALSE(shortLoading->isVisible());
  EXPECT_EQ(shortLoading->ProgressBar->value(), 100);

  // The exception is thrown inside a timer tick and must be caught there, as Qt does not support
  // exceptions passing through its event loop. The window then closes as after a normal run.
  const auto failing = MakeLogo(true, 0, [] { throw std::runtime_error("ELP1: ошибка чтения"); });
  failing->Vis(1);
  EXPECT_FALSE(failing->isVisible());
  EXPECT_FALSE(failing->pBoo);
}

TEST(TFormLogo, WithoutProgressBarNeverRunsTheProcedure) {
  int runs = 0;
  const auto logo = MakeLogo(false, 0, [&] { ++runs; });
  QElapsedTimer clock;
  clock.start();
  logo->Vis(1);
  EXPECT_EQ(runs, 0);
  EXPECT_GE(clock.elapsed(), 90);  // closed on the first tick
  EXPECT_FALSE(logo->isVisible());
}

TEST(TFormLogo, ShownWithoutModalLoopAndImmuneToEscape) {
  const auto logo = MakeLogo(false, 0, {});
  // Unlike Vis(1), this returns at once with the window still showing; its timer ticks only when
  // events are processed later.
  logo->Vis(0);
  EXPECT_TRUE(logo->isVisible());
  QTest::keyClick(logo.get(), Qt::Key_Escape);
  EXPECT_TRUE(logo->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !logo->isVisible(); }, 3000));
}

TEST(TFormLogo, TicksAreIgnoredWhileHidden) {
  int runs = 0;
  const auto logo = MakeLogo(true, 0, [&] { ++runs; });
  // The tick handlers are called directly on a window that was never shown. They must neither
  // start the procedure, nor clear pBoo, nor begin the fade.
  logo->Timer1Timer();
  logo->Timer2Timer();
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(logo->pBoo);
  EXPECT_EQ(logo->Opacity(), 255);
}

TEST(TFormLogo, PercentLineUsesTheLocaleSeparator) {
  const auto logo = MakeLogo(true, 0, {});
  // The separator is chosen when the text is made, so the locale has to be set before setPercent.
  // The return to the C locale below serves the second check and also keeps later tests
  // unaffected.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  logo->setPercent(12.5);
  EXPECT_EQ(logo->Label2->text(), QStringLiteral("12,50%"));
  QLocale::setDefault(QLocale::c());
  logo->setPercent(100);
  EXPECT_EQ(logo->Label2->text(), QStringLiteral("100.00%"));
  logo->setPercentText(QStringLiteral("x"));
  EXPECT_EQ(logo->Label2->text(), QStringLiteral("x"));
}

TEST(TFormLogo, ClosingPhaseFadesOutWithTheBlinkingText) {
  TFormLogo* self = nullptr;
  const auto logo = MakeLogo(true, 0, [&] { self->setProgress(100); });
  self = logo.get();
  // The loading phase is completed first, so that the fade starts from a window that has already
  // closed once.
  logo->Vis(1);

  int toggles = 0, firstHiddenAt = -1;
  // `lastShown` starts as true: a closing text still hidden at the first tick would count as a
  // toggle and record too high an opacity.
  bool lastShown = true, barHidden = false, labelsHidden = false;
  // Qt calls slots in the order they were connected, and the window connected its own handler when
  // it was built.
  QObject::connect(logo->Timer2, &QTimer::timeout, logo.get(), [&] {
    // runs after the window's own handler of the same tick
    const bool shown = !logo->Label3->isHidden();
    if (shown != lastShown) {
      ++toggles;
      if (firstHiddenAt < 0) firstHiddenAt = logo->Opacity();
    }
    lastShown = shown;
    barHidden = logo->ProgressBar->isHidden();
    labelsHidden = logo->Label1->isHidden() && logo->Label2->isHidden();
  });
  // Returns only when the fade is over, so the final state can be checked straight away.
  logo->Enden();
  EXPECT_EQ(logo->Opacity(), 0);
  // The first change comes after 30 levels (255 - 225). One change every 30 levels gives 225, 195,
  // 165, 135, 105, 75, 45 and 15, which is eight; being even, that number leaves the text visible.
  EXPECT_EQ(toggles, 8);
  EXPECT_EQ(firstHiddenAt, 225);
  EXPECT_FALSE(logo->Label3->isHidden());  // ends with the text shown
  EXPECT_TRUE(barHidden);
  EXPECT_TRUE(labelsHidden);
  EXPECT_FALSE(logo->Timer2->isActive());
  EXPECT_FALSE(logo->isVisible());
}

TEST(StartupLogo, PictureLayoutAndTitleFollowTheTable) {
  for (int k : {1, 2, 8, 17}) {
    int runs = 0;
    const auto logo = CreateStartupLogo(k, [&] { ++runs; });
    // The expected values are read from the same table the window is built from, so this checks
    // that each entry reaches the right label, not the numbers themselves.
    const TSplashLayout layout = SplashLayout(k);
    QLabel* title = Line(logo.get(), "TitleLabel");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Nocturnia"));
    EXPECT_EQ(title->font().pointSize(), layout.Size);
    EXPECT_EQ(title->y(), layout.Top);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), layout.Title);
    EXPECT_EQ(logo->Label1->palette().color(QPalette::WindowText), layout.Small);
    EXPECT_EQ(logo->Label3->palette().color(QPalette::WindowText), layout.Closing);
    EXPECT_EQ(Line(logo.get(), "CreditLabel")->palette().color(QPalette::WindowText), layout.Small);
    EXPECT_EQ(logo->tSec, 3);
    EXPECT_TRUE(logo->pBoo);
    EXPECT_NE(logo->ProgressBar, nullptr);
  }
  EXPECT_EQ(SplashLayout(2).Align, laLeft);
  EXPECT_EQ(SplashLayout(9).Align, laRight);
  EXPECT_EQ(SplashLayout(17).Closing, QColor(0xA6CAF0));
  // The number is random, so repeated draws make a result outside 1 to SplashPictureCount likely
  // to show up; both ends are allowed.
  for (int i = 0; i < 50; ++i) {
    const int k = RandomSplashNumber();
    EXPECT_GE(k, 1);
    EXPECT_LE(k, SplashPictureCount);
  }
}

}  // namespace
