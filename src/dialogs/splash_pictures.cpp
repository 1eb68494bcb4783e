/*
 * Paints the splash pictures in code, each by its own function, from a few shared helpers for
 * skies, stars, glows, ridges, trees, spheres and moons. DrawSplashPicture picks the function by
 * number and hands it a painter and a random generator seeded from that number, so a picture does
 * not depend on what was drawn before it. The painters work from back to front: the sky covers
 * everything, then come the stars, the main subject and the ground. They share one generator per
 * picture, so an added, removed or reordered draw changes everything random that follows it.
 */
#include "dialogs/splash_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
// All coordinates below are in these logical units; the image's device pixel ratio turns them into
// pixels.
constexpr int W = SplashPictureSize.width();
constexpr int H = SplashPictureSize.height();

// splitmix64: tiny, and the same sequence on every compiler and library
// (the standard distributions are not).
class TRand {
 public:
  explicit TRand(std::uint64_t seed) : FState(seed) {}
  // The state moves by an odd constant, so it runs through all 64-bit values before it repeats,
  // and any seed will do, zero included. The lines after that only mix the bits of the result.
  std::uint64_t Next() {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // The top 53 bits, as many as a double holds exactly, are scaled to 0 up to but not including 1
  // and then stretched to a..b. A raw value of 0.5 gives 43 for the range 24 to 62.
  double Uniform(double a = 0, double b = 1) { return a + (b - a) * double(Next() >> 11) * 0x1.0p-53; }
  double Gauss() {  // Box-Muller, one of the pair
    // The lower bound keeps zero out of the logarithm. It also limits the result to about 7.4
    // either way, since sqrt(-2 * ln(1e-12)) is 7.43.
    const double u = Uniform(1e-12, 1);
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * Pi * Uniform());
  }

 private:
  std::uint64_t FState;
};

QColor WithAlpha(QColor c, int alpha) {
  // Callers pass computed values, so the range is enforced here. The colour's former alpha is
  // replaced, not multiplied.
  c.setAlpha(std::clamp(alpha, 0, 255));
  return c;
}

// The stops are fractions of the height, 0 at the top and 1 at the bottom. The fill covers the
// whole picture, so this has to come before anything else is painted.
void VerticalSky(QPainter& p, const QList<QPair<double, QColor>>& stops) {
  QLinearGradient g(0, 0, 0, H);
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  p.fillRect(0, 0, W, H, g);
}

