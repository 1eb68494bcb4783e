#include "kepler_third_law.h"

#include <algorithm>
#include <vector>

namespace {

const char* const kSymbols[tlCount] = {"M₁", "m₁", "M₂", "m₂", "T₁", "T₂", "a₁", "a₂"};
const char* const kCaptions[tlCount] = {"Масса Солнца",           "Масса планеты",
                                        "Масса звезды",           "Масса спутника (планеты)",
                                        "Сидерический период - 1", "Сидерический период - 2",
                                        "Расстояние - 1",         "Расстояние - 2"};

// One reading of the relation: which masses make up each pair's sum.
struct TRelation {
  std::vector<TThirdLawQuantity> Pair1;
  std::vector<TThirdLawQuantity> Pair2;
};

bool IsMass(TThirdLawQuantity q) { return q == tlM1 || q == tlm1 || q == tlM2 || q == tlm2; }

// A found quantity that cannot be: a negative mass, a period or a distance
// not above 0.
TKeplerQty Physical(TThirdLawQuantity q, const TKeplerQty& v) {
  if (!v.Ok()) return v;
  if (IsMass(q) && v.Value < 0) return Refused(QStringLiteral("нет, т.к. масса получилась отрицательной"));
  if (!IsMass(q) && !(v.Value > 0)) return Refused(QStringLiteral("нет, т.к. значение должно быть больше нуля"));
  return v;
}

class TSolver {
 public:
  explicit TSolver(const TThirdLawInput& in) : in_(in) {
    for (int i = 0; i < tlCount; ++i) v_[i] = in.Unread[i] ? Refused(kRefusalUnread) : Qty(in.Value[i]);
  }

  // The symbol as written: the common mass is "M" when M₂ is M₁.
  QString Sym(TThirdLawQuantity q) const {
    if (in_.SameAsSun && (q == tlM1 || q == tlM2)) return QStringLiteral("M");
    return ThirdLawSymbol(q);
  }

  // M₂ as it stands in the relation.
  TThirdLawQuantity StarSlot() const {
    if (in_.SameAsSun) return tlM1;
    if (in_.SameAsPlanet) return tlm1;
    return tlM2;
  }

  TRelation Relation(bool neglectM1, bool neglectM2, bool planetBesideSun) const {
    TRelation r;
    r.Pair1.push_back(tlM1);
    if (!neglectM1 && !planetBesideSun) r.Pair1.push_back(tlm1);
    r.Pair2.push_back(StarSlot());
    if (!neglectM2) r.Pair2.push_back(tlm2);
    return r;
  }

  QString SumText(const std::vector<TThirdLawQuantity>& pair, TThirdLawQuantity skip) const {
    QStringList parts;
    for (TThirdLawQuantity q : pair)
      if (q != skip) parts << Sym(q);
    if (parts.size() == 1) return parts[0];
    return QStringLiteral("(") + parts.join(QStringLiteral(" + ")) + QStringLiteral(")");
  }

  TKeplerQty Sum(const std::vector<TThirdLawQuantity>& pair, TThirdLawQuantity skip) const {
    TKeplerQty s = Qty(0);
    for (TThirdLawQuantity q : pair)
      if (q != skip) s = s + v_[q];
    return s;
  }

  QString RelationText(const TRelation& r) const {
    return QStringLiteral("T₁² %1 / (T₂² %2) = a₁³ / a₂³").arg(SumText(r.Pair1, tlCount), SumText(r.Pair2, tlCount));
  }

