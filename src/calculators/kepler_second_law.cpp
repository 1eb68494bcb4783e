/*
 * Finds a body's place on its ellipse from whichever known quantities are ticked, and writes each
 * found one as a heading, a formula and a result. SolveSecondLaw first checks the typed ranges,
 * then takes the first branch whose knowns are all ticked. The branches share one TSolver, which
 * starts with the typed values and replaces each with its found value. Later formulas read those
 * values back, so the order of writes is both the order of the printed lines and the order of the
 * calculation. Angles are in radians throughout, and a quantity without a value travels on as a
 * refusal.
 */
#include "kepler_second_law.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "theories/mp/kepler_orbit.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

// Both tables are indexed directly by TSecondLawQuantity, so their order must follow the enum. The
// symbols are also the keys of the solution's Found.
const char* const kSymbols[slCount] = {"M", "E", "e", "θ", "a", "r", "x", "y"};
const char* const kCaptions[slCount] = {"Средняя аномалия", "Эксцентрическая аномалия", "Эксцентриситет",
                                        "Истинная аномалия", "Большая полуось", "Радиус-вектор",
                                        "Координата x", "Координата y"};

// Decides two things that must agree: which typed values are converted from degrees and which
// results are printed as angles.
bool IsAngle(TSecondLawQuantity q) { return q == slM || q == slE || q == slTheta; }

double Reduce(double x) { return x - 2 * kPi * std::floor(x / (2 * kPi)); }

// An angle typed in degrees, in radians in [0, 2π).  Whole turns of a large
// angle come off exactly first, so that any typed angle keeps its place.
double AngleOfDegrees(double degrees) {
  // fmod keeps the sign: –450 becomes –90, which Reduce then lifts to 270°.
  if (std::fabs(degrees) >= 360) degrees = std::fmod(degrees, 360.0);
  return Reduce(degrees * kDeg);
}

// A found quantity that no ellipse has is refused.
TKeplerQty Physical(TSecondLawQuantity q, const TKeplerQty& v) {
  // An earlier refusal passes through untouched, so the line shows the original reason and not a
  // range complaint.
  if (!v.Ok()) return v;
  // An angle is written in degrees: so large that it has none is refused.
  if (IsAngle(q) && !std::isfinite(v.Value / kDeg)) return Refused(kRefusalTooLarge);
  // The range is tested in negated form so that a NaN, which fails every comparison, is refused
  // too. e = 0, a circle, passes; e = 1 does not.
  if (q == slEcc && !(v.Value >= 0 && v.Value < 1)) return Refused(QStringLiteral("нет, т.к. e вне пределов 0 ≤ e < 1"));
  if (q == slA && !(v.Value > 0)) return Refused(QStringLiteral("нет, т.к. a ≤ 0"));
  if (q == slR && !(v.Value > 0)) return Refused(QStringLiteral("нет, т.к. r ≤ 0"));
  return v;
}

// Sin and Cos hand a refusal on as it is, so formulas can be written without testing each operand.
TKeplerQty Sin(const TKeplerQty& a) { return a.Ok() ? Qty(std::sin(a.Value)) : a; }
TKeplerQty Cos(const TKeplerQty& a) { return a.Ok() ? Qty(std::cos(a.Value)) : a; }
// ctg of an angle that is exactly 0 does not exist.
TKeplerQty Ctg(const TKeplerQty& a) {
  if (!a.Ok()) return a;
  if (a.Value == 0) return Refused(kRefusalCtgZero);
  return Cos(a) / Sin(a);
}
TKeplerQty Tg(const TKeplerQty& a) { return Sin(a) / Cos(a); }

// 360° − angle when the condition holds.
TKeplerQty Mirror(const TKeplerQty& a, bool cond) {
  // Acos gives only 0 to 180°, the upper half of the orbit; mirroring reaches the lower half, so
  // 60° becomes 300°. An angle of 0 becomes 2π, not 0.
  if (!a.Ok() || !cond) return a;
  return Qty(2 * kPi - a.Value);
}

// Minus sign when E > 180° (the "(±E)" forms).
TKeplerQty SignByE(const TKeplerQty& v, const TKeplerQty& E) {
  // For values built from a square root, which lose their sign. E of exactly 180° keeps the value
  // as it is.
  if (!v.Ok() || !E.Ok() || E.Value <= kPi) return v;
  return -v;
}

// Quadrant rule for tg θ = y/x.
TKeplerQty ThetaFromTangent(const TKeplerQty& x, const TKeplerQty& y) {
  if (!x.Ok()) return x;
  if (!y.Ok()) return y;
  // On the vertical axis y / x does not exist, so the angle is set directly: 270° for negative y,
  // otherwise 90°.
  if (x.Value == 0) return Qty(y.Value < 0 ? 1.5 * kPi : 0.5 * kPi);
  // atan covers only –90° to 90°, so the quadrant is restored from the signs. For x = –1, y = 1 it
  // gives –45°, and adding 180° makes 135°; for x = 1, y = –1 adding 360° makes 315°.
  double t = std::atan(y.Value / x.Value);
  if (x.Value < 0)
    t += kPi;
  else if (y.Value < 0)
    t += 2 * kPi;
  return Qty(t);
}

// Roots of sin φ = value: φ₁ = arcsin (plus 360° when negative) and
// φ₂ = 180° − φ₁ (plus 360° when negative).
std::pair<TKeplerQty, TKeplerQty> AsinRoots(const TKeplerQty& value, const QString& angle) {
  // For the value –0.5 arcsin is –30°, so φ₁ = 330°; then 180° – 330° = –150° gives φ₂ = 210°. φ₁
  // is the root with a non-negative cosine and φ₂ its mirror across the y axis, and callers pair
  // them with x ≥ 0 and x ≤ 0 in that order. A refusal is returned as both roots.
  TKeplerQty p1 = Asin(value, angle);
  if (!p1.Ok()) return {p1, p1};
  if (p1.Value < 0) p1.Value += 2 * kPi;
  TKeplerQty p2 = Qty(kPi - p1.Value);
  if (p2.Value < 0) p2.Value += 2 * kPi;
  return {p1, p2};
}

// Holds the working values of one solution and collects its lines. Callers tick-test with T, read
// with V and store with Write or Write2. A value must be ticked or already written before V is
// used as a known, because V also returns what was typed in an unticked field.
class TSolver {
 public:
  explicit TSolver(const TSecondLawInput& in) : in_(in) {
    for (int i = 0; i < slCount; ++i) {
      const double v = in.Value[i];
      // All fields are loaded, ticked or not: the unticked ones later serve as hints for choosing
      // between two roots.
      raw_[i] = IsAngle(TSecondLawQuantity(i)) ? AngleOfDegrees(v) : v;
      q_[i] = in.Unread[i] ? Refused(kRefusalUnread) : Qty(raw_[i]);
    }
  }

