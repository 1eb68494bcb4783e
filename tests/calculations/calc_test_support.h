// Shared pieces of the Calculations tests: inputs for a fixed place, zone and
// span read as the window reads them, the text as the window shows it, and
// the golden files.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "../dialogs/modal_driver.h"  // PrintTo for QString
#include "calculations/calc_input.h"
#include "common/text_messages.h"
#include "core/delta_t.h"


// Delta T of the program's table held at 69 s (the goldens' value, near the
// present one) while the object lives; the empty table is put back after.
class TFixedDeltaT {
 public:
  TFixedDeltaT() { SetDeltaTLines({"1900,0 69,000", "2100,0 69,000"}); }
  ~TFixedDeltaT() { SetDeltaTLines({}); }
  TFixedDeltaT(const TFixedDeltaT&) = delete;
  TFixedDeltaT& operator=(const TFixedDeltaT&) = delete;
};

// Moscow: 55°45' N, 37°37' E, UT + 3.
inline const QString kMoscowLon = QStringLiteral("+037°37'00,00\"");
inline const QString kMoscowLat = QStringLiteral("+55°45'00,00\"");

// The window's reading of its fields; fails the test on any message.
inline TCalcInput ReadInput(const QString& lon, const QString& lat, const QString& zone, const QString& startDate,
                            const QString& startTime, const QString& endDate, const QString& endTime) {
  TCalcInputTexts t;
  t.Longitude = lon;
  t.Latitude = lat;
  t.TimeZone = zone;
  t.StartDate = startDate;
  t.StartTime = startTime;
  t.EndDate = endDate;
  t.EndTime = endTime;
  QString message;
  const TTextMessageHandler previous =
      SetTextMessageHandler([&](TTextMessageKind, const QString&, const QString& text) { message = text; });
  TCalcInput in;
  const bool ok = ReadCalcInput(t, in);
  SetTextMessageHandler(previous);
  EXPECT_TRUE(ok) << message.toStdString();
  return in;
}

inline TCalcInput MoscowInput(const QString& startDate, const QString& startTime, const QString& endDate,
                              const QString& endTime) {
  return ReadInput(kMoscowLon, kMoscowLat, QStringLiteral("3"), startDate, startTime, endDate, endTime);
}

// The lines as the text area shows them: "\r\n" inside a line breaks it.
inline QString ShownText(const QStringList& lines) {
  QString s;
  for (QString l : lines) {
    l.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s += l + u'\n';
  }
  return s;
}

// Compares with golden/<name> (UTF-8, LF).  With NOCTURNIA_UPDATE_GOLDEN set
// the file is written instead; the goldens were checked column by column by
// hand when they were made.
inline void ExpectGolden(const QString& name, const QString& text) {
  const QString path = QStringLiteral(NOCTURNIA_GOLDEN_DIR "/") + name;
  if (qEnvironmentVariableIsSet("NOCTURNIA_UPDATE_GOLDEN")) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    return;
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  const QString expected = QString::fromUtf8(f.readAll());
  const QStringList e = expected.split(u'\n');
  const QStringList a = text.split(u'\n');
  for (qsizetype i = 0; i < std::min(e.size(), a.size()); ++i) ASSERT_EQ(e[i], a[i]) << name.toStdString() << " line " << i + 1;
  EXPECT_EQ(e.size(), a.size()) << name.toStdString();
}
