#include "theories/vsop87/vsop87_series.h"

#include <cmath>

#include "theories/coefficient_files/exact_sums.h"
#include "theories/coefficient_files/series_kernels.h"

void TVsop87Series::Add(int coordinate, int power, double a, double b, double c) {
  const auto index = static_cast<std::uint32_t>(A.size());
  if (Groups.empty() || Groups.back().Coordinate != coordinate || Groups.back().Power != power) {
    TVsop87Group g;
    g.Coordinate = static_cast<std::uint8_t>(coordinate);
    g.Power = static_cast<std::uint8_t>(power);
    g.First = index;
    Groups.push_back(g);
  }
  if (b == 0 && c == 0) {
    Groups.back().Constant += a;
    ++Groups.back().ConstantTerms;
    return;
  }
  ++Groups.back().Count;
  A.push_back(a);
  B.push_back(b);
  C.push_back(c);
  AC.push_back(a * c);
  MaxAbsB = std::fmax(MaxAbsB, std::fabs(b));
  MaxAbsC = std::fmax(MaxAbsC, std::fabs(c));
}

void TVsop87Series::Clear() {
  Groups = {};
  A = {};
  B = {};
  C = {};
  AC = {};
  MaxAbsB = MaxAbsC = 0;
}

std::size_t TVsop87Series::Terms() const {
  std::size_t n = A.size();
  for (const TVsop87Group& g : Groups) n += g.ConstantTerms;
  return n;
}

std::size_t TVsop87Series::Bytes() const {
  return sizeof(*this) + Groups.capacity() * sizeof(TVsop87Group) +
         (A.capacity() + B.capacity() + C.capacity() + AC.capacity()) * sizeof(double);
}

void ReportVsop87Truncated(const std::string& path) {
  ErrorText = "Неожиданный конец файла:\r\n" + path;
  AskQuitOnError();
}

void ReportVsop87NoSeries(const std::string& path) {
  ErrorText = "В файле нет рядов теории:\r\n" + path;
  AskQuitOnError();
}

void ReportVsop87Term(int coordinate, int power) {
  ErrorText = "procedure Abc:\r\nic = " + std::to_string(coordinate) + "\r\nit = " + std::to_string(power);
  AskQuitOnError();
}

bool AccumulateVsop87(const TVsop87Series& series, double t, bool withRates, double S[10], double low[10]) {
  double tp[10];
  tp[0] = 1.0;
  for (int k = 1; k < 10; ++k) tp[k] = tp[k - 1] * t;
  // Arguments beyond the reach of the fast reduction (far outside the
  // theory's span) take the library functions.
  const TPhaseBound bound{series.MaxAbsB, series.MaxAbsC};
  for (const TVsop87Group& g : series.Groups) {
    double sc = 0, ss = 0;
    const double* a = series.A.data() + g.First;
    const double* b = series.B.data() + g.First;
    const double* c = series.C.data() + g.First;
    // Without rates only the cosines are summed.
    if (withRates) {
      SumCosSin(a, series.AC.data() + g.First, b, c, t, g.Count, bound, sc, ss);
    } else {
      sc = SumCos(a, b, c, t, g.Count, bound);
    }
    sc = g.Constant + sc;
    const int i = g.Coordinate;
    const int alpha = g.Power;
    const double value = sc * tp[alpha];
    const double rate = withRates ? alpha * (alpha > 0 ? tp[alpha - 1] : 0.0) * sc - tp[alpha] * ss : 0.0;
    if (!std::isfinite(value) || !std::isfinite(rate)) {
      ReportVsop87Term(i, alpha);
      if (!ErrorText.empty()) return false;
      continue;
    }
    AddProduct(S[i], low[i], sc, tp[alpha]);
    if (withRates) S[i + 3] += rate;
  }
  return true;
}
