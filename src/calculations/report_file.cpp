#include "calculations/report_file.h"

#include "common/list_files.h"
#include "common/program_files.h"

QString ReportFileName(const QString& title, const QDateTime& localNow) {
  return ProgramFile(QStringLiteral("Вычисления. %1 от %2.txt")
                         .arg(title, localNow.toString(QStringLiteral("yyyy.MM.dd HH.mm.ss"))));
}

bool SaveReportFile(const QStringList& lines, const QString& fileName) {
  QStringList split;
  for (const QString& line : lines) split << line.split(QStringLiteral("\r\n"));
  return SaveListFile(split, fileName, ListFileEncoding::Windows1251);
}
