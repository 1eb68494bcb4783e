// Saving a finished report as a text file in the program folder.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// "<program folder>/Вычисления. <title> от <yyyy.mm.dd hh.nn.ss>.txt" for the
// report title and the present local time.
QString ReportFileName(const QString& title, const QDateTime& localNow);

// Writes the report's lines as a list file (Windows-1251, CR LF); lines that
// hold "\r\n" become several lines.  True when written.
bool SaveReportFile(const QStringList& lines, const QString& fileName);