  // Solves the relation for x and writes it; the answer goes under `key`.
  void SolveFor(TThirdLawQuantity x, const TRelation& r, const QString& key) {
    const TKeplerQty T1 = Sqr(v_[tlT1]), T2 = Sqr(v_[tlT2]), A1 = Cube(v_[tla1]), A2 = Cube(v_[tla2]);
    const TKeplerQty S1 = Sum(r.Pair1, tlCount), S2 = Sum(r.Pair2, tlCount);
    const QString s1 = SumText(r.Pair1, tlCount), s2 = SumText(r.Pair2, tlCount);
    QString form;
    TKeplerQty value;
    switch (x) {
      case tlT1:
        form = QStringLiteral("T₁ = T₂ √(a₁³ %1 / (a₂³ %2))").arg(s2, s1);
        value = v_[tlT2] * Sqrt(A1 * S2 / (A2 * S1));
        break;
      case tlT2:
        form = QStringLiteral("T₂ = T₁ √(a₂³ %1 / (a₁³ %2))").arg(s1, s2);
        value = v_[tlT1] * Sqrt(A2 * S1 / (A1 * S2));
        break;
      case tla1:
        form = QStringLiteral("a₁ = a₂ ∛(T₁² %1 / (T₂² %2))").arg(s1, s2);
        value = v_[tla2] * Cbrt(T1 * S1 / (T2 * S2));
        break;
      case tla2:
        form = QStringLiteral("a₂ = a₁ ∛(T₂² %1 / (T₁² %2))").arg(s2, s1);
        value = v_[tla1] * Cbrt(T2 * S2 / (T1 * S1));
        break;
      default: {
        const bool in1 = std::find(r.Pair1.begin(), r.Pair1.end(), x) != r.Pair1.end();
        const bool in2 = std::find(r.Pair2.begin(), r.Pair2.end(), x) != r.Pair2.end();
        const TKeplerQty o1 = Sum(r.Pair1, x), o2 = Sum(r.Pair2, x);
        const QString t1 = SumText(r.Pair1, x), t2 = SumText(r.Pair2, x);
        if (in1 && in2) {
          // The unknown stands in both pairs: T₁² a₂³ (o₁ + X) = T₂² a₁³ (o₂ + X).
          form = QStringLiteral("%1 = (%2 T₂² a₁³ – %3 T₁² a₂³) / (T₁² a₂³ – T₂² a₁³)").arg(Sym(x), t2, t1);
          value = (o2 * T2 * A1 - o1 * T1 * A2) / (T1 * A2 - T2 * A1);
        } else if (in1) {
          form = QStringLiteral("%1 = a₁³ T₂² %2 / (a₂³ T₁²) – %3").arg(Sym(x), s2, t1);
          value = A1 * T2 * S2 / (A2 * T1) - o1;
        } else {
          form = QStringLiteral("%1 = a₂³ T₁² %2 / (a₁³ T₂²) – %3").arg(Sym(x), s1, t2);
          value = A2 * T1 * S1 / (A1 * T2) - o2;
        }
      }
    }
    Write(ThirdLawCaption(x) + QStringLiteral(":"), RelationText(r), form, Sym(x), key, Physical(x, value));
  }

  void Write(const QString& heading, const QString& relation, const QString& form, const QString& sym,
             const QString& key, const TKeplerQty& value) {
    TSolutionLine line;
    line.Heading = heading;
    line.Formula = QStringLiteral("Исходная формула: ") + relation + QStringLiteral(";  ") + form;
    line.Result = sym + QStringLiteral(" = ") + QtyText(value);
    s_.Lines.push_back(line);
    s_.Answer << sym + QStringLiteral(" = ") + QtyText(value);
    s_.Found[key] = value;
  }

  const TKeplerQty& V(TThirdLawQuantity q) const { return v_[q]; }
  TKeplerSolution& S() { return s_; }

 private:
  const TThirdLawInput& in_;
  std::array<TKeplerQty, tlCount> v_{};
  TKeplerSolution s_;
};

}  // namespace

QString ThirdLawSymbol(TThirdLawQuantity q) { return QString::fromUtf8(kSymbols[q]); }
QString ThirdLawCaption(TThirdLawQuantity q) { return QString::fromUtf8(kCaptions[q]); }

QString ThirdLawInputFault(const TThirdLawInput& in) {
  for (int i = 0; i < tlCount; ++i) {
    const TThirdLawQuantity q = TThirdLawQuantity(i);
    if (!in.Ticked[q] || in.Unread[q]) continue;
    if ((in.SameAsSun || in.SameAsPlanet) && q == tlM2) continue;
    if (IsMass(q) && !(in.Value[q] >= 0))
      return QStringLiteral("Значение \"%1\" не может быть отрицательным!").arg(ThirdLawCaption(q));
    if (!IsMass(q) && !(in.Value[q] > 0))
      return QStringLiteral("Значение \"%1\" должно быть больше нуля!").arg(ThirdLawCaption(q));
  }
  return QString();
}