  bool T(TSecondLawQuantity q) const { return in_.Ticked[q]; }
  // Refers to the stored value, which the next write of the same quantity changes; the formulas
  // therefore take copies.
  const TKeplerQty& V(TSecondLawQuantity q) const { return q_[q]; }
  // The typed number, angles in radians, which no write changes. It still tells the typed sign or
  // half after V has been replaced by a found value.
  double Raw(TSecondLawQuantity q) const { return raw_[q]; }

  // Writes a found quantity and keeps it for the later steps.
  void Write(TSecondLawQuantity q, const QString& formula, const TKeplerQty& found) {
    // The range check comes before storing, so a value refused here also enters the later formulas
    // as a refusal.
    const TKeplerQty v = Physical(q, found);
    TSolutionLine line;
    line.Heading = SecondLawCaption(q) + QStringLiteral(":");
    line.Formula = formula;
    line.Result = ValueLine(q, v);
    s_.Lines.push_back(line);
    Keep(q, v);
  }

  // Two candidate values; the second is used when useSecond holds.  Equal
  // texts write one line.
  void Write2(TSecondLawQuantity q, const QString& formula, const TKeplerQty& firstFound,
              const TKeplerQty& secondFound, bool useSecond) {
    // Each candidate is checked by itself, so one may print a value and the other a refusal.
    const TKeplerQty first = Physical(q, firstFound), second = Physical(q, secondFound);
    TSolutionLine line;
    line.Heading = SecondLawCaption(q) + QStringLiteral(":");
    line.Formula = formula;
    line.Result = ValueLine(q, first);
    const QString secondText = ValueLine(q, second);
    // The comparison is made on the printed texts, so roots that differ only beyond the shown
    // digits count as one. With cos(E) = –1 both E and 360° – E are 180°, and a single line is
    // written.
    if (secondText != line.Result) {
      line.Second = secondText;
      line.SecondUsed = useSecond;
    } else {
      // With one line printed, the kept value must be the one that line was made from.
      useSecond = false;
    }
    s_.Lines.push_back(line);
    Keep(q, useSecond ? second : first);
  }

  void Unsupported() {
    s_.Unsupported = true;
    s_.Messages << QStringLiteral("Этот набор данных пока не решается.");
  }

  // Moves the collected solution out, so it is the last call on a solver.
  TKeplerSolution Take() { return std::move(s_); }

 private:
  QString ValueLine(TSecondLawQuantity q, const TKeplerQty& v) const {
    return SecondLawSymbol(q) + QStringLiteral(" = ") + (IsAngle(q) ? AngleText(v) : QtyText(v));
  }
  // The one place where a result is stored: in q_ for later formulas and in Found for the caller.
  // Keeping the two together means the caller sees the same root that the calculation went on
  // with.
  void Keep(TSecondLawQuantity q, const TKeplerQty& v) {
    q_[q] = v;
    s_.Found[SecondLawSymbol(q)] = v;
  }

  // A reference, not a copy: the input must outlive the solver.
  const TSecondLawInput& in_;
  std::array<double, slCount> raw_{};
  std::array<TKeplerQty, slCount> q_{};
  TKeplerSolution s_;
};

const TKeplerQty kOne = Qty(1);

// Sub-rows after M and E are known, with Δ = E − M (rows 1 and 3).
void SubRowsByDelta(TSolver& s) {
  // Needs M and E settled; when M and θ are given, the caller writes E first.
  const TKeplerQty E = s.V(slE);
  // By Kepler's equation Δ = e sin E, so Δ stands in for e in all the forms below. With e = 0.5
  // and E = 90°, Δ = 0.5, rf = 1 and root = √0.75; for a = 2 this gives r = 2, x = –1, y ≈ 1.73.
  const TKeplerQty d = E - s.V(slM);
  const TKeplerQty sE = Sin(E), cE = Cos(E);
  const TKeplerQty num = sE * cE - d;          // sin E cos E − Δ
  const TKeplerQty den = sE - d * cE;          // sin E − Δ cos E
  // Equals |sin E| √(1 – e²), so the sign of sin E is lost here and SignByE has to restore it for
  // y.
  const TKeplerQty root = Sqrt(Sqr(sE) - Sqr(d));  // √(sin²E − Δ²)
  const TKeplerQty rf = kOne - d * Ctg(E);     // 1 − Δ ctg E
  // The first ticked one of a, r, x, y sets the scale, and the other three are written from it
  // even if they are ticked as well. With none ticked there is no scale and nothing is written.
  if (s.T(slA)) {
    const TKeplerQty a = s.V(slA);
    s.Write(slR, QStringLiteral("r = a (1 – Δ ctg(E))"), a * rf);
    s.Write(slX, QStringLiteral("x = a (cos(E) – Δ / sin(E))"), a * (cE - d / sE));
    s.Write(slY, QStringLiteral("y = a √(sin²(E) – Δ²)"), SignByE(a * root, E));
  } else if (s.T(slR)) {
    const TKeplerQty r = s.V(slR);
    s.Write(slA, QStringLiteral("a = r / (1 – Δ ctg(E))"), r / rf);
    s.Write(slX, QStringLiteral("x = r (sin(E) cos(E) – Δ) / (sin(E) – Δ cos(E))"), r * num / den);
    s.Write(slY, QStringLiteral("y = r √(sin²(E) – Δ²) / (1 – Δ ctg(E))"), SignByE(r * root / rf, E));
  } else if (s.T(slX)) {
    const TKeplerQty x = s.V(slX);
    s.Write(slA, QStringLiteral("a = x sin(E) / (sin(E) cos(E) – Δ)"), x * sE / num);
    s.Write(slR, QStringLiteral("r = x (sin(E) – Δ cos(E)) / (sin(E) cos(E) – Δ)"), x * den / num);
    s.Write(slY, QStringLiteral("y = x sin(E) √(sin²(E) – Δ²) / (sin(E) cos(E) – Δ)"), SignByE(x * sE * root / num, E));
  } else if (s.T(slY)) {
    const TKeplerQty y = s.V(slY);
    s.Write(slA, QStringLiteral("a = y / √(sin²(E) – Δ²)"), y / root);
    s.Write(slR, QStringLiteral("r = y (1 – Δ ctg(E)) / √(sin²(E) – Δ²)"), y * rf / root);
    s.Write(slX, QStringLiteral("x = y (sin(E) cos(E) – Δ) / (sin(E) √(sin²(E) – Δ²))"),
            SignByE(y * num / (sE * root), E));
  }
}

