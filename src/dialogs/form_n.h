// TFormN: the bare modal dialog every shared dialog is built on at run time.
//
// Controls are placed by hand in pixels (the layouts of the dialogs are fixed
// sizes, not flowing layouts), the client area is fixed, and the window is
// centred on the screen when shown.  Its buttons leave their answer in the two
// result words before closing.
#pragma once

#include <QDialog>
#include <QString>

#include "common/text_messages.h"  // ApplicationTitle(): the caption every dialog falls back on

class QWidget;

// Moves a top-level widget to the middle of the work area of its screen.
void CentreOnScreen(QWidget* window);

// Keeps a window's frame, title bar included, inside the work area of its
// screen: a window made as tall as the work area loses the frame's height
// from its client area, and the frame is moved in where it sticks out.  The
// frame is known only once a window manager has framed the window, so this
// also runs a moment after the call.
void KeepFrameInWorkArea(QWidget* window);

// Texts of the program use "\r\n" for line breaks; widgets want "\n".
QString DisplayText(const QString& text);

class QLabel;

// Creates a plain-text, word-wrapping label at (left, top) sized to its text:
// as narrow as the text allows, but never wider than maxWidth pixels.
QLabel* AddWrappedLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                        int maxWidth);

class TFormN : public QDialog {
 public:
  // caption: the window caption, or the application title when empty.
  explicit TFormN(const QString& caption, QWidget* parent = nullptr);

  // Fixes the client area (dialog border: not resizable).
  void SetClientSize(int width, int height);

  // Centres the dialog and runs its modal loop; returns QDialog::exec().
  int ShowModalCentred();

  int ResultWord = 0;       // set by the buttons, e.g. 1..3 of a message
  bool ResultBool = false;  // set by the confirming button
};
