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

}  // namespace

TEST(ReportPdf, PagesFollowTheReportsLength) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    int lines;
    int leastPages, mostPages;
  } kCases[] = {{5, 1, 1}, {400, 4, 40}};
  for (const auto& c : kCases) {
    QStringList lines;
    for (int i = 0; i < c.lines; ++i)
      lines << QStringLiteral("%1.01.2025  08:58:39  12:33:12 (+10°48'22\")  16:07:21\r\n            next").arg(i);
    const QString file = dir.filePath(QStringLiteral("report%1.pdf").arg(c.lines));
    EXPECT_EQ(SaveReportPdf(QStringLiteral("Восходы и заходы небесных объектов"), lines, file), QString());
    const int pages = PdfPageCount(file);
    EXPECT_GE(pages, c.leastPages) << c.lines;
    EXPECT_LE(pages, c.mostPages) << c.lines;
  }
  const QString missing = dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
  EXPECT_FALSE(SaveReportPdf(QStringLiteral("x"), {QStringLiteral("y")}, missing).isEmpty());
  EXPECT_FALSE(QFile::exists(missing));
}
