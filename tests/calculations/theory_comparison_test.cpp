// The theory comparison report: the blocks of every theory, the lines that
// name missing coefficient files, and the conversions to the equinox of the
// moment (the identity at J2000.0).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <ostream>
#include <vector>

#include "calc_test_support.h"
#include "calculations/theory_comparison_report.h"

namespace {

const QString kData = QStringLiteral(NOCTURNIA_TEST_DATA "/theories");

TTheoryComparisonInput At(double jd, const QString& name, const QString& vsop87, const QString& elp) {
  TTheoryComparisonInput in;
  in.Input.StartJD = jd;
  in.Input.TimeZone = 0;
  in.ObjectName = name;
  in.Folders.Vsop87 = vsop87;
  in.Folders.Elp82b = elp;
  in.Folders.Vsop2010 = vsop87;  // no VSOP2010 or VSOP2013 files there
  in.Folders.Vsop2013 = vsop87;
  return in;
}

int CountStarting(const QStringList& lines, const QString& start) {
  int n = 0;
  for (const QString& l : lines) n += l.startsWith(start) ? 1 : 0;
  return n;
}

// The numbers of a record text: X, Y, Z, then Ra and Dec in radians, R.
std::vector<double> RecordNumbers(const QString& record) {
  std::vector<double> out;
  for (const QString& line : record.split(QStringLiteral("\r\n"))) {
    if (line.startsWith(u'V')) continue;
    const qsizetype eq = line.indexOf(u'=');
    QString v = line.mid(eq + 1).trimmed();
    v = v.left(v.indexOf(u' ') < 0 ? v.size() : v.indexOf(u' '));
    out.push_back(v.replace(u',', u'.').toDouble());
  }
  return out;
}

TEST(TheoryComparison, NoFilesNamesEveryMissingFile) {
  QTemporaryDir empty;
  const QStringList lines = BuildTheoryComparisonReport(At(2451545.0, QStringLiteral("Марс"), empty.path(), empty.path()));
  EXPECT_TRUE(lines.contains(QStringLiteral("Монтенбрук, Пфлегер. Астрономия на ПК:")));
  EXPECT_EQ(CountStarting(lines, QStringLiteral("Файл \"")), 8);  // VSOP87 main and A..E, VSOP2010, VSOP2013
  const QString expected = QStringLiteral(
      "Файл \"%1/VSOP87A.mar\" не найден! Для его загрузки нажмите на кнопку \"Основные настройки...\", в "
      "появившемся окне выберите теорию \"VSOP87\", далее кнопка \"Скачать\", потом \"Сохранить\".")
                               .arg(empty.path());
  EXPECT_TRUE(lines.contains(expected));
  EXPECT_TRUE(lines.contains(QStringLiteral("Теория VSOP2013:")));
  EXPECT_EQ(lines.last(), QStringLiteral("Вычисления завершены!"));
  EXPECT_EQ(lines[2], QStringLiteral("Для вычисления положений объектов солнечной системы в формулы была подставлена "
                                     "юлианская дата: 2451545"));
}

TEST(TheoryComparison, AllVsop87FilesAtJ2000) {
  const QStringList lines =
      BuildTheoryComparisonReport(At(2451545.0, QStringLiteral("Марс"), kData + QStringLiteral("/vsop87"), QString()));
  EXPECT_EQ(CountStarting(lines, QStringLiteral("Файл \"")), 2);  // only VSOP2010 and VSOP2013
  for (const char* v : {"Теория VSOP87:", "Теория VSOP87A:", "Теория VSOP87B:", "Теория VSOP87C:", "Теория VSOP87D:",
                        "Теория VSOP87E:"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(v))) << v;
  // Mars' mean distance in the elements of VSOP87 (1.5237 au).
  const qsizetype el = lines.indexOf(QStringLiteral("Гелиоцентрические эллиптические элементы на эпоху J2000:"));
  ASSERT_GE(el, 0);
  EXPECT_NEAR(RecordNumbers(lines[el + 1].section(QStringLiteral("\r\n"), 0, 0)).front(), 1.5237, 1e-4);
  // At J2000.0 every vector carried to the equinox of the moment is its J2000 vector.
  int compared = 0;
  for (qsizetype i = 0; i + 3 < lines.size(); ++i) {
    if (!lines[i + 2].startsWith(QStringLiteral("Перерасчет")) || !lines[i + 2].contains(QStringLiteral("на текущую эпоху")))
      continue;
    const std::vector<double> a = RecordNumbers(lines[i + 1]), b = RecordNumbers(lines[i + 3]);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 1e-12) << lines[i].toStdString();
    ++compared;
  }
  EXPECT_EQ(compared, 2);  // VSOP87A and VSOP87B
  // The records of VSOP87A at J2000: Mars at 1.39 au (the authors' check file).
  const qsizetype a = lines.indexOf(QStringLiteral("Теория VSOP87A:"));
  EXPECT_NEAR(RecordNumbers(lines[a + 2]).back(), 1.3911, 1e-3);
}