// Sub-rows after E and e are known (rows 2 and 4).
void SubRowsByEccentricity(TSolver& s) {
  // The factors are r, x and y of an ellipse with a = 1; each branch finds the scale from its
  // known and multiplies. With e = 0.5 and E = 60°, rf = 0.75, xf = 0 and yf = 0.75, so a = 4
  // gives r = 3, x = 0, y = 3.
  const TKeplerQty E = s.V(slE), e = s.V(slEcc);
  const TKeplerQty sE = Sin(E), cE = Cos(E);
  const TKeplerQty rf = kOne - e * cE;               // 1 − e cos E
  const TKeplerQty xf = cE - e;                      // cos E − e
  // sin E keeps its sign here, so y comes out negative in the lower half without SignByE.
  const TKeplerQty yf = Sqrt(kOne - Sqr(e)) * sE;    // √(1 − e²) sin E
  if (s.T(slA)) {
    const TKeplerQty a = s.V(slA);
    s.Write(slR, QStringLiteral("r = a (1 – e cos(E))"), a * rf);
    s.Write(slX, QStringLiteral("x = a (cos(E) – e)"), a * xf);
    s.Write(slY, QStringLiteral("y = a √(1 – e²) sin(E)"), a * yf);
  } else if (s.T(slR)) {
    const TKeplerQty r = s.V(slR);
    s.Write(slA, QStringLiteral("a = r / (1 – e cos(E))"), r / rf);
    s.Write(slX, QStringLiteral("x = r (cos(E) – e) / (1 – e cos(E))"), r * xf / rf);
    s.Write(slY, QStringLiteral("y = r √(1 – e²) sin(E) / (1 – e cos(E))"), r * yf / rf);
  } else if (s.T(slX)) {
    const TKeplerQty x = s.V(slX);
    s.Write(slA, QStringLiteral("a = x / (cos(E) – e)"), x / xf);
    s.Write(slR, QStringLiteral("r = x (1 – e cos(E)) / (cos(E) – e)"), x * rf / xf);
    s.Write(slY, QStringLiteral("y = x √(1 – e²) sin(E) / (cos(E) – e)"), x * yf / xf);
  } else if (s.T(slY)) {
    const TKeplerQty y = s.V(slY);
    s.Write(slA, QStringLiteral("a = y / (√(1 – e²) sin(E))"), y / yf);
    s.Write(slR, QStringLiteral("r = y (1 – e cos(E)) / (√(1 – e²) sin(E))"), y * rf / yf);
    s.Write(slX, QStringLiteral("x = y (cos(E) – e) / (√(1 – e²) sin(E))"), y * xf / yf);
  }
}

// θ by cos from E and e (rows 2 and 4).
void ThetaFromEccentricity(TSolver& s) {
  const TKeplerQty E = s.V(slE), e = s.V(slEcc);
  // θ and E lie in the same half of the orbit, so E tells whether the arccosine must be mirrored.
  // With e = 0.5, E = 60° gives θ = 90°, while E = 300° has the same cosine and gives 270°.
  const TKeplerQty c = (Cos(E) - e) / (kOne - e * Cos(E));
  s.Write(slTheta, QStringLiteral("cos(θ) = (cos(E) – e) / (1 – e cos(E))"),
          Mirror(Acos(c, QStringLiteral("θ")), E.Ok() && E.Value > kPi));
}

// Sub-rows after e and θ are known (rows 5 and 12; row 5 with its own D).
void SubRowsByTrueAnomaly(TSolver& s) {
  const TKeplerQty e = s.V(slEcc), th = s.V(slTheta);
  // Uses the orbit equation r = a (1 – e²) / (1 + e cos θ). With e = 0.5, θ = 90° and a = 4, p =
  // 0.75 and den = 1, so r = 3, x = 0, y = 3.
  const TKeplerQty p = kOne - Sqr(e);                 // 1 − e²
  const TKeplerQty den = kOne + e * Cos(th);          // 1 + e cos θ
  if (s.T(slA)) {
    const TKeplerQty a = s.V(slA);
    s.Write(slR, QStringLiteral("r = a (1 – e²) / (1 + e cos(θ))"), a * p / den);
    s.Write(slX, QStringLiteral("x = a (1 – e²) cos(θ) / (1 + e cos(θ))"), a * p * Cos(th) / den);
    s.Write(slY, QStringLiteral("y = a (1 – e²) sin(θ) / (1 + e cos(θ))"), a * p * Sin(th) / den);
  } else if (s.T(slR)) {
    const TKeplerQty r = s.V(slR);
    s.Write(slA, QStringLiteral("a = r (1 + e cos(θ)) / (1 – e²)"), r * den / p);
    s.Write(slX, QStringLiteral("x = r cos(θ)"), r * Cos(th));
    s.Write(slY, QStringLiteral("y = r sin(θ)"), r * Sin(th));
  } else if (s.T(slX)) {
    const TKeplerQty x = s.V(slX);
    s.Write(slA, QStringLiteral("a = x (1 + e cos(θ)) / ((1 – e²) cos(θ))"), x * den / (p * Cos(th)));
    s.Write(slR, QStringLiteral("r = x / cos(θ)"), x / Cos(th));
    s.Write(slY, QStringLiteral("y = x tg(θ)"), x * Tg(th));
  } else if (s.T(slY)) {
    const TKeplerQty y = s.V(slY);
    s.Write(slA, QStringLiteral("a = y (1 + e cos(θ)) / ((1 – e²) sin(θ))"), y * den / (p * Sin(th)));
    s.Write(slR, QStringLiteral("r = y / sin(θ)"), y / Sin(th));
    s.Write(slX, QStringLiteral("x = y ctg(θ)"), y * Ctg(th));
  }
}

