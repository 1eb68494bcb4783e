// Sizing a window whose widgets sit at given places to the texts it shows.
//
// Every label, push button, check box, radio button and line edit (with its
// whole value) grows to the size its text needs (TextNeededSize); the widgets
// to its right on the same row and below it in the same column move by as
// much, keeping the gaps between them; a group or panel without a layout grows
// around its children, and so does the window, keeping its margins.  Nothing
// shrinks, so calling it again after a text changed only makes room.  Parts
// of the window with a layout of their own are left to it (their children
// without a layout are fitted).
#pragma once

class QWidget;

void FitToText(QWidget* window);

// Only the column headings of the window's tables, each as wide as its
// caption (a stretched last column is left to its table).
void FitHeadingsToText(QWidget* window);

// Qt's own file dialog sizes its list's columns for its English headings, so
// the Russian ones ("Дата изменения") come out cut.  From this call on, every
// file dialog of the program gets its headings fitted when it is shown.
// Calling it again does nothing.
void InstallFileDialogHeadingFitter();

// Fits the window now, when it is shown, and again whenever one of its texts
// changes (a label's size hint, a line edit's value), once per turn of the
// event loop.
void KeepFittedToText(QWidget* window);
