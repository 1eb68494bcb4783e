#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/list_files.h"
#include "delta_t_window/delta_t_plot.h"
#include "delta_t_window/delta_t_window.h"

namespace {

// A least-squares fit computed the direct way: the normal equations of the
// powers of u = (x − 2000)/1000 solved by Gauss–Jordan elimination with
// partial pivoting in long double.  Returns the fitted values at the points.
std::vector<long double> DirectFitValues(const std::vector<double>& x, const std::vector<double>& y, int degree) {
  const int n = degree + 1;
  std::vector<std::vector<long double>> a(n, std::vector<long double>(n + 1, 0));
  for (size_t i = 0; i < x.size(); ++i) {
    const long double u = (x[i] - 2000.0L) / 1000.0L;
    std::vector<long double> p(2 * n, 1);
    for (int k = 1; k < 2 * n; ++k) p[k] = p[k - 1] * u;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) a[r][c] += p[r + c];
      a[r][n] += y[i] * p[r];
    }
  }
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    for (int r = k + 1; r < n; ++r)
      if (std::fabs(a[r][k]) > std::fabs(a[pivot][k])) pivot = r;
    std::swap(a[k], a[pivot]);
    for (int r = 0; r < n; ++r) {
      if (r == k) continue;
      const long double f = a[r][k] / a[k][k];
      for (int c = k; c <= n; ++c) a[r][c] -= f * a[k][c];
    }
  }
  std::vector<long double> values;
  for (double xi : x) {
    const long double u = (xi - 2000.0L) / 1000.0L;
    long double v = 0, p = 1;
    for (int k = 0; k < n; ++k, p *= u) v += a[k][n] / a[k][k] * p;
    values.push_back(v);
  }
  return values;
}

