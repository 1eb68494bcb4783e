/*
 * Keeps the terms of a series as parallel arrays cut into groups, and sums them for one moment t.
 * Add must run in file order, since a group is a contiguous index range that grows only at the end
 * of the arrays. AccumulateVsop87 hands the ranges to the kernels in batches of 64, multiplies
 * each group's sum by its power of t and adds the result to S and low. The report functions set
 * ErrorText and call AskQuitOnError; if the text is still set after a failed sum, the summation
 * ends early.
 */
#include "theories/vsop87/vsop87_series.h"

#include <algorithm>
#include <cmath>

#include "theories/coefficient_files/exact_sums.h"
#include "theories/coefficient_files/series_kernels.h"

void TVsop87Series::Add(int coordinate, int power, double a, double b, double c) {
  const auto index = static_cast<std::uint32_t>(A.size());
  // Only the last group is compared, so a pair that returns after another one opens a second
  // group; both still add into the same S entry.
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
  // The groups' sums, a batch of groups in one call of the kernel.
  constexpr std::size_t kBatch = 64;
  TTermSpan spans[kBatch];
  double sums[kBatch], rateSums[kBatch];
  for (std::size_t first = 0; first < series.Groups.size(); first += kBatch) {
    const std::size_t count = std::min(kBatch, series.Groups.size() - first);
    for (std::size_t k = 0; k < count; ++k)
      spans[k] = TTermSpan{series.Groups[first + k].First, series.Groups[first + k].Count};
    // Without rates only the cosines are summed.
    if (withRates) {
      SumCosSinSpans(series.A.data(), series.AC.data(), series.B.data(), series.C.data(), t, spans, count, bound,
                     sums, rateSums);
    } else {
      SumCosSpans(series.A.data(), series.B.data(), series.C.data(), t, spans, count, bound, sums);
    }
    for (std::size_t k = 0; k < count; ++k) {
      const TVsop87Group& g = series.Groups[first + k];
      const double sc = g.Constant + sums[k];
      const double ss = withRates ? rateSums[k] : 0.0;
      const int i = g.Coordinate;
      const int alpha = g.Power;
      const double value = sc * tp[alpha];
      // Product rule on t^alpha * sum A cos(B + C t), where ss is the sum of A*C sin(B + C t).
      // With alpha = 2 and t = 0.5 the rate is 1.0 * sc - 0.25 * ss, per thousand years. The inner
      // test keeps alpha = 0 from reading tp[-1].
      const double rate = withRates ? alpha * (alpha > 0 ? tp[alpha - 1] : 0.0) * sc - tp[alpha] * ss : 0.0;
      if (!std::isfinite(value) || !std::isfinite(rate)) {
        // Nothing of this group has reached S yet, so skipping it leaves the other groups' sums
        // intact.
        ReportVsop87Term(i, alpha);
        if (!ErrorText.empty()) return false;
        continue;
      }
      AddProduct(S[i], low[i], sc, tp[alpha]);
      if (withRates) S[i + 3] += rate;
    }
  }
  return true;
}
