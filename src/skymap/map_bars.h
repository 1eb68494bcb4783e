// The bars beside the map: the left bar with the rotation scale and its
// thumb, the picture buttons of the top bar, and the refraction switch.
// Their pictures are drawn here.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <functional>

// Pictures of the controls.
QImage ViewButtonPicture(const QString& caption, bool pressed);  // 73 x 23
QImage RefractionSwitchPicture(bool on);                          // 13 x 13
QImage RotationThumbPicture();                                    // 18 x 10

// One of the four view buttons of the top bar.
class TViewButton : public QAbstractButton {
 public:
  TViewButton(const QString& caption, QWidget* parent);
  QSize sizeHint() const override { return QSize(73, 23); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A picture that reports a press (the refraction switch's two pictures).
class TClickPicture : public QWidget {
 public:
  TClickPicture(const QImage& picture, QWidget* parent);
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage m_picture;
};

// The left bar: the rotation scale from -180 to 180 degrees and the thumb.
class TRotationBar : public QWidget {
 public:
  static constexpr int kWidth = 57;
  static constexpr int kThumbWidth = 18, kThumbHeight = 10;

  explicit TRotationBar(QWidget* parent);

  // Centre of the scale and pixels per 5-degree tick.
  int Y0() const { return height() / 2; }
  double Dy() const { return (height() - 26) / 36.0; }
  // The rotation the thumb shows, degrees.
  double Rotation() const;
  // Puts the thumb where it shows `degrees` (vertically centred for 0).
  void PlaceThumb(double degrees);
  QWidget* Thumb() const { return m_thumb; }

  // The thumb moved: the new rotation, and whether the map is to be redrawn
  // now (at the end of a drag or on a press of the bar).
  std::function<void(double degrees, bool redraw)> OnRotation;

  // Moves the thumb to `top` within its limits (thumb-drag steps).
  void MoveThumbTo(int top, bool redraw);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_thumb;
  bool m_dragging = false;
  int m_pressY = 0, m_pressTop = 0;
};