void Row5(TSolver& s) {
  const TKeplerQty E = s.V(slE), th = s.V(slTheta);
  // e comes from solving cos θ = (cos E – e) / (1 – e cos E) for e. Putting it back gives 1 – e
  // cos E = sin²E / D, the ratio r / a used in the branches below. For E = 60° and θ = 90°, D = 1,
  // e = 0.5 and r / a = 0.75.
  const TKeplerQty D = kOne - Cos(E) * Cos(th);
  const TKeplerQty e = (Cos(E) - Cos(th)) / D;
  s.Write(slM, QStringLiteral("M = E – e sin(E),  e = (cos(E) – cos(θ)) / (1 – cos(E) cos(θ))"), E - e * Sin(E));
  s.Write(slEcc, QStringLiteral("e = (cos(E) – cos(θ)) / (1 – cos(E) cos(θ))"), e);
  const TKeplerQty s2 = Sqr(Sin(E));
  if (s.T(slA)) {
    const TKeplerQty a = s.V(slA);
    s.Write(slR, QStringLiteral("r = a sin²(E) / D"), a * s2 / D);
    s.Write(slX, QStringLiteral("x = a sin²(E) cos(θ) / D"), a * s2 * Cos(th) / D);
    s.Write(slY, QStringLiteral("y = a sin²(E) sin(θ) / D"), a * s2 * Sin(th) / D);
  } else if (s.T(slR)) {
    const TKeplerQty r = s.V(slR);
    s.Write(slA, QStringLiteral("a = r D / sin²(E)"), r * D / s2);
    s.Write(slX, QStringLiteral("x = r cos(θ)"), r * Cos(th));
    s.Write(slY, QStringLiteral("y = r sin(θ)"), r * Sin(th));
  } else if (s.T(slX)) {
    const TKeplerQty x = s.V(slX);
    s.Write(slA, QStringLiteral("a = x D / (cos(θ) sin²(E))"), x * D / (Cos(th) * s2));
    s.Write(slR, QStringLiteral("r = x / cos(θ)"), x / Cos(th));
    s.Write(slY, QStringLiteral("y = x tg(θ)"), x * Tg(th));
  } else if (s.T(slY)) {
    const TKeplerQty y = s.V(slY);
    s.Write(slA, QStringLiteral("a = y D / (sin(θ) sin²(E))"), y * D / (Sin(th) * s2));
    s.Write(slR, QStringLiteral("r = y / sin(θ)"), y / Sin(th));
    s.Write(slX, QStringLiteral("x = y ctg(θ)"), y * Ctg(th));
  }
}

// Rows 6 to 11: E with two of a, r, x, y.
void RowsOfE(TSolver& s) {
  const TKeplerQty E = s.V(slE);
  const TKeplerQty sE = Sin(E), cE = Cos(E), s2 = Sqr(sE);
  // The lower half of the orbit, where y and sin E are negative and θ exceeds 180°.
  const bool far = E.Ok() && E.Value > kPi;
  const QString th = QStringLiteral("θ");
  // The pairs are tried in a fixed order, so with three ticked the first matching pair counts and
  // the third quantity is found anew. The last branch has no test of its own and relies on the
  // caller having checked that one of the six pairs is ticked.
  if (s.T(slA) && s.T(slR)) {
    const TKeplerQty a = s.V(slA), r = s.V(slR);
    s.Write(slM, QStringLiteral("M = E – tg(E) (1 – r / a)"), E - Tg(E) * (kOne - r / a));
    s.Write(slEcc, QStringLiteral("e = (a – r) / (a cos(E))"), (a - r) / (a * cE));
    s.Write(slTheta, QStringLiteral("cos(θ) = (r – a sin²(E)) / (r cos(E))"),
            Mirror(Acos((r - a * s2) / (r * cE), th), far));
    s.Write(slX, QStringLiteral("x = (r – a sin²(E)) / cos(E)"), (r - a * s2) / cE);
    // The root equals a |cos E| √(1 – e²), so tg(E) brings in the wrong sign wherever cos E is
    // negative, that is between 90° and 270°. For E = 120°, a = 4, r = 5 the root is √3 and tg(E)
    // is –√3; the product –3 is turned into y = 3.
    const TKeplerQty y = Tg(E) * Sqrt(Sqr(a * cE) - Sqr(a - r));
    const bool left = E.Ok() && E.Value > 0.5 * kPi && E.Value < 1.5 * kPi;
    s.Write(slY, QStringLiteral("y = tg(E) √((a cos(E))² – (a – r)²)"), left ? -y : y);
  } else if (s.T(slA) && s.T(slX)) {
    const TKeplerQty a = s.V(slA), x = s.V(slX);
    s.Write(slM, QStringLiteral("M = E – sin(E) (cos(E) – x / a)"), E - sE * (cE - x / a));
    s.Write(slEcc, QStringLiteral("e = cos(E) – x / a"), cE - x / a);
    s.Write(slTheta, QStringLiteral("cos(θ) = x / (x cos(E) + a sin²(E))"), Mirror(Acos(x / (x * cE + a * s2), th), far));
    // r = x cos E + a sin²E is also the denominator in the cosine of θ above, which is x / r.
    s.Write(slR, QStringLiteral("r = x cos(E) + a sin²(E)"), x * cE + a * s2);
    s.Write(slY, QStringLiteral("y = sin(E) √(a² – (a cos(E) – x)²)"), sE * Sqrt(Sqr(a) - Sqr(a * cE - x)));
  } else if (s.T(slA) && s.T(slY)) {
    const TKeplerQty a = s.V(slA), y = s.V(slY);
    // R is already the root that the printed formulas show as √R. It equals a e |sin E|, so the
    // upper sign holds up to E = 180° and the lower one beyond, which is why far selects the
    // second value in each pair. For a = 4, y = 3, E = 60°: R = √3, r = 4 – 1 = 3, x = 2 – 2 = 0.
    const TKeplerQty R = Sqrt(Sqr(a) * s2 - Sqr(y));
    s.Write2(slM, QStringLiteral("M = E ∓ √(a² sin²(E) – y²) / a"), E - R / a, E + R / a, far);
    s.Write(slEcc, QStringLiteral("e = √(1 – (y / (a sin(E)))²)"), Sqrt(kOne - Sqr(y / (a * sE))));
    s.Write2(slTheta, QStringLiteral("cos(θ) = (a sin(E) cos(E) ∓ √R) / (a sin(E) ∓ √R cos(E))"),
             Mirror(Acos((a * sE * cE - R) / (a * sE - R * cE), th), far),
             Mirror(Acos((a * sE * cE + R) / (a * sE + R * cE), th), far), far);
    s.Write2(slR, QStringLiteral("r = a ∓ √R ctg(E)"), a - R * Ctg(E), a + R * Ctg(E), far);
    s.Write2(slX, QStringLiteral("x = a cos(E) ∓ √R / sin(E)"), a * cE - R / sE, a * cE + R / sE, far);
  } else if (s.T(slR) && s.T(slX)) {
    const TKeplerQty r = s.V(slR), x = s.V(slX);
    // Solved for e from cos E = (x + r e) / (r + x e). For r = 3, x = 0, E = 60° it is –1.5 / –3 =
    // 0.5.
    const TKeplerQty e = (x - r * cE) / (x * cE - r);
    s.Write(slM, QStringLiteral("M = E – e sin(E),  e = (x – r cos(E)) / (x cos(E) – r)"), E - e * sE);
    s.Write(slEcc, QStringLiteral("e = (x – r cos(E)) / (x cos(E) – r)"), e);
    const TKeplerQty t = Acos(x / r, th);
    // x / r gives the same cosine for θ and 360° – θ; both are printed and the half in which E
    // lies decides which is kept.
    s.Write2(slTheta, QStringLiteral("cos(θ) = x / r"), t, Mirror(t, true), far);
    s.Write(slA, QStringLiteral("a = (r – x cos(E)) / sin²(E)"), (r - x * cE) / s2);
    s.Write(slY, QStringLiteral("y = √(r² – x²)"), SignByE(Sqrt(Sqr(r) - Sqr(x)), E));
  } else if (s.T(slX) && s.T(slY)) {
    const TKeplerQty x = s.V(slX), y = s.V(slY);
    // r is needed by e and a, so it is computed first although its line is written last.
    const TKeplerQty r = Sqrt(Sqr(x) + Sqr(y));
    const TKeplerQty e = (x - r * cE) / (x * cE - r);
    s.Write(slM, QStringLiteral("M = E – e sin(E),  e = (x – r cos(E)) / (x cos(E) – r),  r = √(x² + y²)"),
            E - e * sE);
    s.Write(slEcc, QStringLiteral("e = (x – r cos(E)) / (x cos(E) – r)"), e);
    s.Write(slTheta, QStringLiteral("tg(θ) = y / x"), ThetaFromTangent(x, y));
    s.Write(slA, QStringLiteral("a = (r – x cos(E)) / sin²(E)"), (r - x * cE) / s2);
    s.Write(slR, QStringLiteral("r = √(x² + y²)"), r);
  } else {
    // E, r, y: x = ±√(r² − y²).
    const TKeplerQty r = s.V(slR), y = s.V(slY);
    const TKeplerQty x1 = Sqrt(Sqr(r) - Sqr(y)), x2 = -x1;
    const TKeplerQty e1 = (x1 - r * cE) / (x1 * cE - r), e2 = (x2 - r * cE) / (x2 * cE - r);
    const TKeplerQty M1 = E - e1 * sE, M2 = E - e2 * sE;
    // With e ≥ 0, M = E – e sin E cannot exceed E in the upper half nor fall below it in the lower
    // half. If the first root breaks this, its e is negative and the second is taken. For E =
    // 120°, r = 5, y = 3: x = 4 gives e ≈ –0.93, x = –4 gives e = 0.5. The same flag goes to every
    // pair below so that all the kept values belong to one x.
    const bool second = M1.Ok() && E.Ok() && ((E.Value < kPi && M1.Value > E.Value) || (E.Value > kPi && M1.Value < E.Value));
    s.Write2(slM, QStringLiteral("M = E – e sin(E),  e = (x – r cos(E)) / (x cos(E) – r),  x = ±√(r² – y²)"), M1, M2,
             second);
    s.Write2(slEcc, QStringLiteral("e = (x – r cos(E)) / (x cos(E) – r)"), e1, e2, second);
    const auto [t1, t2] = AsinRoots(y / r, th);
    s.Write2(slTheta, QStringLiteral("sin(θ) = y / r"), t1, t2, second);
    s.Write2(slA, QStringLiteral("a = (r – x cos(E)) / sin²(E)"), (r - x1 * cE) / s2, (r - x2 * cE) / s2, second);
    s.Write2(slX, QStringLiteral("x = ±√(r² – y²)"), x1, x2, second);
  }
}

