#include "theories/pluto95/pluto95.h"

#include <cmath>

#include "core/frames.h"
#include "theories/pluto95/pluto95_table.h"

namespace {

constexpr double kEpoch = 2341972.5;           // JD of 1700 January 1, 0h
constexpr double kSpan = 146120.0;             // days
constexpr double kTwoOverSpan = 1.368738023542294e-05;  // 2 / kSpan
constexpr double kScale = 1.0e10;              // coefficients in 1e-10 au

}  // namespace

TVector3 Pluto95Compute(double jd, bool toEcliptic, double& equinoxJd) {
  const double x = 2.0 * (jd - kEpoch) / kSpan - 1.0;
  const double tau = x * kSpan / 2.0;
  double pos[3], vel[3];
  for (int k = 0; k < 3; ++k) {
    const std::int64_t* a = kPluto95Secular[k];
    double w = 1.0, p = 0.0;
    for (int i = 0; i < 4; ++i) {
      p += static_cast<double>(a[i]) * w;
      w *= x;
    }
    pos[k] = p;
    vel[k] = (static_cast<double>(1 * a[1]) + static_cast<double>(2 * a[2]) * x +
              static_cast<double>(3 * a[3]) * x * x) *
             kTwoOverSpan;
  }
  int row = 0;
  double xm = 1.0, xm1 = 0.0;  // x^m and x^(m-1)
  for (int m = 0; m < 3; ++m) {
    double v[3] = {0, 0, 0};
    for (int n = 0; n < kPluto95BlockSize[m]; ++n, ++row) {
      const TPluto95Row& r = kPluto95Rows[row];
      const double arg = r.Frequency * tau;
      const double c = std::cos(arg), s = std::sin(arg);
      for (int k = 0; k < 3; ++k) {
        const double cc = static_cast<double>(r.Coeff[2 * k]);
        const double sc = static_cast<double>(r.Coeff[2 * k + 1]);
        v[k] += cc * c + sc * s;
        vel[k] += (sc * c - cc * s) * r.Frequency * xm;
        if (m > 0) vel[k] += (cc * c + sc * s) * m * kTwoOverSpan * xm1;
      }
    }
    for (int k = 0; k < 3; ++k) pos[k] += v[k] * xm;
    xm1 = xm;
    xm *= x;
  }
  TVector3 result = VecFromCartesian(pos[0] / kScale, pos[1] / kScale, pos[2] / kScale);
  if (toEcliptic) {
    result = MatVec(EquToEclMatrix(0.0), result);
  } else {
    result.vx = vel[0] / kScale;
    result.vy = vel[1] / kScale;
    result.vz = vel[2] / kScale;
  }
  equinoxJd = 2451545.0;
  return result;
}
