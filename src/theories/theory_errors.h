// The pending error text of the theories and the shared error box.
//
// A theory that meets a read or arithmetic error sets ErrorText (replacing what
// was there) and calls AskQuitOnError().  The box appends the question
// "Вы хотите выйти из программы?" and hands the text to the handler the GUI
// installed.  A handler that answers "quit" returns true: ErrorText stays set,
// and every loading or evaluation loop that sees a non-empty ErrorText stops.
// A handler that answers "go on" returns false and ErrorText is emptied.
//
// Without an installed handler (tests, the command-line tool) the text stays
// set, as after "quit", so the caller can read it and report it.
//
// Once the handler has answered "quit" the program is ending: the box is not
// shown again (a report still evaluating would otherwise ask once for each of
// its remaining moments); later errors only replace ErrorText and extend it
// with the question, and QuitChosen() tells the reports to stop at once.
#pragma once

#include <string>

extern std::string ErrorText;

// Returns true when the user chose to quit.  The text is UTF-8 with "\r\n"
// line breaks.
using TQuitQuestion = bool (*)(const std::string& text);

void SetAskQuitOnErrorHandler(TQuitQuestion handler);
void AskQuitOnError();

// True after the handler answered "quit".
bool QuitChosen();
// Forgets that answer (tests; the program never takes it back).
void ResetQuitChosen();

// Progress of a theory loader: Fraction of the current theory, 0..1.
using TProgressCallback = void (*)(double fraction);

// Set (by the progress display, while a loader lets window events through)
// when the user cancels the loading of the theories.  A loader that sees it
// stops at its next file or series and leaves its theory cleared, not held
// in memory; nothing is cached.  The loading service clears it before each
// loading.
extern bool LoadCancelled;
