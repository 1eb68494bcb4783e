#include "theories/mp/sun_position.h"

#include <cmath>
#include <numbers>

#include "core/scalar_math.h"
#include "theories/mp/series_sum.h"

namespace {
constexpr double kPi2 = 2 * std::numbers::pi;

double Turns(double a, double b, double T) { return kPi2 * FracPart(a + b * T); }
}  // namespace

TVector3 SunPosition(double T) {
  double m[10] = {};
  m[2] = Turns(0.1387306, 162.5485917, T);
  m[3] = Turns(0.9931266, 99.9973604, T);
  m[4] = Turns(0.0543250, 53.1666028, T);
  m[5] = Turns(0.0551750, 8.4293972, T);
  m[6] = Turns(0.8816500, 3.3938722, T);
  // Mean elongation, anomaly and argument of latitude of the Moon, for the
  // Earth's motion about the barycentre of the Earth-Moon system.
  const double D = Turns(0.8274, 1236.8531, T);
  const double A = Turns(0.3749, 1325.5524, T);
  const double U = Turns(0.2591, 1342.2278, T);

  TSeriesSum s = SumSunSeries(MpSunSeries, T, m[3], m);
  const double M3 = m[3];
  s.dl += 6.45 * std::sin(D) - 0.42 * std::sin(D - A) + 0.18 * std::sin(D + A) +
          0.17 * std::sin(D - M3) - 0.06 * std::sin(D + M3);
  s.dr += 30.76 * std::cos(D) - 3.06 * std::cos(D - A) + 0.85 * std::cos(D + A) -
          0.58 * std::cos(D + M3) + 0.57 * std::cos(D - M3);
  s.db += 0.576 * std::sin(U);
  // Long-period perturbations by Venus, Jupiter and the Moon.
  s.dl += 6.40 * std::sin(Turns(0.6983, 0.0561, T)) + 1.87 * std::sin(Turns(0.5764, 0.4174, T)) +
          0.27 * std::sin(Turns(0.4189, 0.3306, T)) + 0.20 * std::sin(Turns(0.3581, 2.4814, T));

  const double l = kPi2 * FracPart(0.7859453 + M3 / kPi2 + ((6191.2 + 1.1 * T) * T + s.dl) / 1296.0e3);
  const double b = s.db / 3600 * std::numbers::pi / 180;
  const double r = 1.0001398 - 0.0000007 * T + s.dr * 1.0e-6;
  return VecFromPolar({l, b, r});
}
