// The theory comparison report: the blocks of every theory, the lines that
// name missing coefficient files, and the conversions to the equinox of the
// moment (the identity at J2000.0).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
