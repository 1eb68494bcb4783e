// The program's clock and SOURCE_DATE_EPOCH, the moment of a reproducible build.
#include <gtest/gtest.h>

#include <QDateTime>

#include "common/program_clock.h"

TEST(ProgramClock, SourceDateEpochGivesThatMoment) {
  // 1766001600 s after 1970-01-01 00:00 UTC: 20442 days (1970-01-01 + 20442
  // days = 2025-12-17) and 72000 s (20:00).
  const QDateTime t = ClockNowFor("1766001600");
  EXPECT_EQ(t.toUTC(), QDateTime(QDate(2025, 12, 17), QTime(20, 0), Qt::UTC));
  EXPECT_EQ(t.timeSpec(), Qt::LocalTime);
  EXPECT_EQ(ClockNowFor(" 0\n").toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST(ProgramClock, AnythingElseGivesTheComputersClock) {
  for (const char* value : {"", "soon", "-5", "12abc"}) {
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime t = ClockNowFor(value);
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_GE(t, before) << value;
    EXPECT_LE(t, after) << value;
  }
}
