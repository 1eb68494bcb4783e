// The start-up sequence of the program, shared by main() and the start-up test.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <string>

class QApplication;
class QCommandLineParser;

struct TProgramOptions {
  // When set: start up fully, let the first map draw, save a window as PNG
  // or JPEG (by the suffix) into this file and quit.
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
  // With screenshotFile: the longest wait, ms.  A message box still waiting
  // for an answer then is saved as the picture and the program ends with 1.
  int screenshotTimeoutMs = 60000;
};

// The program's name, organisation and version.  No display name is set: the
// platform would append it to every window caption (" — Nocturnia").  Also
// installs the toolkit's Russian texts.
void SetUpApplicationNames();
// The notepad's "О программе..." opens the notepad's own about box.
void InstallNotepadAboutBox();

// The command-line options of the program.
void AddProgramOptions(QCommandLineParser& parser);

// What the command line asks for that needs no window: --version, --help and
// "--show help" print to stdout and give exit code 0, an unknown --show name
// prints a message to stderr and gives 2.  -1 when the program is to start.
// Runs before any application object exists, so it works without a display.
// With --export-map (checked here: a .png, .svg or .pdf file and a valid
// --size) the off-screen platform is chosen, so no display is needed.
// Unknown options, -v and any word that is no option's value give a
// message on stderr and exit code 2; --help-all adds a note on the Qt
// toolkit's options to the help.  The toolkit's own options (-platform,
// -style, -stylesheet, -reverse, -qwindowgeometry, -display, -geometry ...)
// are left to the application object.
int HandleCommandLineWithoutDisplay(int argc, char* argv[]);

// The arguments without the Qt toolkit's own options and their values (the
// program's name, the first argument, is kept).
QStringList WithoutToolkitOptions(const QStringList& arguments);

// Qt's off-screen platform (screenshots without a display) has one square
// screen of 800 x 800 unless a configuration file says otherwise, which is no
// screen the program is used on.  When QT_QPA_PLATFORM is plain "offscreen",
// this writes a configuration of the usual 1280 x 800 work area (times
// QT_SCALE_FACTOR, so a 200 % picture is of the same layout) into `folder` and
// points QT_QPA_PLATFORM at it.  Call before the application object exists.
void UseUsualOffscreenScreen(const QString& folder);

// "WIDTHxHEIGHT" of --size, each 16..20000; an empty size when invalid.
QSize ParseMapSize(const QString& text);

// Initialises the shared library, creates the windows, loads the theories
// behind the start-up window and runs the message loop.  Returns the exit code.
int RunProgram(QApplication& app, const TProgramOptions& options);

// The theories' shared error box, installed by RunProgram: the pending error
// text with the buttons "Да" and "Нет".  "Да" ends the program (the running
// event loops leave with exit code 1) and returns true, so that the theories
// keep the text, ask no more and the reports stop; "Нет" returns false.
// After "Нет" the box is not shown again (each later error answers "Нет" at
// once) until the user presses a key or a mouse button or turns the wheel:
// one redraw or one report shows one box, not one per body or moment.
bool AskQuitBox(const std::string& text);
// True while the box keeps quiet after a "Нет".
bool ErrorBoxQuiet();
