#include "skymap/sky_projection.h"

#include <algorithm>
#include <numbers>

#include "theories/coefficient_files/series_kernels.h"

#include "core/vector_state.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

}  // namespace

double WrapDegrees(double x, double start) {
  double r = x - 360.0 * std::floor((x - start) / 360.0);
  // The floor can land one turn off when x - start is a hair below a
  // multiple of 360.
  if (r >= start + 360.0) r -= 360.0;
  if (r < start) r += 360.0;
  return r;
}

double FoldLatitude(double h) {
  if (h > 90.0) return 180.0 - h;
  if (h < -90.0) return -h - 180.0;
  return h;
}

TSphereView::TSphereView(double a, double b, double c, double s, int w, int h) : m_a(a), m_s(s) {
  ClearUpperVectorState();  // a batch of projections starts here, often right after painting
  m_h = WrapDegrees(b, -180.0);
  m_oStart = std::fabs(m_h) <= 90.0 ? -90.0 : 90.0;
  m_u = FoldLatitude(m_h);
  const double cw = WrapDegrees(c, -180.0);
  m_cosH = std::cos(m_h * kRad);
  m_sinH = std::sin(m_h * kRad);
  m_cosC = std::cos(cw * kRad);
  m_sinC = std::sin(cw * kRad);
  m_rotated = cw != 0.0;
  m_window = std::fabs(90.0 - std::fabs(m_h));
  m_limitX = w / 2 + s / 55.0;
  m_limitY = h / 2 + s / 55.0;
}

TProjected TSphereView::Project(double lambda, double phi, bool checkBounds) const {
  const double o = WrapDegrees(lambda + 90.0 - m_a, m_oStart);
  const double f = WrapDegrees(phi, -180.0);
  return Place(o, f, std::sin(o * kRad), std::cos(o * kRad), std::sin(f * kRad), std::cos(f * kRad),
               Halfwidth(f), checkBounds);
}

double TSphereView::Halfwidth(double f) const {
  const double af = std::fabs(f);
  if (!(af < m_window)) return 0.0;
  // The part of the small circle of latitude f that lies in front: its
  // half-width in o grows from 0 at the equator of the view towards the
  // whole circle near the visible pole.
  return m_u == 0.0 ? 0.0 : 90.0 * std::pow(af / m_window, 1.0 + af / std::fabs(m_u));
}

TProjected TSphereView::Place(double o, double f, double so, double co, double sf, double cf, double halfwidth,
                              bool checkBounds) const {
  bool visible = m_u - 90.0 < f && f < m_u + 90.0;
  if (std::fabs(f) < m_window) {
    double hw = halfwidth;
    if (f < 0) hw = -hw;
    if (m_h < 0) hw = -hw;
    double lo = -hw, hi = hw + 180.0;
    if (std::fabs(m_h) > 90.0) {
      lo += 180.0;
      hi += 180.0;
    }
    if (o < lo || o > hi) visible = false;
  }
  const double n = m_s * cf * co;
  const double m = m_s * (sf * m_cosH - cf * so * m_sinH);
  // Turning the picture by c: (Q cos P, Q sin P) with P = direction(N, M) - c
  // is the vector (N, M) rotated by -c.
  TProjected p;
  if (m_rotated) {
    p.x = RoundHalfEven(n * m_cosC + m * m_sinC);
    p.y = -RoundHalfEven(m * m_cosC - n * m_sinC);
  } else {
    p.x = RoundHalfEven(n);
    p.y = -RoundHalfEven(m);
  }
  if (checkBounds) visible = visible && std::abs(p.x) <= m_limitX && std::abs(p.y) <= m_limitY;
  p.visible = visible;
  return p;
}

void TSphereView::ProjectBatch(const double* lambda, const double* phi, std::size_t n, bool checkBounds,
                               TProjected* out) const {
  constexpr std::size_t kBlock = 256;
  double o[kBlock], f[kBlock], x[kBlock], so[kBlock], co[kBlock], sf[kBlock], cf[kBlock];
  double lastF = std::numeric_limits<double>::quiet_NaN(), lastHalfwidth = 0;
  for (std::size_t start = 0; start < n; start += kBlock) {
    const std::size_t m = std::min(kBlock, n - start);
    for (std::size_t k = 0; k < m; ++k) {
      o[k] = WrapDegrees(lambda[start + k] + 90.0 - m_a, m_oStart);
      x[k] = o[k] * kRad;
    }
    SinCosArray(x, m, so, co);
    for (std::size_t k = 0; k < m; ++k) {
      f[k] = WrapDegrees(phi[start + k], -180.0);
      x[k] = f[k] * kRad;
    }
    SinCosArray(x, m, sf, cf);
    for (std::size_t k = 0; k < m; ++k) {
      // Runs of one latitude (a parallel of the grid) share the half-width.
      if (!(f[k] == lastF)) {
        lastF = f[k];
        lastHalfwidth = Halfwidth(f[k]);
      }
      out[start + k] = Place(o[k], f[k], so[k], co[k], sf[k], cf[k], lastHalfwidth, checkBounds);
    }
  }
}

TProjected ProjectSphere(double lambda, double phi, double a, double b, double c, double s, bool checkBounds, int w,
                         int h) {
  return TSphereView(a, b, c, s, w, h).Project(lambda, phi, checkBounds);
}

TProjected ProjectPlane(double lambda, double r, double a, double s, int cx, int cy, int w, int h) {
  const double angle = (lambda - a) * kRad;
  const double radius = r * s;
  TProjected p;
  p.x = RoundHalfEven(radius * std::cos(angle));
  p.y = -RoundHalfEven(radius * std::sin(angle));
  p.visible = cx + p.x >= 0 && cx + p.x <= w && cy + p.y >= 0 && cy + p.y <= h;
  return p;
}