// Rows 13 to 18: e with two of a, r, x, y.
void RowsOfEccentricity(TSolver& s) {
  const TKeplerQty e = s.V(slEcc);
  const TKeplerQty p = kOne - Sqr(e);
  // The typed y is read even when it is not ticked: e with two lengths often fits a point above
  // the axis and one below, and the sign of y chooses between them.
  const bool yNegative = s.Raw(slY) < 0;
  const QString sE = QStringLiteral("E"), th = QStringLiteral("θ");
  // Writes E with its mirror and then M, and returns the E that was kept. M and the later choices
  // of θ and y thus follow the same half of the orbit.
  auto writeE = [&](const QString& formula, const TKeplerQty& cosE) {
    const TKeplerQty E = Acos(cosE, sE);
    s.Write2(slE, formula, E, Mirror(E, true), yNegative);
    const TKeplerQty E2 = s.V(slE);
    s.Write(slM, QStringLiteral("M = E – e sin(E)"), E2 - e * Sin(E2));
    return E2;
  };
  auto far = [](const TKeplerQty& E) { return E.Ok() && E.Value > kPi; };
  if (s.T(slA) && s.T(slR)) {
    const TKeplerQty a = s.V(slA), r = s.V(slR);
    const TKeplerQty E = writeE(QStringLiteral("cos(E) = (a – r) / (a e)"), (a - r) / (a * e));
    // From the orbit equation solved for cos θ. With a = 4, r = 3, e = 0.5 it is (3 – 3) / 1.5 =
    // 0, so θ is 90° or 270° according to the half of E.
    const TKeplerQty t = Acos((a * p - r) / (e * r), th);
    s.Write2(slTheta, QStringLiteral("cos(θ) = (a (1 – e²) – r) / (e r)"), t, Mirror(t, true), far(E));
    s.Write(slX, QStringLiteral("x = (a (1 – e²) – r) / e"), (a * p - r) / e);
    s.Write(slY, QStringLiteral("y = √(1 – e²) √(a² e² – (a – r)²) / e"),
            SignByE(Sqrt(p) * Sqrt(Sqr(a * e) - Sqr(a - r)) / e, E));
  } else if (s.T(slA) && s.T(slX)) {
    const TKeplerQty a = s.V(slA), x = s.V(slX);
    const TKeplerQty E = writeE(QStringLiteral("cos(E) = x / a + e"), x / a + e);
    // The denominator a (1 – e²) – e x is r, so this is again cos θ = x / r.
    const TKeplerQty t = Acos(x / (a * p - e * x), th);
    s.Write2(slTheta, QStringLiteral("cos(θ) = x / (a (1 – e²) – e x)"), t, Mirror(t, true), far(E));
    s.Write(slR, QStringLiteral("r = a (1 – e²) – e x"), a * p - e * x);
    s.Write(slY, QStringLiteral("y = √(1 – e²) √(a² – (a e + x)²)"), SignByE(Sqrt(p) * Sqrt(Sqr(a) - Sqr(a * e + x)), E));
  } else if (s.T(slR) && s.T(slX)) {
    const TKeplerQty r = s.V(slR), x = s.V(slX);
    const TKeplerQty E = writeE(QStringLiteral("cos(E) = (x + r e) / (r + x e)"), (x + r * e) / (r + x * e));
    const TKeplerQty t = Acos(x / r, th);
    s.Write2(slTheta, QStringLiteral("cos(θ) = x / r"), t, Mirror(t, true), far(E));
    s.Write(slA, QStringLiteral("a = (e x + r) / (1 – e²)"), (e * x + r) / p);
    s.Write(slY, QStringLiteral("y = √(r² – x²)"), SignByE(Sqrt(Sqr(r) - Sqr(x)), E));
  } else if (s.T(slX) && s.T(slY)) {
    const TKeplerQty x = s.V(slX), y = s.V(slY);
    const TKeplerQty r = Sqrt(Sqr(x) + Sqr(y));
    // Here y is a known, so its sign settles the half and a single value is written instead of a
    // pair.
    s.Write(slE, QStringLiteral("cos(E) = (r e + x) / (r + x e),  r = √(x² + y²)"),
            Mirror(Acos((r * e + x) / (r + x * e), sE), y.Ok() && y.Value < 0));
    const TKeplerQty E = s.V(slE);
    s.Write(slM, QStringLiteral("M = E – e sin(E)"), E - e * Sin(E));
    s.Write(slTheta, QStringLiteral("tg(θ) = y / x"), ThetaFromTangent(x, y));
    s.Write(slA, QStringLiteral("a = (r + x e) / (1 – e²)"), (r + x * e) / p);
    s.Write(slR, QStringLiteral("r = √(x² + y²)"), r);
  } else if (s.T(slA)) {
    // e, a, y.
    const TKeplerQty a = s.V(slA), y = s.V(slY);
    // The sine leaves open whether E is left or right of the centre. At this point E and x are not
    // ticked, so both serve only as typed hints, and the second root is taken when x is negative
    // and E lies between 90° and 270°.
    const auto [E1, E2] = AsinRoots(y / (a * Sqrt(p)), sE);
    const double typedE = s.Raw(slE);
    const bool second = s.Raw(slX) < 0 && typedE > 0.5 * kPi && typedE < 1.5 * kPi;
    s.Write2(slE, QStringLiteral("sin(E) = y / (a √(1 – e²))"), E1, E2, second);
    const TKeplerQty E = s.V(slE);
    s.Write(slM, QStringLiteral("M = E – e sin(E)"), E - e * Sin(E));
    // W equals a |cos E|, so the upper signs belong to E1 and the lower to E2. For a = 4, e = 0.5,
    // y = 3: E is 60° or 120°, W = 2, r is 3 or 5, and x is 0 or –4.
    const TKeplerQty W = Sqrt(Sqr(a) - Sqr(y) / p);
    const TKeplerQty r1 = a - e * W, r2 = a + e * W;
    const TKeplerQty x1 = W - a * e, x2 = -W - a * e;
    s.Write2(slTheta, QStringLiteral("cos(θ) = x / r,  W = √(a² – y² / (1 – e²)),  r = a ∓ e W,  x = ±W – a e"),
             Mirror(Acos(x1 / r1, th), far(E)), Mirror(Acos(x2 / r2, th), far(E)), second);
    s.Write2(slR, QStringLiteral("r = a ∓ e W"), r1, r2, second);
    s.Write2(slX, QStringLiteral("x = ±W – a e"), x1, x2, second);
  } else {
    // e, r, y: x = ±√(r² − y²).
    const TKeplerQty r = s.V(slR), y = s.V(slY);
    const bool below = y.Ok() && y.Value < 0;
    const TKeplerQty root = Sqrt(Sqr(r) - Sqr(y));
    const TKeplerQty x1 = root, x2 = -root;
    // x is not ticked in this branch; its typed sign is the hint that picks the side.
    const bool second = s.Raw(slX) < 0;
    s.Write2(slE, QStringLiteral("cos(E) = (x + r e) / (r + x e),  x = ±√(r² – y²)"),
             Mirror(Acos((x1 + r * e) / (r + x1 * e), sE), below), Mirror(Acos((x2 + r * e) / (r + x2 * e), sE), below),
             second);
    const TKeplerQty E = s.V(slE);
    s.Write(slM, QStringLiteral("M = E – e sin(E)"), E - e * Sin(E));
    const auto [t1, t2] = AsinRoots(y / r, th);
    s.Write2(slTheta, QStringLiteral("sin(θ) = y / r"), t1, t2, second);
    const TKeplerQty t = s.V(slTheta);
    // a and x follow the θ that was kept, so they stay on its side of the focus. For e = 0.5, r =
    // 5, y = 3 the root is 4: on the right a = 7 / 0.75 ≈ 9.33, on the left a = 3 / 0.75 = 4.
    const bool left = t.Ok() && t.Value > 0.5 * kPi && t.Value < 1.5 * kPi;
    s.Write2(slA, QStringLiteral("a = (r ± e √(r² – y²)) / (1 – e²)"), (r + e * root) / p, (r - e * root) / p, left);
    s.Write2(slX, QStringLiteral("x = ±√(r² – y²)"), x1, x2, left);
  }
}

