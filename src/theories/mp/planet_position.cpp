#include "theories/mp/planet_position.h"

#include <cmath>
#include <numbers>

#include "core/scalar_math.h"
#include "core/precession.h"
#include "theories/mp/series_sum.h"
#include "theories/mp/sun_position.h"

namespace {
constexpr double kPi2 = 2 * std::numbers::pi;
constexpr double kRad = std::numbers::pi / 180;

double Turns(double a, double b, double T) { return kPi2 * FracPart(a + b * T); }

// Final constants of one planet: mean longitude L0 (revolutions) with its
// secular terms p, q (arcseconds), latitude b0, b1, b2 (arcseconds), radius
// r0, r1, r2 (au) and the unit of the radius perturbations (au).
struct TFinal {
  double L0, p, q;
  double b0, b1, b2;
  double r0, r1, r2;
  double unit;
};

TVector3 Finish(const TFinal& f, double T, double M, const TSeriesSum& s) {
  const double T2 = T * T;
  const double l = kPi2 * FracPart(f.L0 + M / kPi2 + (f.p * T + f.q * T2 + s.dl) / 1296.0e3);
  const double b = (f.b0 + f.b1 * T + f.b2 * T2 + s.db) / 3600 * kRad;
  const double r = f.r0 + f.r1 * T + f.r2 * T2 + s.dr * f.unit;
  return VecFromPolar({l, b, r});
}

}  // namespace

TVector3 MercuryPosition(double T) {
  double m[10] = {};
  m[1] = Turns(0.4855407, 415.2014314, T);
  m[2] = Turns(0.1394222, 162.5490444, T);
  m[3] = Turns(0.9937861, 99.9978139, T);
  m[5] = Turns(0.0558417, 8.4298417, T);
  m[6] = Turns(0.8823333, 3.3943333, T);
  TSeriesSum s = SumPlanetSeries(MpMercurySeries, T, m[1], m);
  s.dl += 2.8 + 3.2 * T;
  return Finish({0.2151379, 5601.7, 1.1, -2522.15, -30.18, 0.04, 0.3952829, 0.0000016, 0, 1e-6}, T,
                m[1], s);
}

TVector3 VenusPosition(double T) {
  double m[10] = {};
  m[1] = Turns(0.4861431, 415.2018375, T);
  m[2] = Turns(0.1400197, 162.5494552, T);
  m[3] = Turns(0.9944153, 99.9982208, T);
  m[4] = Turns(0.0556297, 53.1674631, T);
  m[5] = Turns(0.0567028, 8.4305083, T);
  m[6] = Turns(0.8830539, 3.3947206, T);
  TSeriesSum s = SumPlanetSeries(MpVenusSeries, T, m[2], m);
  s.dl += 2.74 * std::sin(Turns(0.0764, 0.4174, T)) + 0.27 * std::sin(Turns(0.9201, 0.3307, T));
  s.dl += 1.9 + 1.8 * T;
  return Finish({0.3654783, 5071.2, 1.1, -67.70, 0.04, 0.01, 0.7233482, -0.0000002, 0, 1e-6}, T,
                m[2], s);
}

TVector3 MarsPosition(double T) {
  double m[10] = {};
  m[2] = Turns(0.1382208, 162.5482542, T);
  m[3] = Turns(0.9926208, 99.9970236, T);
  m[4] = Turns(0.0538553, 53.1662736, T);
  m[5] = Turns(0.0548944, 8.4290611, T);
  m[6] = Turns(0.8811167, 3.3935250, T);
  TSeriesSum s = SumPlanetSeries(MpMarsSeries, T, m[4], m);
  s.dl += 52.49 * std::sin(Turns(0.1868, 0.0549, T)) + 0.61 * std::sin(Turns(0.9220, 0.3307, T)) +
          0.32 * std::sin(Turns(0.4731, 2.1485, T)) + 0.28 * std::sin(Turns(0.9467, 0.1133, T));
  s.dl += 0.14 + 0.87 * T - 0.11 * T * T;
  return Finish({0.9334591, 6615.5, 1.1, 596.32, -2.92, -0.10, 1.5303352, 0.0000131, 0, 1e-6}, T,
                m[4], s);
}

TVector3 JupiterPosition(double T) {
  double m[10] = {};
  m[5] = Turns(0.0565314, 8.4302963, T);
  m[6] = Turns(0.8829867, 3.3947688, T);
  m[7] = Turns(0.3969537, 1.1902586, T);
  TSeriesSum s = SumPlanetSeries(MpJupiterSeries, T, m[5], m);
  // Great inequality of Jupiter and Saturn.
  const double phi1 = 2 * m[5] - 6 * m[6] + 3 * m[7];
  const double phi2 = 3 * m[5] - 6 * m[6] + 3 * m[7];
  const double c1 = std::cos(phi1), s1 = std::sin(phi1), c2 = std::cos(phi2), s2 = std::sin(phi2);
  s.dl += -0.8 * c1 + 8.5 * s1 + 0.4 * c2 + 0.5 * s2;
  s.dr += -0.1 * c1 - 0.7 * c2 + 0.5 * s2;
  s.db += -0.1 * c2;
  return Finish({0.0388910, 5025.2, 0.8, 227.3, -0.3, 0, 5.208873, 0.000041, 0, 1e-5}, T, m[5], s);
}

