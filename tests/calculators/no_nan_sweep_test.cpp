// No calculator ever writes a number that is not one: every calculator's
// inputs are swept over huge, tiny, negative and zero values, and every text
// the windows and nocturnia-cli calc write from the solvers (results and
// messages alike) is checked for "nan", "inf" and the text formats' own
// stand-in for a value that is not finite.
#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "calculators/coordinate_conversion.h"
#include "calculators/culmination_altitude.h"
#include "calculators/geocentric_coordinates.h"
#include "calculators/julian_days.h"
#include "calculators/kepler_first_law.h"
#include "calculators/kepler_second_law.h"
#include "calculators/kepler_third_law.h"
#include "calculators/magnitudes.h"
#include "calculators/refraction_calculator.h"
#include "calculators/synodic_period.h"
#include "calculators/value_texts.h"
#include "common/text_angles.h"
#include "common/text_numbers.h"

namespace {

// Feeds awkward doubles, mostly in pairs, to each solver and passes the text made from its answer,
// or its refusal, to a shared collector. The collector counts texts and keeps the offending ones,
// and each sweep fails at its end if there are any, so one run shows several bad inputs together.
// The first test instead hands NaN and the infinities straight to the text formats, below the
// solvers' own range checks.
constexpr double kHuge = std::numeric_limits<double>::max();
// The extremes are chosen for what arithmetic does to them: dividing by -0.0 gives minus infinity,
// 1 / 5e-324 overflows, and so does doubling kHuge. The 18 values make 324 pairs.
const double kValues[] = {0,     -0.0,    5e-324, 1e-308, -1e-308, 1e-30, 0.5,  1,    2,
                          -1,    -0.5,    90,     1e10,   1e300,   1e308, -1e308, kHuge, -kHuge};

// What no text may hold.
bool Bad(const QString& text) {
  const QString t = text.toLower();
  return t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf")) || t.contains(kNotANumberText);
}

struct TSweep {
  long long texts = 0;
  QStringList bad;
  void Check(const QString& what, const QString& text) {
    ++texts;
    // Ten examples are enough to trace a fault; the cap keeps a broken solver from flooding the
    // report, and a single entry already fails the test.
    if (Bad(text) && bad.size() < 10) bad << what + QStringLiteral(": ") + text;
  }
  // The lines are joined first, so a whole list counts as one text.
  void Check(const QString& what, const QStringList& lines) { Check(what, lines.join(u'\n')); }
};

// Seventeen significant digits identify a double exactly, so a reported input can be typed back in
// unchanged.
QString N(double x) { return QString::number(x, 'g', 17); }

TEST(NoNanSweep, TextFormatsNeverWriteNanOrInf) {
  for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), kHuge, -kHuge}) {
    for (const QString& t :
         {FloatToText(x), FormatAngle(x, true, HourSigns(), 2, u' ', 1, 12), FormatAngle(x, false, DegreeSigns(), 2, u'0', 2, 180),
          FormatAngle(x, true, QStringLiteral("°'"), 1, u' ', 1, 180), FormatAngle(x, true, QStringLiteral("°"), 3, u' ', 3, 180),
          NumberText25(x), ValueLine(QStringLiteral("h "), kDegreeMark, x)}) {
      const QString l = t.toLower();
      EXPECT_FALSE(l.contains(QStringLiteral("nan")) || l.contains(QStringLiteral("inf"))) << t.toStdString();
    }
  }
  EXPECT_EQ(FloatToText(std::numeric_limits<double>::quiet_NaN()), kNotANumberText);
}