TDeltaTRows ShippedTable() {
  TStringList lines;
  EXPECT_TRUE(LoadListFile(lines, QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/DeltaT.dat")));
  return ReadDeltaTRows(lines);
}

TEST(DeltaTPlotTest, FitOfEachDegreeMatchesADirectLeastSquaresFit) {
  const TDeltaTRows rows = ShippedTable();
  ASSERT_GT(rows.years.size(), 500u);
  EXPECT_EQ(rows.badLines, 0);
  double scale = 0;
  for (double v : rows.seconds) scale = std::max(scale, std::fabs(v));
  for (int degree = 1; degree <= 6; ++degree) {
    const std::vector<double> coef = FitPolynomial(rows.years, rows.seconds, degree);
    ASSERT_EQ(coef.size(), static_cast<size_t>(degree + 1));
    const std::vector<long double> direct = DirectFitValues(rows.years, rows.seconds, degree);
    double worst = 0;
    for (size_t i = 0; i < rows.years.size(); ++i)
      worst = std::max(worst, static_cast<double>(std::fabs(PolynomialAt(coef, rows.years[i]) - direct[i])));
    EXPECT_LT(worst / scale, 1e-9) << "degree " << degree;
  }
}

TEST(DeltaTPlotTest, FitRecoversAnExactPolynomial) {
  // y = 12 − 0.03·x + 1.5e-5·x² over 1600..2020: the fit of degree 2 and of
  // degree 4 (whose extra terms must vanish) give the generating coefficients.
  std::vector<double> x, y;
  for (int year = 1600; year <= 2020; year += 5) {
    x.push_back(year);
    y.push_back(12 - 0.03 * year + 1.5e-5 * year * year);
  }
  for (int degree : {2, 4}) {
    const std::vector<double> coef = FitPolynomial(x, y, degree);
    for (double year : {1500.0, 1800.0, 2100.0})
      EXPECT_NEAR(PolynomialAt(coef, year), 12 - 0.03 * year + 1.5e-5 * year * year, 1e-6) << degree;
    EXPECT_NEAR(coef[2], 1.5e-5, 1e-12) << degree;
  }
}

TEST(DeltaTPlotTest, FitOfFewPointsLowersTheDegree) {
  EXPECT_TRUE(FitPolynomial({}, {}, 3).empty());
  const std::vector<double> one = FitPolynomial({1900}, {-2.5}, 3);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_DOUBLE_EQ(one[0], -2.5);
  const std::vector<double> line = FitPolynomial({1900, 2000}, {0, 10}, 6);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_NEAR(PolynomialAt(line, 2100), 20, 1e-9);
}

TEST(DeltaTPlotTest, FormulaText) {
  EXPECT_EQ(PolynomialFormula({}), QStringLiteral("y = 0"));
  EXPECT_EQ(PolynomialFormula({-3, 2, -1}), QStringLiteral("y = – 3 + 2·x – 1·x2"));
  EXPECT_EQ(PolynomialFormula({4, -5}), QStringLiteral("y = 4 – 5·x"));
}

TEST(DeltaTPlotTest, BadLinesAreCountedNotTakenAsZero) {
  const QStringList lines = {QStringLiteral("1900,0 -2,72"), QStringLiteral("garbage"), QString(),
                             QStringLiteral("1910.0 10.46"), QStringLiteral("19x0,0 abc"), QStringLiteral("  ")};
  const TDeltaTRows rows = ReadDeltaTRows(lines);
  EXPECT_EQ(rows.years, (std::vector<double>{1900, 1910}));
  EXPECT_EQ(rows.seconds, (std::vector<double>{-2.72, 10.46}));
  EXPECT_EQ(rows.badLines, 2);
  EXPECT_EQ(rows.firstBadLine, 2);
}

TEST(DeltaTPlotTest, FitToTheWindow) {
  const int w = 727, h = 226;
  TDeltaTView view;
  EXPECT_FALSE(FitDeltaTView(TDeltaTRows{}, w, h, view));
  EXPECT_FALSE(view.fitted);

  TDeltaTRows one;
  one.years = {1950};
  one.seconds = {0};
  ASSERT_TRUE(FitDeltaTView(one, w, h, view));
  EXPECT_DOUBLE_EQ(view.Sx, w / 10.0);
  EXPECT_EQ(view.X0, w / 2);
  EXPECT_DOUBLE_EQ(view.Sy, h / 10.0);
  EXPECT_EQ(view.Y0, h / 2);

  // 1800..2000 with −10..30 s: the years span the middle half of the width,
  // the values with 0 the middle half of the height.
  TDeltaTRows two;
  two.years = {1800, 2000};
  two.seconds = {30, -10};
  ASSERT_TRUE(FitDeltaTView(two, 800, 200, view));
  EXPECT_DOUBLE_EQ(view.XOfYear(1800), 200);
  EXPECT_DOUBLE_EQ(view.XOfYear(2000), 600);
  EXPECT_DOUBLE_EQ(view.YOfSeconds(-10), 150);
  EXPECT_DOUBLE_EQ(view.YOfSeconds(30), 50);
  EXPECT_DOUBLE_EQ(view.YearOfX(400), 1900);
}

TEST(DeltaTPlotTest, ZoomAndMovesAreClamped) {
  TDeltaTView view;
  view.Sx = view.Sy = 100;
  for (int i = 0; i < 500; ++i) ZoomDeltaTView(view, 1.2);
  EXPECT_EQ(view.Sx, kMaxScale);
  EXPECT_EQ(view.Sy, kMaxScale);
  for (int i = 0; i < 500; ++i) ZoomDeltaTView(view, 0.8);
  EXPECT_EQ(view.Sx, kMinScale);
  MoveDeltaTView(view, 1e300, -1e300);
  EXPECT_EQ(view.X0, 1e7);
  EXPECT_EQ(view.Y0, -1e7);
}

TEST(DeltaTPlotTest, TicksAreCappedAndLabelsApart) {
  const struct {
    double pixelsPerUnit;
  } cases[] = {{0.01}, {0.7}, {3}, {45}, {400}, {100000}};
  for (const auto& c : cases) {
    const TAxisTicks t = AxisTicks(300.5, c.pixelsPerUnit, 0, 727, 4, 44, 400);
    const long long count = t.last >= t.first ? (t.last - t.first) / t.tickStep + 1 : 0;
    EXPECT_LE(count, 400) << c.pixelsPerUnit;
    EXPECT_GE(static_cast<double>(t.tickStep) * c.pixelsPerUnit, 4 - 1e-9) << c.pixelsPerUnit;
    EXPECT_GE(static_cast<double>(t.labelStep) * c.pixelsPerUnit, 44 - 1e-9) << c.pixelsPerUnit;
    EXPECT_EQ(t.labelStep % t.tickStep, 0);
    // Every tick lies inside the range.
    if (count > 0) {
      EXPECT_GE(300.5 + static_cast<double>(t.first) * c.pixelsPerUnit, 0);
      EXPECT_LE(300.5 + static_cast<double>(t.last) * c.pixelsPerUnit, 727);
    }
  }
  EXPECT_EQ(NiceStep(45, 44), 1);
  EXPECT_EQ(NiceStep(3, 44), 20);
  EXPECT_EQ(NiceStep(0.7, 44), 100);
}

TEST(DeltaTWindowTest, EmptyTableDrawsAWhitePictureAndNoFormula) {
  TStringList lines;
  TDeltaTWindow window(lines, QStringLiteral("/nonexistent/DeltaT.dat"), 2);
  QStringList problems;
  window.ReportProblem = [&problems](const QString& text) { problems << text; };
  window.show();
  window.resize(500, 200);
  window.FitToWindow();
  EXPECT_FALSE(window.View().fitted);
  EXPECT_EQ(window.Formula(), QStringLiteral("y = 0"));
  const QImage picture = window.grab().toImage();
  EXPECT_EQ(picture.pixelColor(250, 150), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(5, 100), QColor(Qt::white));
  // Reload of a file that cannot be read keeps the table and says so.
  window.ReloadClick();
  EXPECT_EQ(problems.size(), 1);
  EXPECT_FALSE(window.View().fitted);
}

TEST(DeltaTWindowTest, BadLinesAreReportedOnceAndDegreeIsStored) {
  TStringList lines = {QStringLiteral("1900,0 -2,72"), QStringLiteral("x"), QStringLiteral("y"),
                       QStringLiteral("1950,0 29,07"), QStringLiteral("2000,0 63,83")};
  TDeltaTWindow window(lines, QString(), 2);
  QStringList problems;
  window.ReportProblem = [&problems](const QString& text) { problems << text; };
  window.show();
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems.first().contains(QStringLiteral("2"))) << problems.first().toStdString();
  EXPECT_TRUE(window.View().fitted);
  EXPECT_EQ(window.Coefficients().size(), 3u);

  int stored = 0;
  window.DegreeChanged = [&stored](int d) { stored = d; };
  window.ChooseDegree = [] { return 1; };
  window.DegreeClick();
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(window.Degree(), 1);
  EXPECT_EQ(window.Coefficients().size(), 2u);
  window.ChooseDegree = [] { return 0; };  // cancelled
  window.DegreeClick();
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(problems.size(), 1);
}

}  // namespace

