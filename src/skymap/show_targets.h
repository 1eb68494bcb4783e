// The windows that `nocturnia --show NAME` opens over the map, by name.
//
// Every window and dialog of the program has one entry in the table of
// show_targets.cpp.  To add a window, add one line to that table:
//
//   {"my-window", "Заголовок окна", [](TForm1& main) -> QWidget* { ... }},
//
// - the name: lower case, words joined by '-', unique;
// - the text `--show help` prints beside it (the window's caption);
// - the opener: opens the window the way the program does (a menu command
//   of the main window, the window's own routine).  A modal dialog is simply
//   run (exec): the screenshot routine finds it while it runs, saves it and
//   closes it, and the opener returns nullptr.  A modeless window is shown
//   and returned.
//
// The screenshot test goes over the whole table, so a new entry is tested
// as soon as it is added.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPixmap;
class QWidget;
class TForm1;

struct TShowTarget {
  const char* name;
  const char* title;
  QWidget* (*open)(TForm1& main);
};

// The table, in the order `--show help` lists it.
const std::vector<TShowTarget>& ShowTargets();
// The entry of a name; nullptr for an unknown name.
const TShowTarget* FindShowTarget(const QString& name);
// The lines `--show help` prints: the name, then the title.
QString ShowTargetsHelp();

// The picture format a screenshot file's suffix names: "PNG" for .png,
// "JPEG" for .jpg and .jpeg (in any letter case); nullptr for any other.
const char* ScreenshotFormat(const QString& file);

// Opens the target over the main window.  With a file name, saves the
// opened window (the window itself, not the main window) into it, in the
// format of ScreenshotFormat, and
// closes the window; returns 0 on success, 1 when the window did not open
// or the file could not be written (with a message on stderr).
int ShowTarget(TForm1& main, const TShowTarget& target, const QString& pngFile);

// Writes a picture as PNG through the program's file writer; the empty text
// on success, else the reason.
QString SaveShotPng(const QPixmap& shot, const QString& pngFile);

// Opens the target over the main window and, once it is up and laid out,
// hands it to `withWindow`, then closes it; returns what `withWindow`
// returned, or 1 when the window did not open (with a message on stderr).
int ShowTargetThen(TForm1& main, const TShowTarget& target, const std::function<int(QWidget*)>& withWindow);

// The layout check (layout_check.h) of the target's window: one line per
// clipped or overlapping widget.  A window that does not open gives a line
// that says so.
QStringList ShowTargetLayoutReport(TForm1& main, const TShowTarget& target);

// The main window's widths the layout check tries: a small screen, a
// 1366 x 768 laptop at 125 % (1093 px) rounded down to 1024, the laptop at
// 100 %.
inline constexpr int kCheckedMainWidths[] = {800, 1024, 1366};

// The layout check of the main window at a width (its height kept), each
// line beginning with the width; the window's size is restored afterwards.
QStringList MainWindowLayoutReport(TForm1& main, int width);
