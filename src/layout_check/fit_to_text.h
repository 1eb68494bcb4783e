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

// Fits the window now, when it is shown, and again whenever one of its texts
// changes (a label's size hint, a line edit's value), once per turn of the
// event loop.
void KeepFittedToText(QWidget* window);
