// The start-up window as the program builds it: one of the eighteen pictures
// with the text layout that suits it, the program's title, a progress bar and
// the theory loading as its procedure.
#pragma once

#include <QColor>

#include <memory>

#include "dialogs/form_logo.h"

// Title size (pt), top (px) and alignment, and the colours of the title, of
// the small lines (credit, status, percentage) and of the closing text that
// read well on picture k.
struct TSplashLayout {
  int Size;
  int Top;
  TLogoAlign Align;
  QColor Title;
  QColor Small;
  QColor Closing;
};

// k: 1..18.
TSplashLayout SplashLayout(int k);

// A picture number drawn at random, 1..18.
int RandomSplashNumber();

// The start-up window with picture k, the application title, the built-in
// credit line, a progress bar, the least showing time sec (seconds) and proc
// (the theory loading).  Not yet shown: call Vis(1).  The caller keeps it to
// the end of the program for Enden().
std::unique_ptr<TFormLogo> CreateStartupLogo(int k, TFormLogo::TProcedure proc, quint16 sec = 3,
                                             QWidget* parent = nullptr);
