// The start-up sequence of the program, shared by main() and the start-up test.
#pragma once

#include <QString>

#include <string>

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

// The theories' shared error box, installed by RunProgram: the pending error
// text with the buttons "Да" and "Нет".  "Да" ends the program (the running
// event loops leave with exit code 1) and returns true, so that the theories
// keep the text, ask no more and the reports stop; "Нет" returns false.
bool AskQuitBox(const std::string& text);