// Rows 19, 20, 22 and 24 with a also ticked, once r, x and y are known:
// e from a e² + x e + (r − a) = 0, then E by the row's cosine and M.
enum TCosOfE { ceFromR, ceFromX, ceFromRX, ceFromRXSingle, ceFromSinY, ceFromBothX };

void WithSemiMajorAxis(TSolver& s, TCosOfE form) {
  // r, x and y are read from the solver, so the caller must have written the ones that were not
  // typed before calling this.
  const TKeplerQty a = s.V(slA), r = s.V(slR), x = s.V(slX), y = s.V(slY);
  // The discriminant of that quadratic. For a = 4, r = 3, x = 0 the root is 4 and e = ±0.5, the
  // negative one being refused when written. For a = 4, r = 5, x = –4 it is 0, and both values are
  // 0.5.
  const TKeplerQty root = Sqrt(Sqr(x) - Qty(4) * a * (r - a));
  const TKeplerQty e1 = (-x + root) / (Qty(2) * a), e2 = (-x - root) / (Qty(2) * a);
  s.Write2(slEcc, QStringLiteral("e = (–x ± √(x² – 4a (r – a))) / (2a)"), e1, e2, e1.Ok() && e1.Value < 0);
  const TKeplerQty e = s.V(slEcc);
  const bool below = y.Ok() && y.Value < 0;
  const QString sym = QStringLiteral("E");
  TKeplerQty E;
  // Each form gives E by the formula that suits the caller's knowns; all of them use the e kept
  // above, so e has to be written first.
  switch (form) {
    case ceFromR: {
      const TKeplerQty E1 = Acos((a - r) / (a * e), sym);
      s.Write2(slE, QStringLiteral("cos(E) = (a – r) / (a e)"), E1, Mirror(E1, true), below);
      break;
    }
    case ceFromX: {
      const TKeplerQty E1 = Acos(x / a + e, sym);
      s.Write2(slE, QStringLiteral("cos(E) = x / a + e"), E1, Mirror(E1, true), below);
      break;
    }
    case ceFromRX: {
      const TKeplerQty E1 = Acos((x + r * e) / (r + x * e), sym);
      s.Write2(slE, QStringLiteral("cos(E) = (x + r e) / (r + x e)"), E1, Mirror(E1, true), below);
      break;
    }
    case ceFromRXSingle:
      s.Write(slE, QStringLiteral("cos(E) = (r e + x) / (r + x e)"), Mirror(Acos((r * e + x) / (r + x * e), sym), below));
      break;
    case ceFromSinY: {
      const auto [E1, E2] = AsinRoots(y / (a * Sqrt(Qty(1) - Sqr(e))), sym);
      const double typedE = s.Raw(slE);
      const bool second = x.Ok() && x.Value < 0 && typedE > 0.5 * kPi && typedE < 1.5 * kPi;
      s.Write2(slE, QStringLiteral("sin(E) = y / (a √(1 – e²))"), E1, E2, second);
      break;
    }
    case ceFromBothX: {
      // This root is ±x from r and y and hides the discriminant root of the outer scope. θ,
      // already written by the caller, tells which sign of x is meant.
      const TKeplerQty root = Sqrt(Sqr(r) - Sqr(y));
      const TKeplerQty x1 = root, x2 = -root;
      const TKeplerQty t = s.V(slTheta);
      const bool left = t.Ok() && t.Value > 0.5 * kPi && t.Value < 1.5 * kPi;
      s.Write2(slE, QStringLiteral("cos(E) = (x + r e) / (r + x e),  x = ±√(r² – y²)"),
               Mirror(Acos((x1 + r * e) / (r + x1 * e), sym), below), Mirror(Acos((x2 + r * e) / (r + x2 * e), sym), below),
               left);
      break;
    }
  }
  // Read back from the solver, so that M is computed from the root that was kept and
  // range-checked.
  E = s.V(slE);
  s.Write(slM, QStringLiteral("M = E – e sin(E)"), E - e * Sin(E));
}

}  // namespace

