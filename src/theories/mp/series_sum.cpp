#include "theories/mp/series_sum.h"

#include <cmath>
#include <type_traits>

#include "theories/mp/pert.h"

namespace {

// Cosine and sine of each perturber's mean anomaly, formed at first use:
// the series of a body share them.
struct TAnomalyTable {
  const double* m;
  double c[10], s[10];
  bool done[10] = {};
  void Get(int i, double& cosm, double& sinm) {
    if (!done[i]) {
      c[i] = std::cos(m[i]);
      s[i] = std::sin(m[i]);
      done[i] = true;
    }
    cosm = c[i];
    sinm = s[i];
  }
};

template <class TAccumulator>
TSeriesSum SumSeries(const TMpBodySeries& body, double T, double M, const double* m) {
  TSeriesSum sum;
  const double cosM = std::cos(M), sinM = std::sin(M);
  TAnomalyTable table{m, {}, {}};
  for (int k = 0; k < body.count; ++k) {
    const TMpSeries& s = body.series[k];
    TAccumulator acc;
    double cosm1 = 1, sinm1 = 0;
    table.Get(s.perturber, cosm1, sinm1);
    if constexpr (std::is_same_v<TAccumulator, Pert>) {
      acc.InitCS(T, cosM, sinM, s.I_min, s.I_max, cosm1, sinm1, s.i1_min, s.i1_max);
    } else {
      // cos 0 = 1 and sin 0 = 0 exactly: no call for the series without a phase.
      const double phi = s.phaseMultiple * m[s.phaseAnomaly];
      const double cosPhi = phi == 0 ? 1.0 : std::cos(phi), sinPhi = phi == 0 ? 0.0 : std::sin(phi);
      acc.InitCS(T, cosM, sinM, s.I_min, s.I_max, cosm1, sinm1, s.i1_min, s.i1_max, cosPhi, sinPhi);
    }
    for (int j = 0; j < s.count; ++j) {
      const TMpTerm& t = s.terms[j];
      acc.Term(t.I, t.i1, t.iT, t.dlc, t.dls, t.drc, t.drs, t.dbc, t.dbs);
    }
    sum.dl += acc.dl;
    sum.dr += acc.dr;
    sum.db += acc.db;
  }
  return sum;
}

}  // namespace

TSeriesSum SumSunSeries(const TMpBodySeries& body, double T, double M, const double* m) {
  return SumSeries<Pert>(body, T, M, m);
}

TSeriesSum SumPlanetSeries(const TMpBodySeries& body, double T, double M, const double* m) {
  return SumSeries<Pert2>(body, T, M, m);
}