// A soft spot that fades to nothing at its rim and so shows no edge. The alpha drops to a third at
// 0.4 of the radius: 150 at the centre is 50 there. The painter is left without a pen and with the
// gradient as its brush, so code that follows must set its own.
void Glow(QPainter& p, QPointF centre, double radius, QColor colour, int alpha) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, WithAlpha(colour, alpha));
  g.setColorAt(0.4, WithAlpha(colour, alpha / 3));
  g.setColorAt(1, WithAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

// Star colours from blue-white to orange, weighted to white.
QColor StarColour(TRand& r) {
  // White is listed twice, so 2 picks in 7 are pure white. The index is taken modulo the array's
  // length, so tints can be added freely, at the price of changing the colours of existing
  // pictures.
  static const QColor tints[] = {QColor(170, 190, 255), QColor(215, 225, 255), QColor(255, 255, 255),
                                 QColor(255, 255, 255), QColor(255, 244, 220), QColor(255, 220, 170),
                                 QColor(255, 190, 140)};
  return tints[r.Next() % (sizeof(tints) / sizeof(tints[0]))];
}

void Star(QPainter& p, QPointF at, double size, QColor colour) {
  // Only larger stars get a halo and a cross of rays. A star of size 2 has a halo of radius 8,
  // rays 6.4 long on every side and a disc of radius 1.2.
  if (size > 1.6) {
    Glow(p, at, size * 4, colour, 70);
    p.setPen(QPen(WithAlpha(colour, 110), 0.8));
    p.drawLine(at - QPointF(size * 3.2, 0), at + QPointF(size * 3.2, 0));
    p.drawLine(at - QPointF(0, size * 3.2), at + QPointF(0, size * 3.2));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(at, size * 0.6, size * 0.6);
}

// count stars over the area; most faint, a few bright.  keep(pt) may refuse a
// place (e.g. the ground).
void Stars(QPainter& p, TRand& r, int count, QRectF area, double scale = 1.0,
           const std::function<bool(QPointF)>& keep = {}) {
  for (int i = 0; i < count; ++i) {
    const QPointF at(r.Uniform(area.left(), area.right()), r.Uniform(area.top(), area.bottom()));
    const double u = r.Uniform();
    // The fourth power keeps most stars small: u = 0.5 gives 0.64 and u near 1 gives 2.8. At scale
    // 1 a star passes the halo limit of 1.6 in Star only for u above 0.83, about one in six.
    const double size = scale * (0.5 + 2.3 * u * u * u * u);
    const QColor colour = WithAlpha(StarColour(r), int(120 + 135 * std::min(1.0, u * 1.6)));
    // The test comes after all the draws for this star, so a refused place uses up as many random
    // numbers as an accepted one and the other stars stay where they were.
    if (keep && !keep(at)) continue;
    Star(p, at, size, colour);
  }
}

// A silhouette ridge from a random walk: y in [top, top + height].
QPainterPath Ridge(TRand& r, double top, double height, double roughness, int steps = 48) {
  QPainterPath path;
  // The path starts and ends on the bottom edge, so filling it paints everything below the ridge
  // line.
  path.moveTo(0, H);
  double y = top + r.Uniform(0, height);
  double slope = 0;
  for (int i = 0; i <= steps; ++i) {
    const double x = double(W) * i / steps;
    path.lineTo(x, y);
    // Keeping 0.7 of the last slope makes neighbouring steps alike, which gives hills and not
    // noise. The slope settles at a spread of about 1.4 times the roughness.
    slope = 0.7 * slope + r.Gauss() * roughness;
    // y grows downwards, so top is the highest point a ridge can reach and top + height the
    // lowest.
    y = std::clamp(y + slope, top, top + height);
  }
  path.lineTo(W, H);
  path.closeSubpath();
  return path;
}

// Finds the ground under x by stepping down one unit at a time until a point lies inside the
// ridge. The answer is therefore good to about one unit, and it is H where the ridge is not met,
// such as for x outside the picture.
double RidgeTopAt(const QPainterPath& ridge, double x) {
  for (double y = 0; y < H; y += 1)
    if (ridge.contains(QPointF(x, y))) return y;
  return H;
}

void FirTree(QPainter& p, double x, double base, double height, QColor colour) {
  QPainterPath tree;
  const double w = height * 0.32;
  // Four triangles, each starting height / 4.5 above the last and losing a fifth of the lowest
  // one's width. A tree of height 45 has tiers at 0, 10, 20 and 30 above the base, and its tip at
  // 48.9, slightly more than the height asked for.
  for (int tier = 0; tier < 4; ++tier) {
    const double t = base - height * tier / 4.5;
    const double tw = w * (1 - tier * 0.2);
    tree.moveTo(x - tw, t);
    tree.lineTo(x, t - height * 0.42);
    tree.lineTo(x + tw, t);
    tree.closeSubpath();
  }
  tree.addRect(x - height * 0.03, base - 2, height * 0.06, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(tree.simplified());
}

// A lit sphere: light from the direction (lx, ly) in the picture plane.
void Sphere(QPainter& p, QPointF c, double radius, QColor base, double lx = -0.5, double ly = -0.5) {
  // The gradient's focus is moved towards the light by 0.8 of the radius. A direction no longer
  // than 1 keeps it inside the disc; (0, 0) lights the sphere evenly from the front, as Moon does.
  // Negative ly means light from above.
  QRadialGradient g(c, radius, c + QPointF(lx, ly) * radius * 0.8);
  g.setColorAt(0, base.lighter(150));
  g.setColorAt(0.55, base);
  g.setColorAt(1, base.darker(300));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, radius, radius);
}

// The lit part of a Moon of the given phase (0 new, 0.5 full, waxing lit on
// the right), in a disc of radius r at c.
QPainterPath LitPart(QPointF c, double r, double phase) {
  // Any phase is brought into 0..1 first, so 1.25 and -0.75 both count as 0.25.
  phase -= std::floor(phase);
  const bool waning = phase > 0.5;
  const double ph = waning ? 1 - phase : phase;
  // Half the width of the ellipse that forms the border between light and dark. It is r at new and
  // full Moon and 0 at the quarters, where the border is a straight line; for a phase of 0.125 it
  // is 0.71 r.
  const double a = r * std::abs(std::cos(2 * Pi * ph));
  QPainterPath path;
  path.moveTo(c.x(), c.y() - r);
  // From the top clockwise along the right edge to the bottom: the outer rim of a waxing Moon.
  path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, -180);
  // Back to the top along the border. Before the quarter it bulges to the right and leaves a
  // crescent; after it, to the left, so that more than half is lit. At phase 0 the two arcs
  // coincide and the area is empty.
  path.arcTo(QRectF(c.x() - a, c.y() - r, 2 * a, 2 * r), 270, ph < 0.25 ? 180 : -180);
  path.closeSubpath();
  // A waning Moon is built as the waxing one of phase 1 - phase and then mirrored about its
  // vertical axis, x becoming 2 * c.x() - x.
  if (waning) {
    QTransform mirror;
    mirror.translate(c.x(), 0).scale(-1, 1).translate(-c.x(), 0);
    path = mirror.map(path);
  }
  return path;
}

void MoonMaria(QPainter& p, QPointF c, double r, std::uint64_t seed, QColor colour) {
  // A generator of its own, with a seed from the caller, gives every Moon the same spots and
  // leaves the picture's own sequence untouched.
  TRand m(seed);
  for (int i = 0; i < 9; ++i) {
    // The centre lies less than 0.7 r out and the spot is less than 0.3 r in size, so no spot
    // crosses the rim.
    const double a = m.Uniform(0, 2 * Pi), d = r * m.Uniform(0.05, 0.7), s = r * m.Uniform(0.12, 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(colour, 70));
    p.drawEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d), s, s * m.Uniform(0.7, 1.0));
  }
}

void Moon(QPainter& p, QPointF c, double r, double phase, QColor lit = QColor(238, 236, 222),
          QColor dark = QColor(38, 40, 52)) {
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawEllipse(c, r, r);
  // The ball and its spots are painted whole and cut to the lit part by the clip. Without the
  // restore that clip would also cut whatever the caller paints next.
  p.save();
  p.setClipPath(LitPart(c, r, phase));
  Sphere(p, c, r, lit, 0, 0);
  MoonMaria(p, c, r, 77, QColor(120, 118, 110));
  p.restore();
}

void MilkyWay(QPainter& p, TRand& r, QPointF from, QPointF to, double width, int stars) {
  const QPointF along = to - from;
  const double length = std::hypot(along.x(), along.y());
  // A unit vector at right angles to the band, used to scatter points across it. The division
  // needs from and to to be different points.
  const QPointF across(-along.y() / length, along.x() / length);
  for (int i = 0; i < 90; ++i) {  // the glow of unresolved stars
    const double t = r.Uniform();
    const QPointF at = from + along * t + across * (r.Gauss() * width * 0.35);
    const QColor tint = r.Uniform() < 0.5 ? QColor(190, 200, 255) : QColor(255, 230, 200);
    Glow(p, at, width * r.Uniform(0.4, 0.9), tint, 22);
  }
  // Painted after the glow, which it darkens, and before the stars, which stay visible over it.
  // The spread is about a third of the glow's, so the dark lane keeps to the middle.
  for (int i = 0; i < 26; ++i) {  // dust lanes along the middle
    const double t = r.Uniform(0.1, 0.9);
    const QPointF at = from + along * t + across * (r.Gauss() * width * 0.12);
    Glow(p, at, width * r.Uniform(0.15, 0.35), QColor(5, 5, 15), 110);
  }
  for (int i = 0; i < stars; ++i) {
    const double t = r.Uniform();
    const QPointF at = from + along * t + across * (r.Gauss() * width * 0.4);
    const double u = r.Uniform();
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(StarColour(r), int(90 + 140 * u)));
    p.drawEllipse(at, 0.35 + 0.5 * u * u, 0.35 + 0.5 * u * u);
  }
}