TEST(TheoryComparison, MoonWithOneElpFileMissing) {
  QTemporaryDir dir;
  const QDir source(kData + QStringLiteral("/elp82b"));
  for (int f = 1; f <= 36; ++f) {
    if (f == 17) continue;
    const QString name = QStringLiteral("ELP%1").arg(f);
    ASSERT_TRUE(QFile::copy(source.filePath(name), dir.filePath(name)));
  }
  const QStringList lines = BuildTheoryComparisonReport(At(2451545.0, QStringLiteral("Луна"), QString(), dir.path()));
  EXPECT_EQ(CountStarting(lines, QStringLiteral("Файл \"")), 1);
  EXPECT_TRUE(lines.filter(QStringLiteral("ELP17\" не найден!")).size() == 1);
  EXPECT_FALSE(lines.contains(QStringLiteral("Геоцентрические эклиптические координаты на эпоху J2000:")));

  const QStringList full =
      BuildTheoryComparisonReport(At(2451545.0, QStringLiteral("Луна"), QString(), kData + QStringLiteral("/elp82b")));
  EXPECT_EQ(CountStarting(full, QStringLiteral("Файл \"")), 0);
  EXPECT_TRUE(full.contains(QStringLiteral("Геоцентрические эклиптические координаты на эпоху J2000:")));
  // Table H of the authors' notice, 13 January 1993.
  const QStringList h =
      BuildTheoryComparisonReport(At(2449000.5, QStringLiteral("Луна"), QString(), kData + QStringLiteral("/elp82b")));
  const qsizetype i = h.indexOf(QStringLiteral("Геоцентрические эклиптические координаты на эпоху J2000:"));
  ASSERT_GE(i, 0);
  const std::vector<double> xyz = RecordNumbers(h[i + 1]);
  EXPECT_NEAR(xyz[0], -363132.34248, 1e-4);
  EXPECT_NEAR(xyz[1], 35863.65378, 1e-4);
  EXPECT_NEAR(xyz[2], -33196.00409, 1e-4);
  // At J2000.0 the vectors carried to the equinox of the moment are the J2000 ones.
  const qsizetype elp = full.indexOf(QStringLiteral("Теория ELP82B:"));
  const auto record = [&](const char* heading) {
    const qsizetype k = full.indexOf(QString::fromUtf8(heading), elp);
    EXPECT_GE(k, 0) << heading;
    return k < 0 ? std::vector<double>{} : RecordNumbers(full[k + 1]);
  };
  const std::pair<const char*, const char*> pairs[] = {
      {"Геоцентрические эклиптические координаты на эпоху J2000:",
       "Перерасчет на геоцентрические эклиптические координаты на текущую эпоху:"},
      {"Перерасчет на геоцентрические экваториальные координаты на эпоху J2000:",
       "Перерасчет на геоцентрические экваториальные координаты на текущую эпоху:"}};
  for (const auto& [j2000, now] : pairs) {
    const std::vector<double> a = record(j2000), b = record(now);
    ASSERT_EQ(a.size(), b.size());
    for (size_t j = 0; j < a.size(); ++j) EXPECT_NEAR(a[j], b[j], 1e-9 * std::max(1.0, std::fabs(a[j])));
  }
}

