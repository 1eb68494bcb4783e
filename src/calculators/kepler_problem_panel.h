// A problem panel of the Kepler workshop ("Дано:", "Найти:", "Решение:",
// "Ответ:"): check boxes and edits of the known quantities at the left, the
// solution drawn at the right.  The panel only collects the input and draws
// what the law's solver returns; every click on it, on a check box, and
// every edit re-solves.  The panel can be dragged with the mouse.
#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>

#include "calculators/kepler_solution.h"

class QCheckBox;
class QLabel;
class QLineEdit;

enum TKeplerPanelKind { kpFirstLaw, kpSecondLaw, kpThirdLaw };

class TKeplerProblemPanel : public QFrame {
 public:
  TKeplerProblemPanel(TKeplerPanelKind kind, QWidget* parent);

  // Reads the controls, calls the solver and draws its answer.
  void Solve();
  const TKeplerSolution& Solution() const { return solution_; }
  TKeplerPanelKind Kind() const { return kind_; }

  QList<QCheckBox*> CheckBoxes;
  QList<QLineEdit*> Edits;
  QList<QLabel*> EditLabels;
  // Third law: "Совпадает с массой Солнца", "Совпадает с массой планеты",
  // "Принять T₁ = 1 год; a₁ = 1 а. е.".
  QCheckBox* SameAsSun = nullptr;
  QCheckBox* SameAsPlanet = nullptr;
  QCheckBox* Earth = nullptr;
  // Every text and formula of the last drawing, in the order drawn.
  QStringList DrawnTexts;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void BuildFirstLaw();
  void BuildSecondLaw();
  void BuildThirdLaw();
  void MassOptionClicked(QCheckBox* which);
  void EarthClicked();
  void UpdateFirstLawLabels();
  int LeftWidth() const;

  TKeplerPanelKind kind_;
  TKeplerSolution solution_;
  bool guard_ = false;
  bool dragging_ = false;
  QPoint dragStart_;
};
