// TForm "Поправка времени dT = ET - UT": the ΔT table as points, its
// least-squares polynomial with the formula, the ΔT the program uses, and
// buttons to edit the table, reload it and choose the polynomial's degree.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

#include "common/list_files.h"
#include "delta_t_window/delta_t_plot.h"

class QToolButton;

class TDeltaTWindow : public QDialog {
 public:
  // Works on the table's lines and file; degree: the setting "Polinom".
  TDeltaTWindow(TStringList& lines, const QString& filePath, int degree, QWidget* parent = nullptr);

  // Called with a newly chosen degree (to store it).
  std::function<void(int)> DegreeChanged;
  // Called after the lines were read again from the file.
  std::function<void()> TableReloaded;
  // How problems are shown (a warning message unless replaced).
  std::function<void(const QString&)> ReportProblem;
  // How the table is edited: the notepad on the lines and the file, modal,
  // unless replaced.
  std::function<void()> EditTable;
  // How the degree is chosen (the list 1..6); 0 when cancelled.
  std::function<int()> ChooseDegree;

  void EditClick();    // edit the table, then read it again
  void ReloadClick();  // read the table again from the file
  void DegreeClick();  // choose the degree

  // Fits the view to the client area (nothing with an empty table).
  void FitToWindow();

  int Degree() const { return m_degree; }
  const TDeltaTRows& Rows() const { return m_rows; }
  const std::vector<double>& Coefficients() const { return m_coef; }
  const TDeltaTView& View() const { return m_view; }
  QString Formula() const { return PolynomialFormula(m_coef); }

  QToolButton* BitBtn1 = nullptr;  // edit
  QToolButton* BitBtn2 = nullptr;  // reload
  QToolButton* BitBtn3 = nullptr;  // degree

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Reads the rows from the lines and fits the polynomial; bad lines are
  // reported once, in one message.
  void ReadRows(bool report);
  void ReportBadLines();

  TStringList& m_lines;
  QString m_filePath;
  int m_degree;
  TDeltaTRows m_rows;
  std::vector<double> m_coef;
  TDeltaTView m_view;
  bool m_dragging = false;
  QPointF m_offset;
  bool m_badLinesPending = false;
};

// Opens the window modally.
void ShowDeltaTWindow(TStringList& lines, const QString& filePath, int degree, std::function<void(int)> degreeChanged,
                      std::function<void()> tableReloaded, QWidget* parent = nullptr);
