// The start-up sequence of the program, shared by main() and the start-up test.
#pragma once

#include <QString>

class QApplication;

struct TProgramOptions {
  // When set: start up fully, let the first map draw, save the main window
  // as PNG into this file and quit.
  QString screenshotFile;
  // Least showing time of the start-up window, ms.
  int splashLeastMs = 3000;
};

// Initialises the shared library, creates the windows, loads the theories
// behind the start-up window and runs the message loop.  Returns the exit code.
int RunProgram(QApplication& app, const TProgramOptions& options);
