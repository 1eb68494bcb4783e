// The six pictures of the photograph window and of the maker's window,
// drawn by the program (placeholders: a figure under a night sky).
#pragma once

#include <QLabel>
#include <QPixmap>

inline constexpr int kMakerPhotoCount = 6;

// Picture index 0..5, all of one size.
QPixmap MakerPhoto(int index);

// A picture that steps to the next photograph (after the sixth the first)
// when clicked; it starts on the sixth.
class TPhotoImage : public QLabel {
 public:
  explicit TPhotoImage(QWidget* parent = nullptr);
  int photoIndex() const { return m_index; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int m_index = kMakerPhotoCount - 1;
};
