// Drawing of the Kepler workshop's formulas on a canvas: the solvers write
// their formulas as one line of text ("r = y (1 – e cos(E)) / (√(1 – e²)
// sin(E))"), and this draws them the way a textbook prints them: fraction
// bars, square and cube root signs, raised powers and lowered indices,
// Greek letters, in coloured runs.
//
// The reading of the line: ",  " and ";  " separate formulas written one
// after the other, " = " separates the sides; a side is a sum of terms
// (" + ", " – ", " ± ", " ∓ " outside brackets) and a term with " / "
// outside brackets is a fraction (its numerator and denominator lose one
// pair of brackets that enclose them whole).  "√(…)" and "∛(…)" are roots
// over their bracket's content, "²", "³" powers and "₁", "₂" indices.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

// The window's formula font: a family that carries Latin, Cyrillic and
// Greek letters on our platforms, bold up to 13 pixels, regular above.
QFont FormulaFont(int pixelSize);

class TFormulaPainter {
 public:
  explicit TFormulaPainter(const QFont& font);
  ~TFormulaPainter();

  // The laid-out size of a formula: width, and the heights above and below
  // its base line.
  struct TExtent {
    int Width = 0;
    int Ascent = 0;
    int Descent = 0;
    int Height() const { return Ascent + Descent; }
  };
  TExtent Measure(const QString& formula) const;
  // Draws the formula with its base line at `baseLeft`; returns its extent.
  TExtent Draw(QPainter& p, const QString& formula, QPoint baseLeft, const QColor& colour) const;

  // A run of plain text in a colour (headings, values, refusals); returns
  // its width.
  int DrawText(QPainter& p, const QString& text, QPoint baseLeft, const QColor& colour) const;

  // Coloured runs drawn one after the other on a line.
  struct TRun {
    QString Text;
    QColor Colour;
    bool Formula = false;  // laid out as a formula, otherwise plain text
  };
  TExtent DrawRuns(QPainter& p, const std::vector<TRun>& runs, QPoint baseLeft) const;

  const QFont& Font() const { return font_; }

  struct TNode;

 private:
  QFont font_;
  QFont small_;
};