TEST(TheoryComparison, AllObjectsGiveElevenBlocks) {
  const QStringList lines =
      BuildTheoryComparisonReport(At(2451545.0, kAllObjects, kData + QStringLiteral("/vsop87"), kData + QStringLiteral("/elp82b")));
  EXPECT_EQ(CountStarting(lines, QStringLiteral("Небесный объект: ")), 11);
  EXPECT_TRUE(lines.contains(QStringLiteral("Небесный объект: Земля")));
  EXPECT_TRUE(lines.contains(
      QStringLiteral("Барицентр Земля-Луна: гелиоцентрические эклиптические координаты на эпоху J2000:")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Теория Pluto95:")));
  EXPECT_TRUE(lines.contains(QStringLiteral("--- Увы! Эта теория имеет расхождения! ---")));
  EXPECT_EQ(lines.filter(QStringLiteral(".ear\" не найден")).size(), 0);
}

TEST(TheoryComparison, AllObjectsCanBeStoppedAtThePause) {
  // Two seconds a body on the report's clock: the pause comes after the
  // third body, and "Прервать" ends the report there.
  double now = 0;
  int asked = 0;
  TReportSink sink;
  sink.Seconds = [&] { return now += 2; };
  sink.Pause = [&](double) {
    ++asked;
    return 1;
  };
  const QStringList lines = BuildTheoryComparisonReport(
      At(2451545.0, kAllObjects, kData + QStringLiteral("/vsop87"), kData + QStringLiteral("/elp82b")), sink);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(CountStarting(lines, QStringLiteral("Небесный объект: ")), 3);
  EXPECT_TRUE(lines.contains(QStringLiteral("Вычисления прекращены пользователем.")));
  EXPECT_FALSE(lines.contains(QStringLiteral("Вычисления завершены!")));
}

TEST(TheoryComparison, UnknownObject) {
  bool found = true;
  const QStringList lines = BuildTheoryComparisonReport(At(2451545.0, QStringLiteral("Вулкан"), QString(), QString()), {}, &found);
  EXPECT_FALSE(found);
  EXPECT_EQ(lines, QStringList{QStringLiteral("Ой! Нет такого объекта в базе: Вулкан")});
  EXPECT_EQ(TheoryComparisonObjectNames().size(), 12);
  EXPECT_EQ(TheoryComparisonObjectNames().front(), kAllObjects);
}

}  // namespace

namespace {

// The published VSOP87A file of a planet summed term by term, with the
// derivative: X, Y, Z (au) and their rates (au/day), ecliptic J2000.0.
void Vsop87AState(const QString& path, double jd, double xyz[3], double v[3]) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  const double t = (jd - 2451545.0) / 365250.0;
  for (int k = 0; k < 3; ++k) xyz[k] = v[k] = 0;
  int variable = 0, power = 0;
  while (!f.atEnd()) {
    const QString line = QString::fromLatin1(f.readLine());
    if (line.startsWith(QStringLiteral(" VSOP87"))) {
      variable = line.mid(line.indexOf(QStringLiteral("VARIABLE")) + 8).trimmed().section(u' ', 0, 0).toInt();
      power = line.mid(line.indexOf(QStringLiteral("*T**")) + 4).section(u' ', 0, 0).toInt();
      continue;
    }
    const QStringList w = line.simplified().split(u' ');
    if (w.size() < 3 || variable < 1 || variable > 3) continue;
    const double A = w[w.size() - 3].toDouble(), B = w[w.size() - 2].toDouble(), C = w[w.size() - 1].toDouble();
    const double tp = std::pow(t, power);
    xyz[variable - 1] += tp * A * std::cos(B + C * t);
    const double dtp = power == 0 ? 0.0 : power * std::pow(t, power - 1);
    v[variable - 1] += (dtp * A * std::cos(B + C * t) - tp * A * C * std::sin(B + C * t)) / 365250.0;
  }
}

// The velocity lines "Vx = ..", "Vy = ..", "Vz = .." of a record text.
std::vector<double> VelocityNumbers(const QString& record) {
  std::vector<double> out;
  for (const QString& line : record.split(QStringLiteral("\r\n"))) {
    if (!line.startsWith(u'V')) continue;
    QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
    out.push_back(v.replace(u',', u'.').toDouble());
  }
  return out;
}

struct TVelocityCase {
  const char* Name;
  const char* Body;    // the report's name
  const char* Suffix;  // of the VSOP87 files
  double Jd;
};
void PrintTo(const TVelocityCase& c, std::ostream* os) { *os << c.Name; }

class SphericalVersionsVelocity : public ::testing::TestWithParam<TVelocityCase> {};

// Under VSOP87B the lines "Vx, Vy, Vz" hold the velocity on the axes of the
// J2000 ecliptic in au/day, as the legend says, not dL/dt, dB/dt, dR/dt.
TEST_P(SphericalVersionsVelocity, Vsop87BVelocityIsVsop87AVelocity) {
  const TVelocityCase& c = GetParam();
  const QStringList lines =
      BuildTheoryComparisonReport(At(c.Jd, QString::fromUtf8(c.Body), kData + QStringLiteral("/vsop87"), QString()));
  const qsizetype b = lines.indexOf(QStringLiteral("Теория VSOP87B:"));
  ASSERT_GE(b, 0);
  const std::vector<double> got = VelocityNumbers(lines[b + 2]);
  ASSERT_EQ(got.size(), 3u);
  double xyz[3], v[3];
  Vsop87AState(kData + QStringLiteral("/vsop87/VSOP87A.") + QString::fromLatin1(c.Suffix), c.Jd, xyz, v);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], v[k], 1e-8) << "axis " << k;
  EXPECT_TRUE(lines.contains(QStringLiteral(
      "Vx, Vy, Vz - проекции скоростей на их оси, а.е./день (для VSOP87B и VSOP87D пересчитаны из скоростей "
      "изменения долготы, широты и радиуса-вектора)")));
}