TEST(NoNanSweep, SmallCalculators) {
  TSweep s;
  for (double a : kValues)
    for (double b : kValues) {
      const QString w = N(a) + QStringLiteral(", ") + N(b);
      // Refraction: temperature a, pressure b in either unit, and b taken as
      // the altitude at the default air.
      for (bool mm : {true, false}) {
        TRefractionInput in;
        in.Temperature = a;
        in.PressureInMm = mm;
        (mm ? in.PressureMm : in.PressureHpa) = b;
        const TRefractionResult r = SolveRefraction(in);
        s.Check(QStringLiteral("refraction ") + w, RefractionText(r, true, true));
        TRefractionInput alt;
        // The product is formed before the division, so 1e308 and kHuge overflow and reach the
        // solver as an infinite altitude; 90 becomes π/2.
        alt.Altitude = b * std::numbers::pi / 180;
        alt.Temperature = a;
        s.Check(QStringLiteral("refraction altitude ") + w, RefractionText(SolveRefraction(alt), true, true));
      }
      for (int c = 0; c < 2; ++c)
        for (int t = 0; t < 3; ++t)
          s.Check(QStringLiteral("synodic ") + w,
                  SynodicResultText(TSynodicTarget(t),
                                    SolveSynodicPeriod(TSynodicConfiguration(c), TSynodicTarget(t), a, b)));
      for (int c = 0; c < 3; ++c)
        for (bool px : {false, true})
          for (int u = 0; u < 4; ++u) {
            const TMagnitudeResult r = SolveMagnitude(TMagnitudeChoice(c), px, TDistanceUnit(u), a, b);
            s.Check(QStringLiteral("magnitude ") + w, r.Ok ? FloatToText(r.Value) : r.Error);
          }
      for (int c = 0; c < 2; ++c)
        for (int t = 0; t < 3; ++t)
          s.Check(QStringLiteral("culmination ") + w,
                  CulminationText(TCulminationTarget(t), SolveCulmination(TCulminationKind(c), TCulminationTarget(t), a, b)));
      // Julian days: a text only inside the calendar's range.
      for (double jd : {a, b, a + b}) {
        // The calendar text is asked for only when the fault is empty; otherwise the fault message
        // itself is the text checked.
        const QString f = JulianDayFault(QStringLiteral("Юлианская дата"), jd);
        s.Check(QStringLiteral("julian ") + N(jd), f.isEmpty() ? CalendarTextOfMjd(jd - kMjdOffset) : f);
      }
      // Converting a double beyond the 64-bit range is undefined, so the value is clamped to ±1e18
      // first, which still lies far outside the calendar.
      const auto year = static_cast<std::int64_t>(std::clamp(a, -1e18, 1e18));
      const QString f = CalendarDateFault(year, 1, 1, b);
      // The narrowing to int happens only in the branch where the year has passed
      // CalendarDateFault.
      s.Check(QStringLiteral("julian date ") + w,
              f.isEmpty() ? JulianDaysText(MjdOfCalendarHours(static_cast<int>(year), 1, 1, b)) : f);
    }
  EXPECT_TRUE(s.bad.isEmpty()) << s.bad.join(u'\n').toStdString();
  // Guards against a sweep that passes because its loops ran empty. Each pair gives 4 + 6 + 24 + 6
  // + 3 + 1 = 44 texts, so 324 pairs give 14256.
  EXPECT_GT(s.texts, 10000);
}

TEST(NoNanSweep, KeplerPanels) {
  TSweep s;
  for (double a : kValues)
    for (double b : kValues) {
      const QString w = N(a) + QStringLiteral(", ") + N(b);
      for (int i = 0; i < flCount; ++i)
        for (int j = i + 1; j < flCount; ++j) {
          TFirstLawInput in;
          in.Ticked[i] = in.Ticked[j] = true;
          in.Value[i] = a;
          in.Value[j] = b;
          s.Check(QStringLiteral("kepler1 ") + w, SolutionText(SolveFirstLaw(in)));
        }
      for (int i = 0; i < slCount; ++i)
        for (int j = i + 1; j < slCount; ++j)
          for (int k = -1; k < slCount; ++k) {
            // A third quantity equal to i or j would overwrite a or b with 0.7. At k = -1 just the
            // pair is ticked.
            if (k == i || k == j) continue;
            TSecondLawInput in;
            in.Ticked[i] = in.Ticked[j] = true;
            in.Value[i] = a;
            in.Value[j] = b;
            if (k >= 0) {
              in.Ticked[k] = true;
              in.Value[k] = 0.7;
            }
            s.Check(QStringLiteral("kepler2 ") + w, SolutionText(SolveSecondLaw(in)));
          }
      for (int open = 0; open < tlCount; ++open)
        for (int odd = 0; odd < tlCount; ++odd)
          for (int option = 0; option < 4; ++option) {
            TThirdLawInput in;
            for (int q = 0; q < tlCount; ++q) {
              in.Ticked[q] = q != open;
              // One quantity gets a and the others b. When odd equals open, a lands in the
              // unticked field and the ticked ones all hold b.
              in.Value[q] = q == odd ? a : b;
            }
            // Option 0 leaves the three flags off, and the others set one each, so no two are ever
            // on together.
            in.SameAsSun = option == 1;
            in.SameAsPlanet = option == 2;
            in.Earth = option == 3;
            s.Check(QStringLiteral("kepler3 ") + w, SolutionText(SolveThirdLaw(in)));
          }
    }
  EXPECT_TRUE(s.bad.isEmpty()) << s.bad.join(u'\n').toStdString();
}

