#include "theories/vsop87/vsop87_series.h"

#include <cmath>

#include "theories/fileio/fast_sincos.h"
#include "theories/fileio/series_kernels.h"

void TVsop87Series::Add(int coordinate, int power, double a, double b, double c) {
  const auto index = static_cast<std::uint32_t>(A.size());
  if (Groups.empty() || Groups.back().Coordinate != coordinate || Groups.back().Power != power) {
    TVsop87Group g;
    g.Coordinate = static_cast<std::uint8_t>(coordinate);
    g.Power = static_cast<std::uint8_t>(power);
    g.First = index;
    Groups.push_back(g);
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

namespace {

// Sum of A cos(B + C t) and of A C sin(B + C t) over n terms.  The sines and
// cosines of a block are formed first (a loop the compiler vectorises), then
// added in term order.
void SumGroup(const double* a, const double* b, const double* c, const double* ac, std::size_t n,
              double t, bool exact, double& sumCos, double& sumSin) {
  constexpr std::size_t kBlock = 128;
  double sn[kBlock], cs[kBlock];
  double pc[4] = {0, 0, 0, 0}, ps[4] = {0, 0, 0, 0};
  for (std::size_t start = 0; start < n; start += kBlock) {
    const std::size_t m = n - start < kBlock ? n - start : kBlock;
    if (exact) {
      SinCosOfLinearExact(b + start, c + start, t, m, sn, cs);
    } else {
      SinCosOfLinear(b + start, c + start, t, m, sn, cs);
    }
    const double* aa = a + start;
    const double* aacc = ac + start;
    // Four interleaved partial sums keep the adder busy; the order is fixed,
    // so both modes give the same bits.
    std::size_t k = 0;
    for (; k + 4 <= m; k += 4) {
      for (int u = 0; u < 4; ++u) {
        pc[u] += aa[k + u] * cs[k + u];
        ps[u] += aacc[k + u] * sn[k + u];
      }
    }
    for (; k < m; ++k) {
      pc[0] += aa[k] * cs[k];
      ps[0] += aacc[k] * sn[k];
    }
  }
  sumCos = (pc[0] + pc[1]) + (pc[2] + pc[3]);
  sumSin = (ps[0] + ps[1]) + (ps[2] + ps[3]);
}

}  // namespace

bool AccumulateVsop87(const TVsop87Series& series, double t, bool withRates, double S[10]) {
  double tp[10];
  tp[0] = 1.0;
  for (int k = 1; k < 10; ++k) tp[k] = tp[k - 1] * t;
  // Arguments beyond the reach of the fast reduction (far outside the
  // theory's span) take the library functions.
  const bool exact = series.MaxAbsB + series.MaxAbsC * std::fabs(t) >= kSinCosLimit;
  for (const TVsop87Group& g : series.Groups) {
    double sc = 0, ss = 0;
    SumGroup(series.A.data() + g.First, series.B.data() + g.First, series.C.data() + g.First,
             series.AC.data() + g.First, g.Count, t, exact, sc, ss);
    const int i = g.Coordinate;
    const int alpha = g.Power;
    const double value = sc * tp[alpha];
    const double rate = withRates ? alpha * (alpha > 0 ? tp[alpha - 1] : 0.0) * sc - tp[alpha] * ss : 0.0;
    if (!std::isfinite(value) || !std::isfinite(rate)) {
      ReportVsop87Term(i, alpha);
      if (!ErrorText.empty()) return false;
      continue;
    }
    S[i] += value;
    if (withRates) S[i + 3] += rate;
  }
  return true;
}