void Ground(QPainter& p, const QPainterPath& ridge, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(ridge);
}

// ---- the pictures ----

void NightForest(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(4, 6, 24)}, {0.65, QColor(16, 28, 70)}, {1, QColor(40, 52, 96)}});
  Stars(p, r, 420, QRectF(0, 0, W, H * 0.8));
  // Phase 0.18 is a waxing crescent. The border ellipse is 8.5 wide to one side, so 11.5 of the
  // radius of 20 is lit at the right.
  Moon(p, QPointF(392, 92), 20, 0.18);
  Glow(p, QPointF(392, 92), 60, QColor(200, 210, 255), 40);
  const QPainterPath hills = Ridge(r, 235, 30, 1.2);
  Ground(p, hills, QColor(6, 10, 16));
  for (int i = 0; i < 40; ++i) {
    const double x = r.Uniform(0, W);
    // The base is set 6 units below the measured ridge, so that no trunk floats above a slope.
    FirTree(p, x, RidgeTopAt(hills, x) + 6, r.Uniform(24, 62), QColor(4, 8, 12));
  }
}

void MilkyWayMountains(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(2, 3, 12)}, {0.7, QColor(10, 14, 36)}, {1, QColor(26, 30, 60)}});
  Stars(p, r, 500, QRectF(0, 0, W, H));
  // Both ends lie outside the picture, so the band runs off its edges.
  MilkyWay(p, r, QPointF(60, H + 20), QPointF(W - 20, -30), 95, 4000);
  QPainterPath far = Ridge(r, 215, 40, 2.5);
  Ground(p, far, QColor(18, 22, 40));
  // The near ridge lies lower and is darker; it comes second so that it covers the foot of the far
  // one.
  QPainterPath near = Ridge(r, 262, 26, 2.0);
  Ground(p, near, QColor(5, 6, 12));
}

void SaturnPicture(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(0, 0, 6)}, {1, QColor(6, 4, 20)}});
  Stars(p, r, 260, QRectF(0, 0, W, H), 0.8);
  const QPointF c(240, 178);
  const double radius = 62;
  p.save();
  // From here to the matching restore the centre of the globe is the origin and the axes are
  // tilted, so rings and globe are drawn as if upright.
  p.translate(c);
  p.rotate(-14);
  // Draws half of the ring system. The far half, above the centre line, goes in before the globe
  // and the near half after it, so that the globe hides only what is behind it.
  auto rings = [&](bool front) {
    p.save();
    p.setClipRect(front ? QRectF(-300, 0, 600, 300) : QRectF(-300, -300, 600, 300));
    struct { double Inner, Outer; QColor Colour; } bands[] = {
        {82, 100, QColor(120, 104, 80, 150)}, {100, 126, QColor(222, 200, 160, 230)},
        {129, 146, QColor(200, 180, 140, 210)}, {148, 152, QColor(170, 150, 120, 140)}};
    for (const auto& b : bands) {
      // Two ellipses in one path: the default odd-even rule leaves the inner one empty. Both are
      // flattened to 0.3, so the band ending at 146 is 43.8 high at its outer edge. The gap from
      // 126 to 129 shows the sky.
      QPainterPath ring;
      ring.addEllipse(QPointF(0, 0), b.Outer, b.Outer * 0.3);
      ring.addEllipse(QPointF(0, 0), b.Inner, b.Inner * 0.3);
      p.setPen(Qt::NoPen);
      p.setBrush(b.Colour);
      p.drawPath(ring);
    }
    p.restore();
  };
  rings(false);
  p.save();
  QPainterPath disc;
  disc.addEllipse(QPointF(0, 0), radius, radius * 0.9);
  p.setClipPath(disc);
  const QColor bandColours[] = {QColor(214, 190, 140), QColor(196, 162, 110), QColor(226, 206, 160),
                                QColor(180, 150, 104)};
  // Twelve strips of radius / 6 cover exactly the height of 2 * radius; the clip gives them the
  // outline of the globe.
  for (int i = 0; i < 12; ++i)
    p.fillRect(QRectF(-radius, -radius + i * radius / 6, 2 * radius, radius / 6), bandColours[i % 4]);
  QRadialGradient shade(QPointF(0, 0), radius, QPointF(-radius * 0.4, -radius * 0.4));
  shade.setColorAt(0, QColor(255, 255, 255, 40));
  shade.setColorAt(0.6, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, 200));
  p.fillRect(QRectF(-radius, -radius, 2 * radius, 2 * radius), shade);
  // the rings' shadow on the globe
  p.setPen(QPen(QColor(0, 0, 0, 120), 6));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, counted anticlockwise from the right. 200 to 340 degrees
  // is the lower part of the ellipse, on the side where the near rings pass.
  p.drawArc(QRectF(-110, -30, 220, 70), 200 * 16, 140 * 16);
  p.restore();
  rings(true);
  p.restore();
  Sphere(p, QPointF(70, 250), 5, QColor(210, 170, 110));   // Titan
  Sphere(p, QPointF(402, 120), 2.5, QColor(200, 200, 200));  // Rhea
}

