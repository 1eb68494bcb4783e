// TForm24 "Законы Кеплера": the three laws stated, animated on a drawing
// surface that fills the window under a top bar, with option panels of
// what is drawn and three draggable problem panels.
#pragma once

#include <QDialog>
#include <QList>

#include <memory>

#include "calculators/kepler_animation.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class TKeplerProblemPanel;

class TForm24 : public QDialog {
 public:
  explicit TForm24(QWidget* parent = nullptr);
  ~TForm24() override;

  // Redraw on a change of the law, a track bar or the third-law mode.
  void FormChange();
  // An option box switched.
  void OptionsChange();
  // One step of the 30 ms animation.
  void Timer1Timer();

  TKeplerLaw Law() const;
  const TKeplerAnimation& Animation() const { return *animation_; }

  QComboBox* ComboBox1 = nullptr;  // the law
  QLabel* Label1 = nullptr;        // "Большая полуось, a = …"
  QSlider* TrackBar1 = nullptr;
  QLabel* Label2 = nullptr;  // "Эксцентриситет, e = …"
  QSlider* TrackBar2 = nullptr;
  QWidget* Image1 = nullptr;  // the drawing surface
  QFrame* Panel1 = nullptr;   // options of the first law
  QFrame* Panel2 = nullptr;   // of the second
  QFrame* Panel3 = nullptr;   // of the third
  // First law: "Таймер", "Окружность", "Эллипс", "Полуоси", "Солнце",
  // "Перигелий", "Афелий", "Радиус-вектор", "M - радиус", "E - радиус".
  QList<QCheckBox*> FirstLawBoxes;
  QList<QCheckBox*> LabelBoxes;    // "Надписи:" a, c, Q, q, θ, M, E, x, y, r
  QList<QCheckBox*> FormulaBoxes;  // "Формулы:" a, c, e, Q, q, "Уравнение Кеплера", "Координаты"
  QPushButton* ButtonElements = nullptr;  // "Вычислить ЭО"
  QPushButton* ButtonEquation = nullptr;  // "Вычислить УК"
  // Second law: the interval and "Таймер", "Солнце", "2 цвета".
  QSlider* TrackBar3 = nullptr;
  QList<QCheckBox*> SecondLawBoxes;
  // Third law: "Режим:" and "Таймер", "Окружности", "Солнце/звезда", "Формулы".
  QButtonGroup* RadioGroup1 = nullptr;
  QList<QCheckBox*> ThirdLawBoxes;
  QPushButton* ButtonThirdLaw = nullptr;  // "Вычислить"
  TKeplerProblemPanel* ProblemPanel1 = nullptr;  // first law
  TKeplerProblemPanel* ProblemPanel2 = nullptr;  // Kepler's equation
  TKeplerProblemPanel* ProblemPanel3 = nullptr;  // third law
  QTimer* Timer1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildTopBar();
  void BuildFirstLawOptions();
  void BuildSecondLawOptions();
  void BuildThirdLawOptions();
  void LayOut();
  void TogglePanel(TKeplerProblemPanel* panel, bool& shown);
  void ApplyPanelVisibility();

  std::unique_ptr<TKeplerAnimation> animation_;
  bool showPanel1_ = false, showPanel2_ = false, showPanel3_ = false;
};
