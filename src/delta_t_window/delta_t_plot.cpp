#include "delta_t_window/delta_t_plot.h"

#include <algorithm>
#include <cmath>

#include "common/text_numbers.h"

namespace {

// A table field: blanks around it dropped, "," or "." for the fraction.
bool ReadField(const QString& text, double* value) {
  QString t = text.trimmed();
  t.replace(u',', u'.');
  if (t.isEmpty()) return false;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

}  // namespace

TDeltaTRows ReadDeltaTRows(const QStringList& lines) {
  TDeltaTRows rows;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    if (line.trimmed().isEmpty()) continue;
    double year = 0, seconds = 0;
    if (ReadField(line.left(6), &year) && ReadField(line.mid(7, 8), &seconds)) {
      rows.years.push_back(year);
      rows.seconds.push_back(seconds);
    } else {
      if (rows.badLines == 0) rows.firstBadLine = static_cast<int>(i + 1);
      ++rows.badLines;
    }
  }
  return rows;
}

std::vector<double> FitPolynomial(const std::vector<double>& x, const std::vector<double>& y, int degree) {
  const size_t m = std::min(x.size(), y.size());
  if (m == 0) return {};
  degree = std::clamp(degree, 0, static_cast<int>(m) - 1);
  const size_t n = static_cast<size_t>(degree) + 1;

  // t = (x − c)/s lies in [−1, 1].
  const auto [lo, hi] = std::minmax_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(m));
  const long double c = (static_cast<long double>(*lo) + *hi) / 2;
  const long double s = *hi > *lo ? (static_cast<long double>(*hi) - *lo) / 2 : 1.0L;

  // Householder QR of the Vandermonde matrix in t, column-major.
  std::vector<long double> a(m * n), b(m);
  for (size_t i = 0; i < m; ++i) {
    const long double t = (x[i] - c) / s;
    long double p = 1;
    for (size_t j = 0; j < n; ++j) {
      a[j * m + i] = p;
      p *= t;
    }
    b[i] = y[i];
  }
  std::vector<long double> d(n, 0);  // R's diagonal
  for (size_t k = 0; k < n; ++k) {
    long double norm = 0;
    for (size_t i = k; i < m; ++i) norm += a[k * m + i] * a[k * m + i];
    norm = std::sqrt(norm);
    if (norm == 0) continue;  // a dependent column: its coefficient stays 0
    const long double alpha = a[k * m + k] > 0 ? -norm : norm;
    a[k * m + k] -= alpha;  // v = column − alpha·e_k
    long double vv = 0;
    for (size_t i = k; i < m; ++i) vv += a[k * m + i] * a[k * m + i];
    d[k] = alpha;
    if (vv == 0) continue;
    for (size_t j = k + 1; j < n; ++j) {
      long double dot = 0;
      for (size_t i = k; i < m; ++i) dot += a[k * m + i] * a[j * m + i];
      const long double f = 2 * dot / vv;
      for (size_t i = k; i < m; ++i) a[j * m + i] -= f * a[k * m + i];
    }
    long double dot = 0;
    for (size_t i = k; i < m; ++i) dot += a[k * m + i] * b[i];
    const long double f = 2 * dot / vv;
    for (size_t i = k; i < m; ++i) b[i] -= f * a[k * m + i];
  }
  std::vector<long double> q(n, 0);  // coefficients in t
  for (size_t k = n; k-- > 0;) {
    if (d[k] == 0) continue;
    long double sum = b[k];
    for (size_t j = k + 1; j < n; ++j) sum -= a[j * m + k] * q[j];
    q[k] = sum / d[k];
  }

  // Back to powers of x: t^j = ((x − c)/s)^j expanded by the binomial theorem.
  std::vector<long double> coef(n, 0);
  for (size_t j = 0; j < n; ++j) {
    const long double scaled = q[j] / std::pow(s, static_cast<long double>(j));
    long double binom = 1;  // C(j, k)
    for (size_t k = 0; k <= j; ++k) {
      coef[k] += scaled * binom * std::pow(-c, static_cast<long double>(j - k));
      binom = binom * static_cast<long double>(j - k) / static_cast<long double>(k + 1);
    }
  }
  return {coef.begin(), coef.end()};
}

double PolynomialAt(const std::vector<double>& coef, double x) {
  long double sum = 0;
  for (size_t j = coef.size(); j-- > 0;) sum = sum * x + coef[j];
  return static_cast<double>(sum);
}