void MoonPhases(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(6, 8, 26)}, {0.6, QColor(14, 20, 52)}, {1, QColor(30, 34, 70)}});
  Stars(p, r, 300, QRectF(0, 0, W, H), 0.9);
  for (int i = 0; i < 8; ++i) {
    // The row bows upwards: the y of the first Moon is about 92 and that of the two in the middle
    // about 78. The x runs from 32 to 447.8.
    const QPointF c(32 + i * 59.4, 78 + 18 * std::sin(Pi * (i + 0.5) / 8.0) * -1 + 18);
    // The phases are the middles of eight equal parts, from 0.0625 to 0.9375, so neither an exact
    // new Moon nor an exact full one appears.
    Moon(p, c, 24, (i + 0.5) / 8.0 + 0.0625 - 0.0625);
  }
  Ground(p, Ridge(r, 255, 25, 1.0), QColor(8, 10, 20));
}

void CometAtDusk(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(6, 14, 44)}, {0.55, QColor(24, 56, 96)}, {0.82, QColor(140, 96, 90)},
                  {1, QColor(230, 150, 80)}});
  Stars(p, r, 160, QRectF(0, 0, W, H * 0.7), 0.8);
  const QPointF head(300, 170);
  const QPointF away(0.62, -0.78);  // from the Sun below the horizon
  // A tail starts 4 units wide at the head, widens to 2 * width at the tip and fades out on the
  // way. The bend moves both control points to the same side, so the tail curves without growing
  // thicker: width 50 and bend 18 put them at 38 and -2, centred on 18.
  auto tail = [&](QPointF tip, double width, QColor colour, double bend) {
    QPainterPath path;
    const QPointF across(-away.y(), away.x());
    path.moveTo(head + across * 2);
    path.quadTo(head + away * 80 + across * (width * 0.4 + bend), tip + across * width);
    path.lineTo(tip - across * width);
    path.quadTo(head + away * 80 - across * (width * 0.4 - bend), head - across * 2);
    path.closeSubpath();
    QLinearGradient g(head, tip);
    g.setColorAt(0, WithAlpha(colour, 170));
    g.setColorAt(0.45, WithAlpha(colour, 60));
    g.setColorAt(1, WithAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
  };
  tail(head + away * 230 + QPointF(-60, 0), 50, QColor(255, 236, 200), 18);  // dust
  tail(head + away * 260, 14, QColor(140, 190, 255), 0);                      // ions
  Glow(p, head, 22, QColor(220, 255, 240), 230);
  Star(p, head, 2, Qt::white);
  const QPainterPath hills = Ridge(r, 250, 30, 1.5);
  Ground(p, hills, QColor(10, 12, 22));
  // Trees stand only in the left part, below x = 200.
  for (int i = 0; i < 12; ++i) {
    const double x = r.Uniform(0, 200);
    FirTree(p, x, RidgeTopAt(hills, x) + 5, r.Uniform(20, 40), QColor(8, 10, 16));
  }
}

void SolarEclipse(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(6, 10, 30)}, {0.7, QColor(20, 30, 64)}, {0.9, QColor(120, 80, 70)},
                  {1, QColor(220, 140, 70)}});
  Stars(p, r, 40, QRectF(0, 0, W, H * 0.6), 0.9);
  const QPointF c(240, 78);
  const double radius = 38;
  Glow(p, c, radius * 3.2, QColor(230, 235, 255), 150);
  for (int i = 0; i < 140; ++i) {  // coronal streamers
    const double a = r.Uniform(0, 2 * Pi);
    // The length counts from the centre of the disc. It is at least 1.2 radii, so every streamer
    // reaches beyond the rim. Squaring the draw favours short ones, and the cosine term adds up to
    // 0.8 to those near the horizontal: at least 45.6 straight up but 76 sideways.
    const double length = radius * (1.2 + 1.8 * std::pow(r.Uniform(), 2) + 0.8 * std::abs(std::cos(a)));
    const QPointF dir(std::cos(a), std::sin(a));
    QLinearGradient g(c + dir * radius, c + dir * length);
    g.setColorAt(0, QColor(255, 255, 255, 120));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(g), r.Uniform(0.6, 2.2)));
    p.drawLine(c + dir * radius, c + dir * length);
  }
  for (int i = 0; i < 4; ++i) {  // prominences
    const double a = r.Uniform(0, 2 * Pi);
    Glow(p, c + QPointF(std::cos(a), std::sin(a)) * radius, r.Uniform(4, 7), QColor(255, 60, 90), 220);
  }
  p.setPen(Qt::NoPen);
  // The black disc comes after the streamers and prominences and hides their inner parts, so that
  // they seem to rise from behind it.
  p.setBrush(QColor(2, 2, 4));
  p.drawEllipse(c, radius, radius);
  // The offset is almost exactly one radius long (0.72 and 0.69 give 0.997), which puts the spot
  // on the rim. Like the star after it, it must follow the black disc.
  Glow(p, c + QPointF(radius * 0.72, radius * 0.69), 9, Qt::white, 255);  // the diamond ring
  Star(p, QPointF(160, 112), 2.0, QColor(255, 255, 240));                  // Venus
  Ground(p, Ridge(r, 270, 20, 0.8), QColor(10, 10, 16));
}