TVector3 SaturnPosition(double T) {
  double m[10] = {};
  m[5] = Turns(0.0565314, 8.4302963, T);
  m[6] = Turns(0.8829867, 3.3947688, T);
  m[7] = Turns(0.3969537, 1.1902586, T);
  m[8] = Turns(0.7208473, 0.6068623, T);
  TSeriesSum s = SumPlanetSeries(MpSaturnSeries, T, m[6], m);
  const double phi1 = -2 * m[5] + 5 * m[6] - 3 * m[7];
  const double phi2 = -2 * m[5] + 6 * m[6] - 3 * m[7];
  const double phi3 = -2 * m[5] + 7 * m[6] - 3 * m[7];
  const double c1 = std::cos(phi1), s1 = std::sin(phi1), c2 = std::cos(phi2), s2 = std::sin(phi2);
  const double c3 = std::cos(phi3), s3 = std::sin(phi3);
  s.dl += -0.8 * c1 - 0.1 * s1 + (2.4 - 0.7 * T) * c2 + (27.8 - 0.4 * T) * s2 + 0.1 * c3 + 1.6 * s3;
  s.dr += -0.2 * c1 + 1.8 * s1 + 2.1 * c2 - 0.2 * s2 - 3.6 * c3 + 0.3 * s3;
  s.db += 0.3 * c1 + 0.5 * s1 - 0.2 * c3 + 0.6 * s3;
  return Finish({0.2561136, 5018.6, 1.9, 175.1, -10.2, 0, 9.557584, -0.000186, 0, 1e-5}, T, m[6], s);
}

TVector3 UranusPosition(double T) {
  double m[10] = {};
  m[5] = Turns(0.0564472, 8.4302889, T);
  m[6] = Turns(0.8829611, 3.3947583, T);
  m[7] = Turns(0.3967117, 1.1902849, T);
  m[8] = Turns(0.7216833, 0.6068528, T);
  const TSeriesSum s = SumPlanetSeries(MpUranusSeries, T, m[7], m);
  return Finish({0.4734843, 5082.3, 34.2, -130.61, -0.54, 0.04, 19.211991, -0.000333, -0.000005, 1e-5},
                T, m[7], s);
}

TVector3 NeptunePosition(double T) {
  double m[10] = {};
  m[5] = Turns(0.0563867, 8.4298907, T);
  m[6] = Turns(0.8825086, 3.3957748, T);
  m[7] = Turns(0.3965358, 1.1902851, T);
  m[8] = Turns(0.7214906, 0.6068526, T);
  const TSeriesSum s = SumPlanetSeries(MpNeptuneSeries, T, m[8], m);
  return Finish({0.1254046, 4982.8, -21.3, 54.77, 0.26, 0.06, 30.072984, 0.001234, 0.000003, 1e-5}, T,
                m[8], s);
}

TVector3 PlutoPosition(double T) {
  double m[10] = {};
  m[5] = Turns(0.0565314, 8.4302963, T);
  m[6] = Turns(0.8829867, 3.3947688, T);
  m[9] = Turns(0.0385795, 0.4026667, T);
  TSeriesSum s = SumPlanetSeries(MpPlutoSeries, T, m[9], m);
  const double phi1 = m[5] - m[6];
  const double phi2 = m[5] - m[6] + m[9];
  const double c1 = std::cos(phi1), s1 = std::sin(phi1), c2 = std::cos(phi2), s2 = std::sin(phi2);
  s.dl += -9.11 * c1 + 0.12 * s1 + 5.92 * c2 + 0.25 * s2;
  s.dr += -3.4 * c1 - 3.3 * s1 + 2.3 * c2 - 3.8 * s2;
  s.db += 0.81 * c1 + 0.78 * s1 - 0.67 * c2 - 0.51 * s2;
  const double l = kPi2 * FracPart(0.6232469 + m[9] / kPi2 + s.dl / 1296.0e3);
  const double b = (s.db / 3600 - 3.909434) * kRad;
  const double r = 40.7247248 + s.dr * 1.0e-5;
  // The series refer to the ecliptic and equinox of B1950.
  constexpr double kT1950 = -0.500002108;
  return MatVec(PrecessionMatrixEcl(kT1950, T), VecFromPolar({l, b, r}));
}

TVector3 PlanetPosition(int n, double T) {
  switch (n) {
    case 1: return MercuryPosition(T);
    case 2: return VenusPosition(T);
    case 3: return VecNeg(SunPosition(T));
    case 4: return MarsPosition(T);
    case 5: return JupiterPosition(T);
    case 6: return SaturnPosition(T);
    case 7: return UranusPosition(T);
    case 8: return NeptunePosition(T);
    case 9: return PlutoPosition(T);
    default: return TVector3{};
  }
}
