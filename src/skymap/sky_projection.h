// The two projections of the sky map: an orthographic view of the celestial
// sphere seen from inside (equatorial and horizontal maps, east to the left)
// and a plane polar view of the ecliptic (heliocentric map).  Results are
// pixel offsets from the projection centre, y downwards.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>

// Rounding to the nearest integer, exact halves to the even neighbour, as the
// map rounds every pixel position.  NaN gives 0; values beyond the int range
// are clamped, so that a body far outside the picture cannot overflow.
inline int RoundHalfEven(double v) {
  if (!(v == v)) return 0;
  const double r = std::nearbyint(v);
  if (r >= 2.0e9) return 2000000000;
  if (r <= -2.0e9) return -2000000000;
  return static_cast<int>(r);
}

// x + k*360 with the integer k that puts the result in [start, start + 360);
// degrees.
double WrapDegrees(double x, double start);

// For h in [-180, 180): 180 - h above 90, -h - 180 below -90, h otherwise;
// the latitude of the view centre folded into [-90, 90] (degrees).
double FoldLatitude(double h);

struct TProjected {
  int x = 0, y = 0;
  bool visible = false;
};

// The view of the equatorial and horizontal maps for one set of view angles,
// with everything that depends only on the view computed once.
//   a, b, c: view angles (degrees): longitude-like angle at the centre,
//            latitude-like angle at the centre, rotation of the picture;
//   s:       radius of the sphere in pixels;
//   w, h:    size of the map picture (pixels), for the bounds check.
class TSphereView {
 public:
  TSphereView(double a, double b, double c, double s, int w, int h);

  // lambda, phi: the point's longitude-like and latitude-like angles
  // (degrees).  checkBounds additionally hides points more than s/55 pixels
  // outside the picture.
  TProjected Project(double lambda, double phi, bool checkBounds) const;

  // Project() of n points at once: the sines and cosines of whole arrays by
  // the vector kernels, the half-width of the visible window once for each
  // run of one latitude.  The same pixels as Project() but where the last
  // bit of a sine puts a coordinate on the other side of a half pixel.
  void ProjectBatch(const double* lambda, const double* phi, std::size_t n, bool checkBounds,
                    TProjected* out) const;

 private:
  // Half-width in o of the visible part of the circle of latitude f
  // (degrees, wrapped); 0 where no window applies.
  double Halfwidth(double f) const;
  // The pixel and the visibility from the wrapped angles, their sines and
  // cosines and the half-width.
  TProjected Place(double o, double f, double so, double co, double sf, double cf, double halfwidth,
                   bool checkBounds) const;

  double m_a, m_s, m_h, m_u, m_oStart;
  double m_cosH, m_sinH, m_cosC, m_sinC;
  double m_window;  // |90 - |h||: latitude below which the longitude window applies
  bool m_rotated;
  double m_limitX, m_limitY;
};

// One point of the sphere view (see TSphereView).
TProjected ProjectSphere(double lambda, double phi, double a, double b, double c, double s, bool checkBounds, int w,
                         int h);

// The heliocentric map: lambda ecliptic longitude (degrees), r distance (au),
// a rotation of the plane (degrees), s pixels per au; cx, cy the centre and
// w, h the picture size for the visibility test (pixels).
TProjected ProjectPlane(double lambda, double r, double a, double s, int cx, int cy, int w, int h);