namespace {

struct TFormulaLinesCase {
  const char* name;
  int degree;
  int width;  // in characters
};

void PrintTo(const TFormulaLinesCase& c, std::ostream* os) { *os << c.name; }

class FormulaLinesOfAFit : public ::testing::TestWithParam<TFormulaLinesCase> {};

// The lines, joined again, are the formula; each fits the width or is one
// term; each after the first begins with a term's sign; no two neighbouring
// lines could have been one.
TEST_P(FormulaLinesOfAFit, KeepEveryTermWholeAndFitTheWidth) {
  const TFormulaLinesCase& c = GetParam();
  std::vector<double> coef;
  for (int j = 0; j <= c.degree; ++j) coef.push_back((j % 2 ? -1 : 1) * 10368.8311547895 / std::pow(7.0, j));
  const QString formula = PolynomialFormula(coef);
  const auto chars = [](const QString& t) { return static_cast<int>(t.size()); };
  const QStringList lines = FormulaLines(formula, c.width, chars);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.join(u' '), formula);
  const int terms = c.degree + 1;
  int termsSeen = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int inLine = static_cast<int>(lines[i].count(QStringLiteral(" + ")) + lines[i].count(QStringLiteral(" – "))) + 1;
    termsSeen += inLine;
    EXPECT_TRUE(chars(lines[i]) <= c.width || inLine == 1) << lines[i].toStdString();
    if (i > 0) {
      EXPECT_TRUE(lines[i].startsWith(u"+ ") || lines[i].startsWith(u"– ")) << lines[i].toStdString();
      EXPECT_GT(chars(lines[i - 1] + u' ' + lines[i].section(u' ', 0, 1)), c.width);
    }
  }
  EXPECT_EQ(termsSeen, terms);
  if (chars(formula) <= c.width) {
    EXPECT_EQ(lines.size(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Fits, FormulaLinesOfAFit,
                         ::testing::Values(TFormulaLinesCase{"Degree2Wide", 2, 400},
                                           TFormulaLinesCase{"Degree3Narrow", 3, 60},
                                           TFormulaLinesCase{"Degree6Narrow", 6, 60},
                                           TFormulaLinesCase{"Degree6NarrowerThanATerm", 6, 10}),
                         [](const ::testing::TestParamInfo<TFormulaLinesCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
