// The start-up sequence of the program, shared by main() and the start-up test.
#pragma once

#include <QSize>
#include <QString>

#include <string>

class QApplication;
class QCommandLineParser;

struct TProgramOptions {
  // When set: start up fully, let the first map draw, save a window as PNG
  // into this file and quit.
  QString screenshotFile;
  // When set: open the window of this name (show_targets.h) over the map;
  // with screenshotFile the picture is of that window.
  QString showName;
  // When set: load the theories without any window, write the map of the
  // stored settings into this file (.png, .svg, .pdf) at mapSize and quit.
  QString exportMapFile;
  QString mapSize;  // "WIDTHxHEIGHT"; empty for the default size
  // When set: print the layout check of the window of showName (or of the
  // main window at each checked width, or at the width of mainSize) and quit
  // with 1 if a widget is clipped or covered, 0 otherwise.
  bool layoutReport = false;
  // With screenshotFile or layoutReport and no showName: the main window's
  // size ("WIDTHxHEIGHT"); empty for the size of the work area.
  QString mainSize;
  // Least showing time of the start-up window, ms.
  int splashLeastMs = 3000;
};

// The program's name, organisation and version.  No display name is set: the
// platform would append it to every window caption (" — Nocturnia").
void SetUpApplicationNames();

// The command-line options of the program.
void AddProgramOptions(QCommandLineParser& parser);

// What the command line asks for that needs no window: --version, --help and
// "--show help" print to stdout and give exit code 0, an unknown --show name
// prints a message to stderr and gives 2.  -1 when the program is to start.
// Runs before any application object exists, so it works without a display.
// With --export-map (checked here: a .png, .svg or .pdf file and a valid
// --size) the off-screen platform is chosen, so no display is needed.
int HandleCommandLineWithoutDisplay(int argc, char* argv[]);

// "WIDTHxHEIGHT" of --size, each 16..20000; an empty size when invalid.
QSize ParseMapSize(const QString& text);

// Initialises the shared library, creates the windows, loads the theories
// behind the start-up window and runs the message loop.  Returns the exit code.
int RunProgram(QApplication& app, const TProgramOptions& options);

// The theories' shared error box, installed by RunProgram: the pending error
// text with the buttons "Да" and "Нет".  "Да" ends the program (the running
// event loops leave with exit code 1) and returns true, so that the theories
// keep the text, ask no more and the reports stop; "Нет" returns false.
bool AskQuitBox(const std::string& text);