void OrionPleiades(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(4, 6, 22)}, {1, QColor(16, 22, 54)}});
  Stars(p, r, 380, QRectF(0, 0, W, H), 0.8);
  // Orion in its own proportions: shoulders, belt, sword, knees, head.
  const QPointF o(250, 190);
  const double s = 1.05;
  // Turns a place in the figure's own coordinates into one in the picture: (52, 62) becomes
  // (304.6, 255.1). The whole figure can be moved or resized through o and s alone.
  auto at = [&](double x, double y) { return o + QPointF(x, y) * s; };
  const QPointF betelgeuse = at(-48, -70), bellatrix = at(40, -62), meissa = at(-2, -100);
  const QPointF mintaka = at(18, -6), alnilam = at(2, 0), alnitak = at(-14, 8);
  const QPointF saiph = at(-36, 74), rigel = at(52, 62);
  const QPointF lines[][2] = {{betelgeuse, meissa}, {meissa, bellatrix}, {betelgeuse, alnitak},
                              {bellatrix, mintaka}, {alnitak, alnilam},  {alnilam, mintaka},
                              {alnitak, saiph},     {mintaka, rigel},    {bellatrix, at(78, -78)},
                              {at(78, -78), at(84, -108)}, {betelgeuse, at(-80, -96)}, {at(-80, -96), at(-70, -128)}};
  p.setPen(QPen(QColor(110, 150, 255, 130), 1.2));
  // The lines go in before the stars, which then cover their ends.
  for (const auto& l : lines) p.drawLine(l[0], l[1]);
  Glow(p, at(0, 34), 14, QColor(255, 110, 160), 120);  // the Great Nebula
  Star(p, betelgeuse, 3.0, QColor(255, 170, 110));
  Star(p, rigel, 3.0, QColor(190, 210, 255));
  for (QPointF star : {bellatrix, mintaka, alnilam, alnitak, saiph}) Star(p, star, 2.0, QColor(205, 220, 255));
  Star(p, meissa, 1.3, QColor(220, 225, 255));
  for (QPointF star : {at(0, 26), at(1, 34), at(2, 42), at(78, -78), at(84, -108), at(-80, -96), at(-70, -128)})
    Star(p, star, 1.1, QColor(230, 230, 255));
  // the Pleiades, top right, in a faint blue haze
  const QPointF m45(410, 60);
  Glow(p, m45, 38, QColor(120, 160, 255), 45);
  const QPointF sisters[] = {{0, 0}, {-14, -4}, {-10, 8}, {10, 5}, {18, -8}, {-4, -14}, {6, 14}};
  for (QPointF d : sisters) Star(p, m45 + d * 1.2, 1.7, QColor(200, 220, 255));
}

void MoonAtDawn(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(250, 246, 232)}, {0.35, QColor(252, 224, 200)}, {0.6, QColor(236, 170, 150)},
                  {1, QColor(160, 110, 130)}});
  // The dark side is fully transparent and the lit side partly so, which lets the bright sky show
  // through as it does by day.
  Moon(p, QPointF(350, 118), 22, 0.62, QColor(255, 255, 255, 200), QColor(0, 0, 0, 0));
  const QColor layers[] = {QColor(150, 140, 170), QColor(96, 92, 130), QColor(52, 52, 88), QColor(18, 20, 40)};
  // From far to near each ridge starts 34 lower, is darker and is smoother, with roughness falling
  // from 2.4 to 1.2. The order matters, as each one covers the foot of the one before.
  for (int i = 0; i < 4; ++i) Ground(p, Ridge(r, 130 + i * 34, 40, 2.4 - 0.4 * i), layers[i]);
}

void SolarSystemOrbits(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(0, 0, 8)}, {1, QColor(6, 6, 24)}});
  Stars(p, r, 260, QRectF(0, 0, W, H), 0.7);
  const QPointF sun(190, 190);
  struct { double A; QColor Colour; double Size; } planets[] = {
      {22, QColor(170, 160, 150), 2.0}, {36, QColor(240, 220, 170), 3.0}, {52, QColor(80, 140, 255), 3.2},
      {70, QColor(230, 100, 60), 2.6}, {118, QColor(220, 180, 130), 7.0}, {170, QColor(230, 210, 150), 6.0},
      {226, QColor(160, 220, 230), 4.4}, {280, QColor(90, 120, 255), 4.2}};
  for (const auto& planet : planets) {
    p.setPen(QPen(QColor(120, 140, 200, 110), 1));
    p.setBrush(Qt::NoBrush);
    // The factor 0.42 tilts the orbits. The planets' positions below use the same factor, and the
    // two must change together or the planets leave their orbits.
    p.drawEllipse(sun, planet.A, planet.A * 0.42);
  }
  Glow(p, sun, 46, QColor(255, 200, 80), 220);
  Sphere(p, sun, 10, QColor(255, 220, 90), 0, 0);
  for (const auto& planet : planets) {
    const double a = r.Uniform(0, 2 * Pi);
    const QPointF at = sun + QPointF(std::cos(a) * planet.A, std::sin(a) * planet.A * 0.42);
    const QPointF toSun = sun - at;
    // The direction to the Sun is reduced to length 1, as Sphere expects, so that each planet is
    // bright on its sunward side. The lower bound rules out a division by zero.
    const double d = std::max(1.0, std::hypot(toSun.x(), toSun.y()));
    Sphere(p, at, planet.Size, planet.Colour, toSun.x() / d, toSun.y() / d);
    // The planet is recognised by its orbit's size, so this number must match the entry in the
    // table.
    if (planet.A == 170) {  // Saturn's ring
      p.setPen(QPen(QColor(230, 210, 160, 200), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(at, planet.Size * 2, planet.Size * 0.7);
    }
  }
}

void SpiralGalaxy(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(2, 2, 10)}, {1, QColor(8, 6, 22)}});
  Stars(p, r, 240, QRectF(0, 0, W, H), 0.8);
  p.save();
  p.translate(240, 68);
  p.rotate(-12);
  // The galaxy is drawn as a round disc and squashed here to look tilted. This also flattens the
  // glows and the single stars.
  p.scale(1.0, 0.36);
  Glow(p, QPointF(0, 0), 150, QColor(150, 170, 255), 60);
  for (int arm = 0; arm < 2; ++arm) {
    for (int i = 0; i < 1600; ++i) {
      const double t = r.Uniform(0.3, 3.4);
      // A logarithmic spiral: over the range of t the radius grows from about 17 to about 115.
      const double radius = 14 * std::exp(0.62 * t);
      // The second arm is the first turned by half a circle; the random term gives the arms their
      // thickness.
      const double angle = t + arm * Pi + r.Gauss() * 0.18;
      const QPointF at(std::cos(angle) * radius + r.Gauss() * 4, std::sin(angle) * radius + r.Gauss() * 4);
      const bool hii = r.Uniform() < 0.04;
      p.setPen(Qt::NoPen);
      p.setBrush(hii ? QColor(255, 120, 170, 200) : WithAlpha(QColor(180, 200, 255), int(r.Uniform(60, 200))));
      p.drawEllipse(at, hii ? 1.6 : 1.0, hii ? 1.6 : 1.0);
    }
  }
  // The bright core comes after the arms, so that it outshines their inner ends.
  Glow(p, QPointF(0, 0), 46, QColor(255, 230, 170), 255);
  Glow(p, QPointF(0, 0), 18, QColor(255, 250, 230), 255);
  p.restore();
  // a small companion far below, as in many photographs
  p.save();
  p.translate(120, 260);
  p.rotate(30);
  p.scale(1, 0.4);
  Glow(p, QPointF(0, 0), 22, QColor(220, 210, 190), 160);
  p.restore();
}