QString SecondLawSymbol(TSecondLawQuantity q) { return QString::fromUtf8(kSymbols[q]); }
QString SecondLawCaption(TSecondLawQuantity q) { return QString::fromUtf8(kCaptions[q]); }

// Newton's method on f(E) = E – e(E) sin E – M, where e(E) is the eccentricity that joins E with
// the given θ. It starts at E = θ, where e is 0. For θ = 0 the denominator D vanishes at once and
// the result is a refusal. Both arguments are in radians.
TKeplerQty EccentricAnomalyFromMeanAndTrue(double M, double theta) {
  constexpr double kEps = 100.0 * 0x1p-52;
  const double ct = std::cos(theta);
  double E = theta;
  for (int i = 0; i < 15; ++i) {
    const double cE = std::cos(E), sE = std::sin(E);
    const double D = 1 - cE * ct;
    if (D == 0) return Refused(kRefusalDivision);
    const double e = (cE - ct) / D;
    const double f = E - e * sE - M;
    // The derivative of f. Its last term comes from D itself depending on E, as D′ = sin E cos θ.
    const double fp = 1 + sE * sE / D - (cE - ct) * cE / D + (cE - ct) * sE * sE * ct / (D * D);
    if (fp == 0) return Refused(kRefusalDivision);
    E -= f / fp;
    // f belongs to the E before the step, so the last correction is still applied when the
    // tolerance is met.
    if (std::fabs(f) <= kEps) break;
  }
  return Qty(E);
}

// Zero or a negative interval gives the full 36 sectors. The division drops a remainder, so 50°
// gives 7, and a fine interval is capped: 5° would make 72 and gives 36.
int SecondLawSectorCount(int intervalDegrees) {
  if (intervalDegrees <= 0) return 36;
  return std::min(36, 360 / intervalDegrees);
}

QString SecondLawInputFault(const TSecondLawInput& in) {
  // Only ticked and readable values are tested. An unreadable one is no range fault here; it
  // enters the solver as a refusal with its own reason.
  const auto has = [&](TSecondLawQuantity q) { return in.Ticked[q] && !in.Unread[q]; };
  // Only the first fault is reported, e before a and a before r.
  if (has(slEcc) && !(in.Value[slEcc] >= 0 && in.Value[slEcc] < 1))
    return QStringLiteral("Значение \"%1\" должно быть в пределах 0 ≤ e < 1: эксцентриситет эллипса меньше единицы!")
        .arg(SecondLawCaption(slEcc));
  for (TSecondLawQuantity q : {slA, slR})
    if (has(q) && !(in.Value[q] > 0))
      return QStringLiteral("Значение \"%1\" должно быть больше нуля!").arg(SecondLawCaption(q));
  return QString();
}