INSTANTIATE_TEST_SUITE_P(Planets, SphericalVersionsVelocity,
                         ::testing::Values(TVelocityCase{"MercuryAtJ2000", "Меркурий", "mer", 2451545.0},
                                           TVelocityCase{"Venus2025", "Венера", "ven", 2460676.5},
                                           TVelocityCase{"Mars1950", "Марс", "mar", 2433282.5},
                                           TVelocityCase{"Jupiter2100", "Юпитер", "jup", 2488069.5},
                                           TVelocityCase{"Neptune1900", "Нептун", "nep", 2415020.5}),
                         [](const ::testing::TestParamInfo<TVelocityCase>& info) { return std::string(info.param.Name); });

// Pluto95 gives the mean equator and equinox J2000: printed under that
// heading, then turned to the ecliptic J2000 under its own.  The numbers are
// the authors' test value of 4 January 2000, 18 h (section 4 of pluto.txt).
TEST(TheoryComparison, Pluto95UnderTheRightHeadings) {
  const QStringList lines = BuildTheoryComparisonReport(At(2451548.25, QStringLiteral("Плутон"), QString(), QString()));
  const qsizetype p = lines.indexOf(QStringLiteral("Теория Pluto95:"));
  ASSERT_GE(p, 0);
  EXPECT_EQ(lines[p + 1], QStringLiteral("Гелиоцентрические экваториальные координаты на эпоху J2000:"));
  const std::vector<double> equ = RecordNumbers(lines[p + 2]);
  const double X = -9.86615874601937, Y = -27.98285304568784, Z = -5.75779357947923;
  ASSERT_GE(equ.size(), 3u);
  EXPECT_NEAR(equ[0], X, 1e-9);
  EXPECT_NEAR(equ[1], Y, 1e-9);
  EXPECT_NEAR(equ[2], Z, 1e-9);
  EXPECT_EQ(lines[p + 3], QStringLiteral("Перерасчет на гелиоцентрические эклиптические координаты на эпоху J2000:"));
  const std::vector<double> ecl = RecordNumbers(lines[p + 4]);
  // The J2000 obliquity of the IAU 1976 constants, 84381.448".
  const double eps = 84381.448 / 3600.0 * 3.14159265358979323846 / 180.0;
  ASSERT_GE(ecl.size(), 3u);
  EXPECT_NEAR(ecl[0], X, 1e-9);
  EXPECT_NEAR(ecl[1], std::cos(eps) * Y + std::sin(eps) * Z, 2e-6);
  EXPECT_NEAR(ecl[2], -std::sin(eps) * Y + std::cos(eps) * Z, 2e-6);
  EXPECT_EQ(lines[p + 5], QStringLiteral("Перерасчет на гелиоцентрические эклиптические координаты на текущую эпоху:"));
}

}  // namespace