void EmissionNebula(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(4, 2, 10)}, {1, QColor(10, 4, 16)}});
  Stars(p, r, 320, QRectF(0, 0, W, H), 0.8);
  const QColor gas[] = {QColor(230, 60, 90), QColor(255, 90, 140), QColor(70, 200, 200), QColor(200, 60, 200),
                        QColor(255, 150, 90)};
  const QPointF centre(330, 150);
  for (int i = 0; i < 180; ++i) {
    const QPointF at = centre + QPointF(r.Gauss() * 70, r.Gauss() * 60);
    // Each cloud is faint, with alpha below 40, and the colour builds up where many overlap, which
    // is near the centre. The 5 must match the number of gas colours.
    Glow(p, at, r.Uniform(16, 50), gas[r.Next() % 5], int(r.Uniform(16, 40)));
  }
  for (int i = 0; i < 14; ++i) {  // dark dust, the pillars' shadow
    const QPointF at = centre + QPointF(r.Gauss() * 60, r.Gauss() * 55);
    Glow(p, at, r.Uniform(12, 30), QColor(6, 2, 8), 70);
  }
  for (int i = 0; i < 6; ++i)
    Star(p, centre + QPointF(r.Gauss() * 30, r.Gauss() * 25), r.Uniform(1.8, 2.6), QColor(220, 235, 255));
}

void Earthrise(QPainter& p, TRand& r) {
  p.fillRect(0, 0, W, H, QColor(0, 0, 0));
  Stars(p, r, 120, QRectF(0, 0, W, H * 0.6), 0.6);
  const QPointF earth(310, 62);
  const double radius = 40;
  p.save();
  QPainterPath disc;
  disc.addEllipse(earth, radius, radius);
  // The clip cuts off the clouds and the shading that would otherwise stick out over the sky.
  p.setClipPath(disc);
  Sphere(p, earth, radius, QColor(40, 90, 200), -0.9, -0.2);
  for (int i = 0; i < 14; ++i) {  // clouds and land
    const QPointF at = earth + QPointF(r.Gauss() * 20, r.Gauss() * 20);
    p.setPen(QPen(QColor(255, 255, 255, 170), r.Uniform(1.5, 3.5)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at.x() - 12, at.y() - 6, r.Uniform(14, 30), r.Uniform(6, 14)), int(r.Uniform(0, 360)) * 16,
              int(r.Uniform(60, 200)) * 16);
    // Every third pass adds a patch of land, 5 in all.
    if (i % 3 == 0) Glow(p, at, r.Uniform(5, 10), QColor(150, 120, 70), 180);
  }
  // night side: lit from the left
  QLinearGradient night(earth + QPointF(-radius, 0), earth + QPointF(radius, 0));
  // Painted over the clouds and land so that they darken as well. The change from day to night
  // lies between 0.55 and 0.75 of the width, where the alpha rises from 30 to 250.
  night.setColorAt(0, QColor(0, 0, 0, 0));
  night.setColorAt(0.55, QColor(0, 0, 0, 30));
  night.setColorAt(0.75, QColor(0, 0, 0, 250));
  p.fillRect(QRectF(earth.x() - radius, earth.y() - radius, 2 * radius, 2 * radius), night);
  p.restore();
  // the lunar horizon, a long curve with craters foreshortened
  QPainterPath surface;
  // Only the top of this huge ellipse is seen: the horizon is at y = 200 in the middle and about
  // 225 at the left edge.
  surface.addEllipse(QPointF(240, 900), 900, 700);
  QLinearGradient ground(0, 200, 0, H);
  ground.setColorAt(0, QColor(150, 146, 140));
  ground.setColorAt(0.55, QColor(70, 68, 66));
  ground.setColorAt(1, QColor(24, 24, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawPath(surface);
  p.save();
  p.setClipPath(surface);
  for (int i = 0; i < 70; ++i) {
    const double y = r.Uniform(205, 262);
    // Craters grow towards the viewer: at most 3.3 at y = 205 but 15.8 at y = 262.
    const double size = (y - 190) * r.Uniform(0.05, 0.22);
    const QPointF at(r.Uniform(0, W), y);
    p.setBrush(QColor(50, 48, 46, 150));
    p.drawEllipse(at, size, size * 0.3);
    p.setBrush(QColor(200, 196, 188, 120));
    p.drawEllipse(at + QPointF(size * 0.2, size * 0.08), size * 0.8, size * 0.2);
  }
  p.restore();
}

void Aurora(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(2, 6, 20)}, {0.7, QColor(6, 20, 40)}, {1, QColor(10, 30, 48)}});
  Stars(p, r, 300, QRectF(0, 0, W, H * 0.8), 0.8);
  // Colours now add up, so the curtains brighten the sky and each other. The normal mode has to
  // return before the hills, which could not darken anything in this one.
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  const double k1 = r.Uniform(0.01, 0.02), k2 = r.Uniform(0.03, 0.05), phase = r.Uniform(0, 6);
  for (int x = 0; x < W; ++x) {
    for (int curtain = 0; curtain < 2; ++curtain) {
      const double base = 205 - curtain * 50 + 26 * std::sin(k1 * x + phase + curtain) + 9 * std::sin(k2 * x);
      // The product of the sines lies in -1..1, so this is 0..1. It drives both height, 70 to 130,
      // and the alpha at the foot, 20 to 110, so the taller rays are also the brighter ones.
      const double bright = 0.5 + 0.5 * std::sin(0.09 * x + curtain * 2) * std::sin(0.023 * x + phase);
      const double height = 70 + 60 * bright;
      QLinearGradient g(x, base, x, base - height);
      g.setColorAt(0, QColor(60, 255, 140, int(90 * bright + 20)));
      g.setColorAt(0.5, QColor(40, 200, 120, int(45 * bright)));
      g.setColorAt(1, QColor(160, 60, 200, 0));
      p.setPen(QPen(QBrush(g), 1));
      p.drawLine(QPointF(x, base), QPointF(x, base - height));
    }
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QPainterPath hills = Ridge(r, 248, 30, 1.6);
  Ground(p, hills, QColor(6, 12, 18));
  for (int i = 0; i < 26; ++i) {
    const double x = r.Uniform(0, W);
    FirTree(p, x, RidgeTopAt(hills, x) + 5, r.Uniform(18, 44), QColor(4, 8, 12));
  }
}