TKeplerSolution SolveSecondLaw(const TSecondLawInput& in) {
  const QString fault = SecondLawInputFault(in);
  if (!fault.isEmpty()) {
    // An input fault ends the work before any line is written; the answer holds just the message
    // and the flag.
    TKeplerSolution f;
    f.Messages << fault;
    f.InputFault = true;
    return f;
  }
  TSolver s(in);
  // Looks at the ticks alone, so a ticked but unreadable value still selects its branch, and the
  // lines that depend on it show the refusal.
  auto has = [&](std::initializer_list<TSecondLawQuantity> qs) {
    return std::all_of(qs.begin(), qs.end(), [&](TSecondLawQuantity q) { return in.Ticked[q]; });
  };
  // Copies of the starting values. One that is not ticked holds merely what was typed, so a branch
  // may use only those its own test names and must read found values back through V.
  const TKeplerQty M = s.V(slM), E = s.V(slE), e = s.V(slEcc), th = s.V(slTheta);
  // The tests run from pairs that fix the angles and e to those that fix only the point. Order
  // matters with extra ticks: M, E and e together are solved from M and E, and e is then found
  // again.
  if (has({slM, slE})) {
    const TKeplerQty d = E - M;
    s.Write(slEcc, QStringLiteral("e = Δ / sin(E),  Δ = E – M"), d / Sin(E));
    const TKeplerQty c = (Sin(E) * Cos(E) - d) / (Sin(E) - d * Cos(E));
    s.Write(slTheta, QStringLiteral("cos(θ) = (sin(E) cos(E) – Δ) / (sin(E) – Δ cos(E))"),
            Mirror(Acos(c, QStringLiteral("θ")), E.Value > kPi));
    SubRowsByDelta(s);
  } else if (has({slM, slEcc})) {
    // The first refusal among the knowns becomes the result for E; the equation is solved
    // numerically only when both M and e have values.
    s.Write(slE, QStringLiteral("E – e sin(E) = M"),
            !M.Ok() ? M : !e.Ok() ? e : Qty(EccentricAnomaly(M.Value, e.Value)));
    ThetaFromEccentricity(s);
    SubRowsByEccentricity(s);
  } else if (has({slM, slTheta})) {
    s.Write(slE, QStringLiteral("E – e sin(E) = M,  e = (cos(E) – cos(θ)) / (1 – cos(E) cos(θ))"),
            !M.Ok() ? M : !th.Ok() ? th : EccentricAnomalyFromMeanAndTrue(M.Value, th.Value));
    const TKeplerQty E2 = s.V(slE);
    s.Write(slEcc, QStringLiteral("e = Δ / sin(E),  Δ = E – M"), (E2 - M) / Sin(E2));
    SubRowsByDelta(s);
  } else if (has({slE, slEcc})) {
    s.Write(slM, QStringLiteral("M = E – e sin(E)"), E - e * Sin(E));
    ThetaFromEccentricity(s);
    SubRowsByEccentricity(s);
  } else if (has({slE, slTheta})) {
    Row5(s);
  } else if (has({slE, slA, slR}) || has({slE, slA, slX}) || has({slE, slA, slY}) || has({slE, slR, slX}) ||
             has({slE, slR, slY}) || has({slE, slX, slY})) {
    RowsOfE(s);
  } else if (has({slEcc, slTheta})) {
    // The inverse of the formula for cos θ by E. With e = 0.5 and θ = 90° it gives cos E = 0.5, so
    // E = 60°; θ = 270° gives 300° through the mirror.
    const TKeplerQty c = (Cos(th) + e) / (kOne + e * Cos(th));
    s.Write(slE, QStringLiteral("cos(E) = (cos(θ) + e) / (1 + e cos(θ))"),
            Mirror(Acos(c, QStringLiteral("E")), th.Value > kPi));
    const TKeplerQty E2 = s.V(slE);
    s.Write(slM, QStringLiteral("M = E – e sin(E)"), E2 - e * Sin(E2));
    SubRowsByTrueAnomaly(s);
  } else if (has({slEcc, slA, slR}) || has({slEcc, slA, slX}) || has({slEcc, slA, slY}) ||
             has({slEcc, slR, slX}) || has({slEcc, slR, slY}) || has({slEcc, slX, slY})) {
    RowsOfEccentricity(s);
  } else if (has({slTheta, slR}) || has({slTheta, slX}) || has({slTheta, slY})) {
    // θ with one length fixes the point but not the ellipse, so e, E and M follow only when a is
    // ticked too. r, x and y must all be in place before WithSemiMajorAxis reads them.
    if (in.Ticked[slR]) {
      const TKeplerQty r = s.V(slR);
      s.Write(slX, QStringLiteral("x = r cos(θ)"), r * Cos(th));
      s.Write(slY, QStringLiteral("y = r sin(θ)"), r * Sin(th));
      if (in.Ticked[slA]) WithSemiMajorAxis(s, ceFromR);
    } else if (in.Ticked[slX]) {
      const TKeplerQty x = s.V(slX);
      s.Write(slR, QStringLiteral("r = x / cos(θ)"), x / Cos(th));
      s.Write(slY, QStringLiteral("y = x tg(θ)"), x * Tg(th));
      if (in.Ticked[slA]) WithSemiMajorAxis(s, ceFromX);
    } else {
      const TKeplerQty y = s.V(slY);
      s.Write(slR, QStringLiteral("r = y / sin(θ)"), y / Sin(th));
      s.Write(slX, QStringLiteral("x = y ctg(θ)"), y * Ctg(th));
      if (in.Ticked[slA]) WithSemiMajorAxis(s, ceFromSinY);
    }
  } else if (has({slR, slX}) || has({slR, slY}) || has({slX, slY})) {
    if (has({slR, slX})) {
      const TKeplerQty r = s.V(slR), x = s.V(slX);
      const TKeplerQty t = Acos(x / r, QStringLiteral("θ"));
      // x / r leaves two angles; the sign of the typed y, which is not ticked as a rule here,
      // selects the lower half, and y below then takes its sign from the θ that was kept.
      s.Write2(slTheta, QStringLiteral("cos(θ) = x / r"), t, Mirror(t, true), s.Raw(slY) < 0);
      const TKeplerQty y = Sqrt(Sqr(r) - Sqr(x));
      const TKeplerQty t2 = s.V(slTheta);
      s.Write(slY, QStringLiteral("y = √(r² – x²)"), t2.Ok() && t2.Value > kPi ? -y : y);
      if (in.Ticked[slA]) WithSemiMajorAxis(s, ceFromRX);
    } else if (has({slR, slY})) {
      const TKeplerQty r = s.V(slR), y = s.V(slY);
      TKeplerQty t1 = Asin(y / r, QStringLiteral("θ"));
      // Both roots are brought to 0 to 360°: y / r = 0.6 gives about 36.9° and 143.1°. The second
      // is kept when the typed x is negative, and x then takes its sign from the kept θ.
      if (t1.Ok() && t1.Value < 0) t1.Value += 2 * kPi;
      TKeplerQty t2 = t1;
      if (t2.Ok()) {
        t2.Value = kPi - t1.Value;
        if (t2.Value < 0) t2.Value += 2 * kPi;
      }
      s.Write2(slTheta, QStringLiteral("sin(θ) = y / r"), t1, t2, s.Raw(slX) < 0);
      const TKeplerQty x = Sqrt(Sqr(r) - Sqr(y));
      const TKeplerQty t = s.V(slTheta);
      s.Write(slX, QStringLiteral("x = √(r² – y²)"),
              t.Ok() && t.Value > 0.5 * kPi && t.Value < 1.5 * kPi ? -x : x);
      if (in.Ticked[slA]) WithSemiMajorAxis(s, ceFromBothX);
    } else {
      const TKeplerQty x = s.V(slX), y = s.V(slY);
      // With both coordinates known the quadrant is certain, so θ has one value and no typed hint
      // is needed.
      s.Write(slTheta, QStringLiteral("tg(θ) = y / x"), ThetaFromTangent(x, y));
      s.Write(slR, QStringLiteral("r = √(x² + y²)"), Sqrt(Sqr(x) + Sqr(y)));
      if (in.Ticked[slA]) WithSemiMajorAxis(s, ceFromRXSingle);
    }
  }
  return s.Take();
}
