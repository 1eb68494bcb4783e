// A finished report on paper and as a PDF document: its lines in a
// fixed-width font, as in the window, broken into pages.
#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QWidget;

// Lays the title and the report's lines out on the device's pages; the font
// is as large as lets the longest line fit the page's width (at most 10 pt).
// False when nothing could be drawn.
bool PaintReportPages(QPagedPaintDevice& device, const QString& title, const QStringList& lines);

// Writes the report as a PDF document, landscape A4, atomically.  Returns an
// empty string on success, else the reason.
QString SaveReportPdf(const QString& title, const QStringList& lines, const QString& fileName);

// The window's commands: the print dialog, then the printer; the save
// dialog, then the PDF file (failures are shown).
void PrintReport(QWidget* parent, const QString& title, const QStringList& lines);
void SaveReportPdfAs(QWidget* parent, const QString& title, const QStringList& lines, const QString& suggestedName);