TKeplerSolution SolveThirdLaw(const TThirdLawInput& in) {
  const QString fault = ThirdLawInputFault(in);
  if (!fault.isEmpty()) {
    TKeplerSolution f;
    f.Messages << fault;
    f.InputFault = true;
    return f;
  }
  TSolver s(in);
  const auto& t = in.Ticked;
  const bool linked = in.SameAsSun || in.SameAsPlanet;

  // Steps 1 to 3: the relation with masses.
  std::vector<TThirdLawQuantity> unticked;
  for (int i = 0; i < tlCount; ++i) {
    if (linked && i == tlM2) continue;  // M₂ is another mass then
    if (!t[i]) unticked.push_back(TThirdLawQuantity(i));
  }
  auto others = [&](std::initializer_list<TThirdLawQuantity> neglected) {
    std::vector<TThirdLawQuantity> r;
    for (TThirdLawQuantity q : unticked)
      if (std::find(neglected.begin(), neglected.end(), q) == neglected.end()) r.push_back(q);
    return r;
  };
  auto solveTwice = [&](TThirdLawQuantity x, bool neglect1, bool neglect2) {
    const QString key = ThirdLawSymbol(x);
    s.SolveFor(x, s.Relation(neglect1, neglect2, false), key);
    // With M₂ = m₁ the planet's mass is also solved neglected beside the Sun's.
    if (in.SameAsPlanet) s.SolveFor(x, s.Relation(false, neglect2, true), key + QStringLiteral("'"));
  };
  if (unticked.size() == 1) {
    solveTwice(unticked[0], false, false);
    return std::move(s.S());
  }
  const bool free1 = !t[tlm1] && !in.SameAsPlanet;  // m₁ can be neglected
  const bool free2 = !t[tlm2];
  if (free1 || free2) {
    const bool both = free1 && free2;
    std::vector<TThirdLawQuantity> rest = others({free1 ? tlm1 : tlCount, free2 ? tlm2 : tlCount});
    if (rest.size() == 1 && (!both || !in.SameAsSun)) {
      solveTwice(rest[0], free1, free2);
      return std::move(s.S());
    }
    if (rest.empty() && both) {
      s.SolveFor(tlm1, s.Relation(false, true, false), ThirdLawSymbol(tlm1));
      s.SolveFor(tlm2, s.Relation(true, false, false), ThirdLawSymbol(tlm2));
      return std::move(s.S());
    }
  }

  // Step 4: the masses left out.
  int open = 0;
  TThirdLawQuantity sought = tlCount;
  for (TThirdLawQuantity q : {tlT1, tlT2, tla1, tla2})
    if (!t[q]) {
      ++open;
      sought = q;
    }
  if (open == 1) {
    const TKeplerQty T1 = s.V(tlT1), T2 = s.V(tlT2), a1 = s.V(tla1), a2 = s.V(tla2);
    const QString relation = QStringLiteral("T₁² / T₂² = a₁³ / a₂³");
    QString form;
    TKeplerQty value;
    switch (sought) {
      case tlT1:
        form = QStringLiteral("T₁ = T₂ √(a₁³ / a₂³)");
        value = T2 * Sqrt(Cube(a1) / Cube(a2));
        break;
      case tlT2:
        form = QStringLiteral("T₂ = T₁ √(a₂³ / a₁³)");
        value = T1 * Sqrt(Cube(a2) / Cube(a1));
        break;
      case tla1:
        form = QStringLiteral("a₁ = a₂ ∛(T₁² / T₂²)");
        value = a2 * Cbrt(Sqr(T1) / Sqr(T2));
        break;
      default:
        form = QStringLiteral("a₂ = a₁ ∛(T₂² / T₁²)");
        value = a1 * Cbrt(Sqr(T2) / Sqr(T1));
        break;
    }
    s.Write(ThirdLawCaption(sought) + QStringLiteral(":"), relation, form, ThirdLawSymbol(sought),
            ThirdLawSymbol(sought), Physical(sought, value));
    return std::move(s.S());
  }

  // Steps 5 and 6: one period or one distance in years and au.
  auto period = [&](TThirdLawQuantity a) {
    s.Write(QStringLiteral("Сидерический период:"), QStringLiteral("T² = a³"), QStringLiteral("T = √(a³)"),
            QStringLiteral("T"), QStringLiteral("T"), Sqrt(Cube(s.V(a))));
  };
  auto distance = [&](TThirdLawQuantity T) {
    s.Write(QStringLiteral("Расстояние:"), QStringLiteral("T² = a³"), QStringLiteral("a = ∛(T²)"),
            QStringLiteral("a"), QStringLiteral("a"), Cbrt(Sqr(s.V(T))));
  };
  if (in.Earth && !t[tlT2] && t[tla2]) {
    period(tla2);
    return std::move(s.S());
  }
  if (in.Earth && t[tlT2] && !t[tla2]) {
    distance(tlT2);
    return std::move(s.S());
  }
  if (!t[tlT1] && !t[tlT2] && (t[tla1] || t[tla2])) {
    period(t[tla1] ? tla1 : tla2);
    return std::move(s.S());
  }
  if (!t[tla1] && !t[tla2] && (t[tlT1] || t[tlT2])) {
    distance(t[tlT1] ? tlT1 : tlT2);
    return std::move(s.S());
  }

  // Step 7.
  s.S().Messages << QStringLiteral("Выберите необходимое") << QStringLiteral("количество значений.");
  s.S().Answer << QStringLiteral("_____");
  return std::move(s.S());
}
