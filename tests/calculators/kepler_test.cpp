// The Kepler problem solvers against independent computations and the
// textbook values of Kepler's equation and the third law.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>
#include <numbers>

#include "calculators/kepler_first_law.h"
#include "calculators/kepler_second_law.h"
#include "calculators/kepler_third_law.h"
#include "common/text_numbers.h"
#include "core/astro_constants.h"

namespace {


double Found(const TKeplerSolution& s, const QString& sym) {
  const auto it = s.Found.find(sym);
  if (it == s.Found.end()) {
    ADD_FAILURE() << "not found: " << sym.toStdString();
    return NAN;
  }
  EXPECT_TRUE(it->second.Ok()) << sym.toStdString() << ": " << it->second.Refusal.toStdString();
  return it->second.Value;
}

QString RefusalOf(const TKeplerSolution& s, const QString& sym) {
  const auto it = s.Found.find(sym);
  return it == s.Found.end() ? QStringLiteral("<absent>") : it->second.Refusal;
}

TFirstLawInput FirstLaw(std::initializer_list<std::pair<TFirstLawQuantity, double>> given) {
  TFirstLawInput in;
  for (const auto& [q, v] : given) {
    in.Ticked[q] = true;
    in.Value[q] = v;
  }
  return in;
}

// ---- first law ----------------------------------------------------------

TEST(KeplerFirstLaw, EveryPairReproducesTheOtherThree) {
  // An orbit with a = 2.5, e = 0.3: c = ae, Q = a + c, q = a − c.
  const double a = 2.5, e = 0.3;
  const double ref[flCount] = {a, a * e, e, a * (1 + e), a * (1 - e)};
  int pairs = 0;
  for (int i = 0; i < flCount; ++i)
    for (int j = i + 1; j < flCount; ++j) {
      TFirstLawInput in;
      in.Ticked[i] = in.Ticked[j] = true;
      in.Value[i] = ref[i];
      in.Value[j] = ref[j];
      const TKeplerSolution s = SolveFirstLaw(in);
      ASSERT_EQ(s.Lines.size(), 3u) << i << "," << j;
      for (int k = 0; k < flCount; ++k) {
        if (k == i || k == j) continue;
        EXPECT_NEAR(Found(s, FirstLawSymbol(TFirstLawQuantity(k))), ref[k], 1e-12)
            << FirstLawSymbol(TFirstLawQuantity(k)).toStdString() << " from " << i << "," << j;
      }
      ++pairs;
    }
  EXPECT_EQ(pairs, 10);
}

TEST(KeplerFirstLaw, EarthAndHalley) {
  TKeplerSolution s = SolveFirstLaw(FirstLaw({{flA, 1}, {flE, 0.0167}}));
  EXPECT_NEAR(Found(s, "Q"), 1.0167, 1e-12);
  EXPECT_NEAR(Found(s, "q"), 0.9833, 1e-12);
  ASSERT_EQ(s.Answer.size(), 1);
  const QString sep = ReaderDecimalSeparator();
  EXPECT_EQ(s.Answer[0], QStringLiteral("c = 0.0167; Q = 1.0167; q = 0.9833.").replace('.', sep).replace(
                             QStringLiteral("9833") + sep, QStringLiteral("9833.")));

  s = SolveFirstLaw(FirstLaw({{flA, 17.8}, {flE, 0.967}}));
  EXPECT_NEAR(Found(s, "q"), 0.5874, 1e-12);
  EXPECT_NEAR(Found(s, "Q"), 35.0126, 1e-12);
  EXPECT_EQ(s.Lines[2].Result, QStringLiteral("q = 17.8 (1 – 0.967) = 0.5874").replace('.', ReaderDecimalSeparator()));
  EXPECT_EQ(s.Lines[1].Heading, QStringLiteral("Афелийное расстояние:"));
  EXPECT_EQ(s.Lines[1].Formula, QStringLiteral("Q = a (1 + e)"));
}

TEST(KeplerFirstLaw, PromptsForNoneOneAndThreeTicked) {
  EXPECT_EQ(SolveFirstLaw({}).Messages,
            QStringList{QStringLiteral("Выберите любые 2 значения в\r\n\"Дано\", и щелкните кнопкой \r\nмыши по "
                                       "данной панели.")});
  EXPECT_EQ(SolveFirstLaw(FirstLaw({{flA, 1}})).Messages, QStringList{QStringLiteral("Выберите еще 1 значение.")});
  const TKeplerSolution s = SolveFirstLaw(FirstLaw({{flA, 1}, {flC, 0.1}, {flE, 0.1}}));
  EXPECT_EQ(s.Messages, QStringList{QStringLiteral("Это много! Надо 2 значения.")});
  EXPECT_TRUE(s.Lines.empty());
}

TEST(KeplerFirstLaw, DivisionByZeroIsRefusedWithEverythingDerivedFromIt) {
  // a = 0 with c is no ellipse: the input is refused and nothing solved.
  TKeplerSolution s = SolveFirstLaw(FirstLaw({{flA, 0}, {flC, 0.5}}));
  EXPECT_TRUE(s.InputFault);
  EXPECT_EQ(s.Messages, QStringList{QStringLiteral("Значение \"Большая полуось\" должно быть больше нуля!")});
  EXPECT_TRUE(s.Lines.empty());

  // The circle c = e = 0: a = c/e is refused, and Q = a + c, q = a − c with it.
  s = SolveFirstLaw(FirstLaw({{flC, 0}, {flE, 0}}));
  EXPECT_FALSE(s.InputFault);
  EXPECT_EQ(RefusalOf(s, "a"), kRefusalDivision);
  EXPECT_EQ(RefusalOf(s, "Q"), kRefusalDivision);
  EXPECT_EQ(RefusalOf(s, "q"), kRefusalDivision);
  ASSERT_EQ(s.Lines.size(), 3u);
  EXPECT_EQ(s.Lines[1].Result, QStringLiteral("Q = ") + kRefusalDivision);
  EXPECT_FALSE(s.Answer[0].contains(QStringLiteral("0.5")));
}

// ---- second law ---------------------------------------------------------

TSecondLawInput SecondLaw(std::initializer_list<std::pair<TSecondLawQuantity, double>> given) {
  TSecondLawInput in;
  for (const auto& [q, v] : given) {
    in.Ticked[q] = true;
    in.Value[q] = v;
  }
  return in;
}

TEST(KeplerSecondLaw, KeplersEquationFromMeanAnomaly) {
  TKeplerSolution s = SolveSecondLaw(SecondLaw({{slM, 30}, {slEcc, 0.5}, {slA, 1}}));
  EXPECT_NEAR(Found(s, "E") / kRadPerDeg, 52.827087, 5e-7);
  EXPECT_NEAR(Found(s, "θ") / kRadPerDeg, 81.411338, 5e-7);
  EXPECT_NEAR(Found(s, "r"), 0.697889, 5e-7);
  EXPECT_NEAR(Found(s, "x"), 0.104222, 5e-7);
  EXPECT_NEAR(Found(s, "y"), 0.690063, 5e-7);
  EXPECT_EQ(s.Lines[0].Formula, QStringLiteral("E – e sin(E) = M"));
  EXPECT_TRUE(s.Lines[0].Result.startsWith(QStringLiteral("E = 52")));
  EXPECT_TRUE(s.Lines[0].Result.endsWith(QStringLiteral("°")));

  struct TCase {
    double e, M, E;
  };
  for (const TCase& c : {TCase{0.1, 5, 5.554589}, TCase{0.99, 2, 32.361007}}) {
    s = SolveSecondLaw(SecondLaw({{slM, c.M}, {slEcc, c.e}}));
    const double E = Found(s, "E");
    EXPECT_NEAR(E / kRadPerDeg, c.E, 5e-7) << c.e;
    EXPECT_NEAR(E - c.e * std::sin(E), c.M * kRadPerDeg, 1e-13);
  }
}

TEST(KeplerSecondLaw, OtherRowsAgreeWithTheSameOrbit) {
  // M = 30°, e = 0.5 and a = 1 seen through other pairs of givens.
  const double M = 30, E = 52.8270873, th = 81.4113381;
  TKeplerSolution s = SolveSecondLaw(SecondLaw({{slE, E}, {slEcc, 0.5}, {slR, 0.697889}}));
  EXPECT_NEAR(Found(s, "M") / kRadPerDeg, M, 1e-6);
  EXPECT_NEAR(Found(s, "a"), 1, 1e-6);

  // Row 1: M and E ticked; a typed e is ignored and recomputed.
  s = SolveSecondLaw(SecondLaw({{slM, M}, {slE, E}, {slEcc, 0.9}, {slA, 1}}));
  EXPECT_NEAR(Found(s, "e"), 0.5, 1e-7);
  EXPECT_NEAR(Found(s, "θ") / kRadPerDeg, th, 1e-5);
  EXPECT_NEAR(Found(s, "r"), 0.697889, 1e-6);
  EXPECT_NEAR(Found(s, "y"), 0.690063, 1e-6);

  // Row 3: Newton's method for E from M and θ.
  s = SolveSecondLaw(SecondLaw({{slM, M}, {slTheta, th}, {slX, 0.104222}}));
  EXPECT_NEAR(Found(s, "E") / kRadPerDeg, E, 1e-5);
  EXPECT_NEAR(Found(s, "e"), 0.5, 1e-6);
  EXPECT_NEAR(Found(s, "a"), 1, 1e-5);

  // Row 5: E and θ.
  s = SolveSecondLaw(SecondLaw({{slE, E}, {slTheta, th}, {slA, 1}}));
  EXPECT_NEAR(Found(s, "M") / kRadPerDeg, M, 1e-5);
  EXPECT_NEAR(Found(s, "e"), 0.5, 1e-6);
  EXPECT_NEAR(Found(s, "x"), 0.104222, 1e-6);

  // Row 12: e and θ.
  s = SolveSecondLaw(SecondLaw({{slEcc, 0.5}, {slTheta, th}, {slA, 1}}));
  EXPECT_NEAR(Found(s, "E") / kRadPerDeg, E, 1e-5);
  EXPECT_NEAR(Found(s, "M") / kRadPerDeg, M, 1e-5);
  EXPECT_NEAR(Found(s, "r"), 0.697889, 1e-6);

  // Row 24: x and y.
  s = SolveSecondLaw(SecondLaw({{slX, 0.104222}, {slY, 0.690063}}));
  EXPECT_NEAR(Found(s, "θ") / kRadPerDeg, th, 1e-4);
  EXPECT_NEAR(Found(s, "r"), 0.697889, 1e-6);
}

TEST(KeplerSecondLaw, RowsOfThreeGivensReproduceTheOrbit) {
  // The orbit M = 30°, e = 0.5, a = 1 computed directly.
  const double e = 0.5, E = 0.9220066053171289, cE = std::cos(E), sE = std::sin(E);
  std::array<double, slCount> ref{};
  ref[slM] = E - e * sE;
  ref[slE] = E;
  ref[slEcc] = e;
  ref[slA] = 1;
  ref[slR] = 1 - e * cE;
  ref[slX] = cE - e;
  ref[slY] = std::sqrt(1 - e * e) * sE;
  ref[slTheta] = std::atan2(ref[slY], ref[slX]);
  ASSERT_NEAR(ref[slM] / kRadPerDeg, 30, 1e-9);
  const std::vector<std::vector<TSecondLawQuantity>> rows = {
      {slE, slA, slR}, {slE, slA, slX}, {slE, slA, slY}, {slE, slR, slX}, {slE, slX, slY},
      {slEcc, slA, slR}, {slEcc, slA, slX}, {slEcc, slR, slX}, {slEcc, slX, slY},
      {slE, slR, slY}, {slEcc, slA, slY}, {slEcc, slR, slY}, {slTheta, slR, slA}, {slTheta, slY, slA}, {slR, slY, slA}, {slTheta, slX, slA}, {slR, slX, slA}, {slX, slY, slA}};
  for (const auto& row : rows) {
    TSecondLawInput in;
    for (TSecondLawQuantity q : row) {
      in.Ticked[q] = true;
      in.Value[q] = (q == slE || q == slM || q == slTheta) ? ref[q] / kRadPerDeg : ref[q];
    }
    const TKeplerSolution s = SolveSecondLaw(in);
    ASSERT_FALSE(s.Unsupported);
    EXPECT_EQ(s.Found.size(), 5u);
    for (const auto& [sym, v] : s.Found) {
      int q = 0;
      while (q < slCount && SecondLawSymbol(TSecondLawQuantity(q)) != sym) ++q;
      ASSERT_LT(q, slCount);
      EXPECT_NEAR(Found(s, sym), ref[q], 1e-9) << sym.toStdString() << " in row of " << row[0] << row[1] << row[2];
    }
  }
}

TEST(KeplerSecondLaw, RefusalsAndWhatFollowsFromThem) {
  // Row 5 with E = θ = 0: D = 0.
  TKeplerSolution s = SolveSecondLaw(SecondLaw({{slE, 0}, {slTheta, 0}}));
  EXPECT_EQ(RefusalOf(s, "M"), kRefusalDivision);
  EXPECT_EQ(RefusalOf(s, "e"), kRefusalDivision);
  EXPECT_EQ(s.Lines[0].Result, QStringLiteral("M = ") + kRefusalDivision);

  // Row 1 with E = 0: ctg E, sin E = 0 and √(sin²E − Δ²) < 0.
  s = SolveSecondLaw(SecondLaw({{slM, 10}, {slE, 0}, {slA, 1}}));
  EXPECT_EQ(RefusalOf(s, "e"), kRefusalDivision);
  EXPECT_EQ(RefusalOf(s, "r"), kRefusalCtgZero);
  EXPECT_EQ(RefusalOf(s, "x"), kRefusalDivision);
  EXPECT_EQ(RefusalOf(s, "y"), kRefusalNegativeRoot);

  // Row 12 with e = 2 is no ellipse: the input is refused, nothing solved.
  s = SolveSecondLaw(SecondLaw({{slEcc, 2}, {slTheta, 90}, {slR, 1}}));
  EXPECT_TRUE(s.InputFault);
  EXPECT_TRUE(s.Lines.empty());
  // Row 13 with r beyond the aphelion: cos E = (a − r)/(ae) = −2; M follows
  // from the refused E.
  s = SolveSecondLaw(SecondLaw({{slEcc, 0.5}, {slA, 1}, {slR, 2}}));
  EXPECT_EQ(RefusalOf(s, "E"), RefusalCosAbove1(QStringLiteral("E")));
  EXPECT_EQ(RefusalOf(s, "E"), QStringLiteral("нет, т.к. cos(E) > 1"));
  EXPECT_EQ(RefusalOf(s, "M"), QStringLiteral("нет, т.к. cos(E) > 1"));

  // Row 23 with y > r: sin θ = 2.
  s = SolveSecondLaw(SecondLaw({{slR, 1}, {slY, 2}}));
  EXPECT_EQ(RefusalOf(s, "θ"), QStringLiteral("нет, т.к. sin(θ) > 1"));
  EXPECT_EQ(RefusalOf(s, "x"), kRefusalNegativeRoot);

  // Row 3 with θ = 0 and M = 0: Newton meets D = 0 at once.
  EXPECT_EQ(EccentricAnomalyFromMeanAndTrue(0, 0).Refusal, kRefusalDivision);
}

TEST(KeplerSecondLaw, TwoRootsAndChoice) {
  // Row 22: θ from cos θ = x/r; the second root when the y edit is negative.
  TSecondLawInput in = SecondLaw({{slR, 2}, {slX, 1}});
  TKeplerSolution s = SolveSecondLaw(in);
  ASSERT_FALSE(s.Lines[0].Second.isEmpty());
  EXPECT_FALSE(s.Lines[0].SecondUsed);
  EXPECT_NEAR(Found(s, "θ") / kRadPerDeg, 60, 1e-12);
  EXPECT_NEAR(Found(s, "y"), std::sqrt(3.0), 1e-12);
  in.Value[slY] = -1;  // unticked, chooses only
  s = SolveSecondLaw(in);
  EXPECT_TRUE(s.Lines[0].SecondUsed);
  EXPECT_NEAR(Found(s, "θ") / kRadPerDeg, 300, 1e-12);
  EXPECT_NEAR(Found(s, "y"), -std::sqrt(3.0), 1e-12);
}

TEST(KeplerSecondLaw, NoRowLeavesTheSolutionEmpty) {
  const TKeplerSolution s = SolveSecondLaw(SecondLaw({{slE, 40}, {slR, 1}}));
  EXPECT_TRUE(s.Lines.empty());
  EXPECT_TRUE(s.Messages.isEmpty());
  EXPECT_FALSE(s.Unsupported);
}

TEST(KeplerSecondLaw, SectorCount) {
  EXPECT_EQ(SecondLawSectorCount(120), 3);
  EXPECT_EQ(SecondLawSectorCount(10), 36);
  EXPECT_EQ(SecondLawSectorCount(45), 8);
}

// ---- third law ----------------------------------------------------------

TThirdLawInput ThirdLaw(std::initializer_list<std::pair<TThirdLawQuantity, double>> given) {
  TThirdLawInput in;
  for (const auto& [q, v] : given) {
    in.Ticked[q] = true;
    in.Value[q] = v;
  }
  return in;
}

TEST(KeplerThirdLaw, JupiterFromItsDistance) {
  TThirdLawInput in = ThirdLaw({{tla2, 5.2}});
  in.Earth = true;
  TKeplerSolution s = SolveThirdLaw(in);
  EXPECT_NEAR(Found(s, "T"), 11.8578, 5e-5);
  EXPECT_EQ(s.Lines[0].Heading, QStringLiteral("Сидерический период:"));

  s = SolveThirdLaw(ThirdLaw({{tla1, 1}, {tlT1, 1}, {tla2, 5.2}}));
  EXPECT_NEAR(Found(s, "T₂"), std::sqrt(5.2 * 5.2 * 5.2), 1e-12);
  EXPECT_EQ(s.Lines[0].Heading, QStringLiteral("Сидерический период - 2:"));

  s = SolveThirdLaw(ThirdLaw({{tlT2, 11.8578}}));
  EXPECT_NEAR(Found(s, "a"), 5.2, 1e-5);
}

TEST(KeplerThirdLaw, FullRelationAndNeglectedMasses) {
  const double M1 = 1, m1 = 0.001, M2 = 2, m2 = 0.5, T1 = 1, a1 = 1, a2 = 2;
  TKeplerSolution s = SolveThirdLaw(
      ThirdLaw({{tlM1, M1}, {tlm1, m1}, {tlM2, M2}, {tlm2, m2}, {tlT1, T1}, {tla1, a1}, {tla2, a2}}));
  const double T2 = Found(s, "T₂");
  EXPECT_NEAR(T1 * T1 * (M1 + m1) / (T2 * T2 * (M2 + m2)), a1 * a1 * a1 / (a2 * a2 * a2), 1e-14);

  // m₁ unticked is neglected; then M₂ is solved.
  s = SolveThirdLaw(ThirdLaw({{tlM1, M1}, {tlm2, m2}, {tlT1, T1}, {tlT2, T2}, {tla1, a1}, {tla2, a2}}));
  const double M2found = Found(s, "M₂");
  EXPECT_NEAR(T1 * T1 * M1 / (T2 * T2 * (M2found + m2)), a1 * a1 * a1 / (a2 * a2 * a2), 1e-14);

  // M₂ = m₁: the planet's mass stands on both sides; solved twice.  T₂ is
  // that of a planet of half the Sun's mass (1.5 / (T₂² · 0.51) = 1000).
  const double T2p = std::sqrt(1.5 / 510);
  TThirdLawInput in = ThirdLaw({{tlM1, 1}, {tlm2, 0.01}, {tlT1, 1}, {tlT2, T2p}, {tla1, 1}, {tla2, 0.1}});
  in.SameAsPlanet = true;
  s = SolveThirdLaw(in);
  const double x = Found(s, "m₁");
  EXPECT_NEAR(x, 0.5, 1e-12);
  EXPECT_NEAR(1 * (1 + x) / (T2p * T2p * (x + 0.01)), 1 / 1e-3, 1e-9);
  const double x2 = Found(s, "m₁'");
  EXPECT_NEAR(1 * 1 / (T2p * T2p * (x2 + 0.01)), 1 / 1e-3, 1e-9);
  EXPECT_EQ(s.Answer.size(), 2);

  // M₂ = M₁: the common mass from both pairs.
  const double T2same = std::sqrt(8 * (1 + 0.001) / (1 + 0.002));
  in = ThirdLaw({{tlm1, 0.001}, {tlm2, 0.002}, {tlT1, 1}, {tlT2, T2same}, {tla1, 1}, {tla2, 2}});
  in.SameAsSun = true;
  s = SolveThirdLaw(in);
  EXPECT_NEAR(Found(s, "M₁"), 1, 1e-9);
  EXPECT_TRUE(s.Answer[0].startsWith(QStringLiteral("M = ")));
}

TEST(KeplerThirdLaw, HintAndRefusals) {
  TThirdLawInput all;
  all.Ticked.fill(true);
  all.Value.fill(1);
  TKeplerSolution s = SolveThirdLaw(all);
  EXPECT_EQ(s.Messages, (QStringList{QStringLiteral("Выберите необходимое"), QStringLiteral("количество значений.")}));
  EXPECT_EQ(s.Answer, QStringList{QStringLiteral("_____")});

  // A distance of 0 or below is refused as input, with nothing solved.
  s = SolveThirdLaw(ThirdLaw({{tlT2, 1}, {tla1, 1}, {tla2, 0}}));
  EXPECT_TRUE(s.InputFault);
  EXPECT_EQ(s.Messages, QStringList{QStringLiteral("Значение \"Расстояние - 2\" должно быть больше нуля!")});
  EXPECT_TRUE(s.Answer.isEmpty());
  s = SolveThirdLaw(ThirdLaw({{tlT2, 1}, {tla1, -1}, {tla2, 1}}));
  EXPECT_TRUE(s.InputFault);
  EXPECT_EQ(s.Messages, QStringList{QStringLiteral("Значение \"Расстояние - 1\" должно быть больше нуля!")});

  // Masses of 0 on the second side: T₂ = T₁ √(a₂³ (M₁ + m₁) / (a₁³ · 0)).
  s = SolveThirdLaw(ThirdLaw({{tlM1, 1}, {tlm1, 0}, {tlM2, 0}, {tlm2, 0}, {tlT1, 1}, {tla1, 1}, {tla2, 1}}));
  EXPECT_EQ(RefusalOf(s, "T₂"), kRefusalDivision);
  EXPECT_EQ(s.Answer[0], QStringLiteral("T₂ = ") + kRefusalDivision);

  // A mass that comes out negative is no mass: T₁ = T₂ and a₁ = a₂ with
  // M₂ + m₂ = 1 leave M₁ = 1 − m₁ = −1.
  s = SolveThirdLaw(ThirdLaw({{tlm1, 2}, {tlM2, 0.5}, {tlm2, 0.5}, {tlT1, 1}, {tlT2, 1}, {tla1, 1}, {tla2, 1}}));
  EXPECT_EQ(RefusalOf(s, "M₁"), QStringLiteral("нет, т.к. масса получилась отрицательной"));
}

}  // namespace
