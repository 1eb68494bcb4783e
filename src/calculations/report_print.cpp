#include "calculations/report_print.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

#include "common/dialog_folders.h"
#include "common/file_writing.h"
#include "dialogs/message_dialog.h"

namespace {

QStringList PhysicalLines(const QString& title, const QStringList& lines) {
  QStringList out;
  if (!title.isEmpty()) out << title << QString();
  for (const QString& line : lines) {
    QString l = line;
    l.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out << l.split(u'\n');
  }
  return out;
}

}  // namespace

bool PaintReportPages(QPagedPaintDevice& device, const QString& title, const QStringList& lines) {
  const QStringList text = PhysicalLines(title, lines);
  qsizetype longest = 1;
  for (const QString& l : text) longest = std::max(longest, l.size());

  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(10);
  // The width of the page in points and the width of the longest line at
  // 10 pt give the size at which it fits.
  const QRectF page = device.pageLayout().paintRect(QPageLayout::Point);
  const double dpi = std::max(1, device.logicalDpiX());
  const double advance = QFontMetricsF(font, &device).horizontalAdvance(QString(longest, u'0')) * 72 / dpi;
  if (advance > 0 && page.width() > 0) {
    const double fitting = 10 * page.width() / advance * 0.98;
    font.setPointSizeF(std::clamp(fitting, 4.0, 10.0));
  }

  QTextDocument document;
  document.setDefaultFont(font);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
  document.setDocumentMargin(0);
  document.setPlainText(text.join(u'\n'));
  document.print(&device);
  return true;
}

namespace {

QPageLayout ReportPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

QString WriteReportPdf(const QString& title, const QStringList& lines, const QString& fileName,
                       const QPageLayout& layout) {
  return WriteWholeFile(fileName, [&](QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Nocturnia"));
    pdf.setPageLayout(layout);
    return PaintReportPages(pdf, title, lines) ? QString() : QStringLiteral("PDF не записан");
  });
}

}  // namespace

QString SaveReportPdf(const QString& title, const QStringList& lines, const QString& fileName) {
  return WriteReportPdf(title, lines, fileName, ReportPageLayout());
}

void PrintReport(QWidget* parent, const QString& title, const QStringList& lines) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(title);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Печать отчета"));
  if (dialog.exec() != QDialog::Accepted) return;
  // Printed into a PDF file: through the program's file writer with the
  // pages chosen in the dialog, so that a full disk keeps the old file and
  // is told.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    const QString error = WriteReportPdf(title, lines, printer.outputFileName(), printer.pageLayout());
    if (!error.isEmpty())
      ShowMessageDialog(QStringLiteral("Печать отчета"),
                        QStringLiteral("Файл \"%1\" не записан: %2").arg(printer.outputFileName(), error), mkError);
    return;
  }
  PaintReportPages(printer, title, lines);
}

void SaveReportPdfAs(QWidget* parent, const QString& title, const QStringList& lines, const QString& suggestedName) {
  QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить отчет как PDF"),
                                              DialogStartPath(suggestedName), QStringLiteral("Документ PDF (*.pdf)"));
  if (name.isEmpty()) return;
  RememberDialogFolder(name);
  if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
  const QString error = SaveReportPdf(title, lines, name);
  if (!error.isEmpty())
    ShowMessageDialog(QStringLiteral("Сохранить отчет как PDF"),
                      QStringLiteral("Файл \"%1\" не записан: %2").arg(name, error), mkError);
}