void LunarEclipse(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(2, 2, 8)}, {1, QColor(10, 8, 20)}});
  Stars(p, r, 260, QRectF(0, 0, W, H), 0.7);
  const QPointF shadow(240, -20);
  const double umbra = 90;
  for (int i = 0; i < 7; ++i) {
    const double x = 44 + i * 65.3;
    // A shallow parabola: the middle Moon stands at y = 52 and the first at about 75.
    const QPointF c(x, 52 + 0.0006 * (x - 240) * (x - 240));
    const double radius = 22;
    Moon(p, c, radius, 0.5);
    p.save();
    QPainterPath moon;
    moon.addEllipse(c, radius, radius);
    p.setClipPath(moon);
    // Earth's shadow passes from left to right across the sequence
    const QPointF centre(c.x() + (3 - i) * 15.5, c.y() + 4);
    // The shadow's radius is 37.8 and its offset from the Moon runs from 46.5 through 0 to -46.5.
    // The middle Moon is covered whole and the outer ones in part; the clip keeps the tint off the
    // sky.
    QRadialGradient g(centre, umbra * 0.42);
    g.setColorAt(0, QColor(110, 30, 14, 235));
    g.setColorAt(0.8, QColor(160, 60, 24, 220));
    g.setColorAt(1, QColor(40, 20, 20, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, umbra * 0.42, umbra * 0.42);
    p.restore();
  }
  Q_UNUSED(shadow);
  Ground(p, Ridge(r, 282, 14, 0.7), QColor(14, 14, 18));
}

void StarTrails(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(4, 8, 28)}, {0.8, QColor(18, 28, 66)}, {1, QColor(40, 44, 80)}});
  const QPointF pole(250, 40);
  for (int i = 0; i < 520; ++i) {
    // The square root spreads the trails evenly over the area; without it they would crowd around
    // the pole. A draw of 0.25 gives 280, half the largest radius.
    const double radius = std::sqrt(r.Uniform()) * 560;
    const double start = r.Uniform(0, 360);
    const double u = r.Uniform();
    p.setPen(QPen(WithAlpha(StarColour(r), int(70 + 150 * u * u)), 0.5 + 1.6 * u * u * u));
    p.setBrush(Qt::NoBrush);
    // All trails span 38 degrees, as they would after one common exposure.
    p.drawArc(QRectF(pole.x() - radius, pole.y() - radius, 2 * radius, 2 * radius), int(start * 16), 38 * 16);
  }
  Star(p, pole, 1.6, Qt::white);  // the pole star hardly moves
  Ground(p, Ridge(r, 240, 40, 3.0), QColor(6, 8, 14));
}

void MeteorShower(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(10, 4, 30)}, {0.7, QColor(26, 20, 70)}, {1, QColor(60, 40, 90)}});
  Stars(p, r, 360, QRectF(0, 0, W, H * 0.85), 0.8);
  const QPointF radiant(90, 40);
  for (int i = 0; i < 14; ++i) {
    // With y pointing down, these angles run from 3 to 83 degrees below the horizontal, so the
    // meteors go right and down from the radiant.
    const double a = r.Uniform(0.05, 1.45);
    const double d = r.Uniform(60, 330);
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF head = radiant + dir * d;
    // The head lies farther out than the tail on the same ray, so all streaks point away from one
    // spot.
    const QPointF tail = head - dir * r.Uniform(25, 80);
    QLinearGradient g(tail, head);
    g.setColorAt(0, QColor(180, 220, 255, 0));
    g.setColorAt(1, QColor(255, 255, 255, 230));
    p.setPen(QPen(QBrush(g), r.Uniform(1.0, 2.4), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, head);
  }
  const QPainterPath hills = Ridge(r, 262, 24, 1.1);
  Ground(p, hills, QColor(8, 6, 16));
  const double x = 400;
  FirTree(p, x, RidgeTopAt(hills, x) + 4, 60, QColor(6, 4, 12));
}

