// A report saved as a PDF document: one page for a short report, more for a
// long one, and a reason instead of a file where the folder does not exist.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "calculations/report_print.h"

namespace {

int PdfPageCount(const QString& fileName) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(f.readAll());
  if (!text.startsWith(QStringLiteral("%PDF-"))) return -1;
  return static_cast<int>(text.count(QRegularExpression(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"))));
}

// A stored report's lines (UTF-8, one per line).
QStringList GoldenLines(const char* name) {
  QFile f(QStringLiteral(NOCTURNIA_GOLDEN_DIR "/") + QString::fromLatin1(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(f.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(u'\n')) text.chop(1);
  return text.split(u'\n');
}

}  // namespace

TEST(ReportPdf, PagesFollowTheReportsLength) {
  // A week of rises and sets fits one page; four hundred lines of it take
  // several.  The week's document stays in the build folder to look at.
  const QStringList week = GoldenLines("rise_set_moscow_sun.txt");
  ASSERT_EQ(week.size(), 12);
  QStringList long_;
  while (long_.size() < 400) long_ << week.mid(5);
  const struct {
    QStringList lines;
    const char* file;
    int leastPages, mostPages;
  } kCases[] = {{week, "report-rise-set-week.pdf", 1, 1}, {long_, "report-long.pdf", 4, 40}};
  for (const auto& c : kCases) {
    const QString file = QStringLiteral(NOCTURNIA_CALC_WORK_DIR "/") + QString::fromLatin1(c.file);
    EXPECT_EQ(SaveReportPdf(QStringLiteral("Восходы и заходы небесных объектов"), c.lines, file), QString());
    const int pages = PdfPageCount(file);
    EXPECT_GE(pages, c.leastPages) << c.file;
    EXPECT_LE(pages, c.mostPages) << c.file;
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString missing = dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
  EXPECT_FALSE(SaveReportPdf(QStringLiteral("x"), {QStringLiteral("y")}, missing).isEmpty());
  EXPECT_FALSE(QFile::exists(missing));
}