TEST(NoNanSweep, CoordinateCalculators) {
  TSweep s;
  // Ordinary, far and absurd days, then both edges of the calendar; the last is 0.001 day, or 86.4
  // seconds, before its end.
  const double jds[] = {2451545, 0, -1e6, 5e6, 1e100, -1e308, CalendarFirstJd(), CalendarEndJd() - 1e-3};
  for (double jd : jds)
    for (double v : kValues)
      for (int c = 0; c < 3; ++c) {
        const QString w = N(jd) + QStringLiteral(", ") + N(v);
        TGeocentricInput in;
        in.Jd = jd;
        double e[3] = {0, 0, 1}, o[3] = {1, 0.5, -0.2};
        e[c] = v;
        // The object takes -v on the axis after the Earth's: for c = 2, v is the Earth's third
        // component and -v the object's first.
        o[(c + 1) % 3] = -v;
        in.Earth = VecFromCartesian(e[0], e[1], e[2]);
        in.Object = VecFromCartesian(o[0], o[1], o[2]);
        in.Longitude = c == 0 ? v : 0.3;
        in.Latitude = c == 1 ? v : 0.9;
        for (bool equ : {false, true}) {
          in.Equatorial = equ;
          // One string carries whichever comes out: the input fault, the solver's error or the two
          // records. The solver runs only on input without a fault.
          QString f = GeocentricInputFault(in);
          if (f.isEmpty()) {
            const TGeocentricResult r = ComputeGeocentric(in);
            f = r.Error.isEmpty() ? RecordText(r.Geocentric, false) + RecordText(r.Horizontal, false) : r.Error;
          }
          s.Check(QStringLiteral("geocentric ") + w, f);
        }
        // Polar input: the angle typed, the radius v.
        if (PolarVectorFault(QStringLiteral("v"), 30, v).isEmpty())
          s.Check(QStringLiteral("polar ") + w, RecordText(VecFromPolar(TSpherical{v, 0.5, v}), false));
        TStoredVector sv;
        sv.V = in.Object;
        const double year = c == 2 ? v : 2000;
        // The first fault found becomes the text and skips the conversions; otherwise g gathers
        // the results of all four target frames.
        QString g = JulianDayFault(QStringLiteral("Юлианская дата"), jd);
        if (g.isEmpty()) g = EpochYearFault(year);
        if (g.isEmpty())
          for (bool geo : {false, true})
            for (bool equ : {false, true}) {
              const TStoredVector r = ConvertStoredVector(sv, geo, equ, EpochOfYear(year), (jd - 2451545) / 36525);
              // A result that overflowed is accepted as a refusal, so only vectors with finite
              // components are turned into text.
              g += FiniteVector(r.V) ? FrameLine(r.Geocentric, r.Equatorial, r.Epoch) + RecordText(r.V, false)
                                     : QStringLiteral("refused");
            }
        s.Check(QStringLiteral("convert ") + w, g);
      }
  EXPECT_TRUE(s.bad.isEmpty()) << s.bad.join(u'\n').toStdString();
}

}  // namespace
