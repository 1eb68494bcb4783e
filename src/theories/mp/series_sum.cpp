#include "theories/mp/series_sum.h"

#include <type_traits>

#include "theories/mp/pert.h"

namespace {

template <class TAccumulator>
TSeriesSum SumSeries(const TMpBodySeries& body, double T, double M, const double* m) {
  TSeriesSum sum;
  for (int k = 0; k < body.count; ++k) {
    const TMpSeries& s = body.series[k];
    TAccumulator acc;
    if constexpr (std::is_same_v<TAccumulator, Pert>) {
      acc.Init(T, M, s.I_min, s.I_max, m[s.perturber], s.i1_min, s.i1_max);
    } else {
      const double phi = s.phaseMultiple * m[s.phaseAnomaly];
      acc.Init(T, M, s.I_min, s.I_max, m[s.perturber], s.i1_min, s.i1_max, phi);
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