void Observatory(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(2, 4, 18)}, {0.75, QColor(12, 20, 52)}, {1, QColor(30, 40, 74)}});
  Stars(p, r, 340, QRectF(0, 0, W, H), 0.85);
  MilkyWay(p, r, QPointF(-20, 120), QPointF(W + 20, 10), 60, 1800);
  const QPainterPath hill = Ridge(r, 250, 20, 0.8);
  Ground(p, hill, QColor(6, 8, 14));
  // the observatory: a drum, a dome with its slit open, the tube looking out
  const QColor dark(10, 12, 20);
  const QPointF base(120, 246);
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawRect(QRectF(base.x() - 46, base.y() - 44, 92, 50));
  QPainterPath dome;
  dome.moveTo(base.x() - 50, base.y() - 44);
  // The upper half of a circle of radius 50 that rests on the drum and overhangs it by 4 on each
  // side.
  dome.arcTo(QRectF(base.x() - 50, base.y() - 94, 100, 100), 180, -180);
  dome.closeSubpath();
  p.drawPath(dome);
  p.save();
  p.translate(base.x(), base.y() - 44);
  // Slit and tube are drawn upright and leaned 40 degrees to the left together. The tube ends 62
  // from the dome's centre, so 12 units stick out beyond the dome.
  p.rotate(-40);
  p.setBrush(QColor(26, 36, 72));
  p.drawRect(QRectF(-8, -52, 16, 52));  // the open slit shows the sky
  p.setBrush(QColor(16, 18, 28));
  p.drawRect(QRectF(-4, -62, 8, 40));    // the tube
  p.restore();
  p.setBrush(QColor(255, 200, 120));
  p.drawRect(QRectF(base.x() - 30, base.y() - 26, 8, 12));  // a lit window
  Glow(p, QPointF(base.x() - 26, base.y() - 20), 18, QColor(255, 190, 100), 70);
}

void JupiterMoons(QPainter& p, TRand& r) {
  VerticalSky(p, {{0, QColor(0, 0, 6)}, {1, QColor(6, 6, 18)}});
  Stars(p, r, 200, QRectF(0, 0, W, H), 0.7);
  const QPointF c(350, 175);
  const double radius = 100;
  p.save();
  QPainterPath disc;
  disc.addEllipse(c, radius, radius * 0.94);
  p.setClipPath(disc);
  const QColor bands[] = {QColor(224, 206, 176), QColor(186, 140, 100), QColor(236, 222, 196),
                          QColor(170, 120, 86), QColor(230, 214, 186), QColor(196, 156, 116)};
  double y = c.y() - radius;
  // Bands of random height are added until the bottom of the globe is passed. As each is at least
  // 8 high, there are at most 25; the clip trims the last one.
  for (int i = 0; y < c.y() + radius; ++i) {
    const double h = r.Uniform(8, 22);
    QPainterPath band;
    band.moveTo(c.x() - radius, y);
    for (double x = -radius; x <= radius; x += 8)
      band.lineTo(c.x() + x, y + 2.2 * std::sin(x * 0.09 + i));
    // The band runs 2 units past its height, and the next one is painted over that strip, which
    // closes the seam along its wavy upper edge.
    band.lineTo(c.x() + radius, y + h + 2);
    band.lineTo(c.x() - radius, y + h + 2);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(bands[i % 6]);
    p.drawPath(band);
    y += h;
  }
  p.setBrush(QColor(196, 96, 64));
  p.drawEllipse(QPointF(c.x() + 30, c.y() + 32), 17, 10);  // the Great Red Spot
  QRadialGradient limb(c, radius);
  limb.setColorAt(0, QColor(0, 0, 0, 0));
  limb.setColorAt(0.75, QColor(0, 0, 0, 30));
  limb.setColorAt(1, QColor(0, 0, 0, 200));
  p.fillRect(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), limb);
  p.restore();
  // Io, Europa, Ganymede, Callisto along the equator
  const struct { double X; double Size; QColor Colour; } moons[] = {
      {208, 4.0, QColor(230, 210, 120)}, {160, 3.6, QColor(220, 210, 190)},
      {92, 5.0, QColor(180, 170, 160)},  {28, 4.6, QColor(130, 120, 110)}};
  // The moons lie on a line through the planet's centre that rises slightly to the left: y is
  // 166.5 at x = 208 and 155.7 at x = 28. All are lit from the right.
  for (const auto& m : moons) Sphere(p, QPointF(m.X, c.y() - (350 - m.X) * 0.06), m.Size, m.Colour, 1, 0);
}

}  // namespace

QImage DrawSplashPicture(int k, qreal dpr) {
  // Wraps any number into 1..SplashPictureCount: 0 gives the last picture and SplashPictureCount +
  // 1 the first. Adding the count before the second remainder handles negative numbers.
  k = ((k - 1) % SplashPictureCount + SplashPictureCount) % SplashPictureCount + 1;
  // Written as a negation so that a NaN is replaced by 1 too, along with zero and negative ratios.
  if (!(dpr > 0)) dpr = 1;
  QImage image(SplashPictureSize * dpr, QImage::Format_RGB32);
  // Must be set before the painter is created: it lets the pictures use logical units, with a
  // ratio of 2 giving twice the pixels each way and the same composition.
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The seed depends only on the wrapped number and not on dpr, so a picture has the same random
  // layout at every resolution.
  TRand r(0x4E6F6374ull * 1000 + std::uint64_t(k));  // "Noct" and the picture number
  // A number without a case of its own gets the last picture, so a new one needs both a case here
  // and a larger count.
  switch (k) {
    case 1: NightForest(p, r); break;
    case 2: MilkyWayMountains(p, r); break;
    case 3: SaturnPicture(p, r); break;
    case 4: MoonPhases(p, r); break;
    case 5: CometAtDusk(p, r); break;
    case 6: SolarEclipse(p, r); break;
    case 7: OrionPleiades(p, r); break;
    case 8: MoonAtDawn(p, r); break;
    case 9: SolarSystemOrbits(p, r); break;
    case 10: SpiralGalaxy(p, r); break;
    case 11: EmissionNebula(p, r); break;
    case 12: Earthrise(p, r); break;
    case 13: Aurora(p, r); break;
    case 14: LunarEclipse(p, r); break;
    case 15: StarTrails(p, r); break;
    case 16: MeteorShower(p, r); break;
    case 17: Observatory(p, r); break;
    default: JupiterMoons(p, r); break;
  }
  // Painting must be finished before the image is handed out.
  p.end();
  return image;
}