QString PolynomialFormula(const std::vector<double>& coef) {
  if (coef.empty()) return QStringLiteral("y = 0");
  QString text = QStringLiteral("y = ");
  for (size_t j = 0; j < coef.size(); ++j) {
    if (j == 0 && coef[0] < 0) text += QStringLiteral("– ");
    text += FloatToText(std::fabs(coef[j]));
    if (j > 0) text += QStringLiteral("·x");
    if (j > 1) text += QString::number(j);
    if (j + 1 < coef.size()) text += coef[j + 1] >= 0 ? QStringLiteral(" + ") : QStringLiteral(" – ");
  }
  return text;
}

QStringList FormulaLines(const QString& formula, int width, const std::function<int(const QString&)>& textWidth) {
  // The terms, each with the sign before it.
  QStringList terms;
  qsizetype start = 0;
  for (qsizetype i = 1; i + 2 < formula.size(); ++i) {
    if (formula[i] == u' ' && (formula[i + 1] == u'+' || formula[i + 1] == u'–') && formula[i + 2] == u' ') {
      terms << formula.mid(start, i - start);
      start = i + 1;
    }
  }
  terms << formula.mid(start);
  QStringList lines;
  QString line;
  for (const QString& term : terms) {
    const QString joined = line.isEmpty() ? term : line + u' ' + term;
    if (!line.isEmpty() && textWidth(joined) > width) {
      lines << line;
      line = term;
    } else {
      line = joined;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

bool FitDeltaTView(const TDeltaTRows& rows, int w, int h, TDeltaTView& view) {
  if (rows.years.empty()) return false;
  view.Year1 = rows.years.front();
  view.Year2 = rows.years.back();
  const double span = view.Year2 - view.Year1;
  double vmin = 0, vmax = 0;
  for (double v : rows.seconds) {
    vmin = std::min(vmin, v);
    vmax = std::max(vmax, v);
  }
  if (span != 0) {
    view.Sx = (w / 2.0) / span * 100.0;
    view.X0 = std::nearbyint(w / 4.0 + (w / 2.0) * (2000.0 - view.Year1) / span);
  } else {
    view.Sx = w / 10.0;
    view.X0 = w / 2;
  }
  if (vmax != vmin) {
    view.Sy = (h / 2.0) / (vmax - vmin) * 20.0;
    view.Y0 = std::nearbyint(3.0 * h / 4.0 + (h / 2.0) * vmin / (vmax - vmin));
  } else {
    view.Sy = h / 10.0;
    view.Y0 = h / 2;
  }
  view.Sx = std::clamp(std::fabs(view.Sx), kMinScale, kMaxScale);
  view.Sy = std::clamp(std::fabs(view.Sy), kMinScale, kMaxScale);
  MoveDeltaTView(view, view.X0, view.Y0);
  view.fitted = true;
  return true;
}

void ZoomDeltaTView(TDeltaTView& view, double factor) {
  view.Sx = std::clamp(view.Sx * factor, kMinScale, kMaxScale);
  view.Sy = std::clamp(view.Sy * factor, kMinScale, kMaxScale);
}

void MoveDeltaTView(TDeltaTView& view, double x0, double y0) {
  view.X0 = std::clamp(x0, -1e7, 1e7);
  view.Y0 = std::clamp(y0, -1e7, 1e7);
}

long long NiceStep(double pixelsPerUnit, double minGap) {
  if (!(pixelsPerUnit > 0)) return 1;
  long long decade = 1;
  for (int guard = 0; guard < 18; ++guard, decade *= 10)
    for (long long mult : {1LL, 2LL, 5LL})
      if (static_cast<double>(mult * decade) * pixelsPerUnit >= minGap) return mult * decade;
  return decade;
}

TAxisTicks AxisTicks(double origin, double pixelsPerUnit, double from, double to, double minTickGap,
                     double minLabelGap, int maxTicks) {
  TAxisTicks t;
  if (!(pixelsPerUnit > 0) || maxTicks <= 0) {
    t.first = 1;
    t.last = 0;
    return t;
  }
  if (from > to) std::swap(from, to);
  t.tickStep = NiceStep(pixelsPerUnit, minTickGap);
  const double visibleUnits = (to - from) / pixelsPerUnit;
  while (visibleUnits / static_cast<double>(t.tickStep) > maxTicks) t.tickStep *= 10;
  t.labelStep = std::max(t.tickStep, NiceStep(pixelsPerUnit, minLabelGap));
  // Labels must fall on ticks: a multiple of the tick step.
  if (t.labelStep % t.tickStep != 0) t.labelStep = (t.labelStep / t.tickStep + 1) * t.tickStep;
  const double u0 = (from - origin) / pixelsPerUnit, u1 = (to - origin) / pixelsPerUnit;
  const double step = static_cast<double>(t.tickStep);
  t.first = static_cast<long long>(std::ceil(u0 / step)) * t.tickStep;
  t.last = static_cast<long long>(std::floor(u1 / step)) * t.tickStep;
  return t;
}
