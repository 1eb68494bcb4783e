// What the ephemeris service needs from the program around it: where to
// show its texts, how to let pending window events through, and a few
// program-wide settings.  The user interface installs these once at start;
// without them (tests, the command-line tool) the service shows nothing and
// uses the defaults noted below.
#pragma once

#include <string>

struct TServiceHooks {
  // Main window status bar: panel index and text (UTF-8).
  void (*StatusPanel)(int panel, const std::string& text) = nullptr;
  // Start-up window: label 1 (what is loading) or 2 (the percentage).
  void (*SplashLabel)(int label, const std::string& text) = nullptr;
  // Start-up window progress bar, 0..100.
  void (*SplashProgress)(int percent) = nullptr;
  // Lets pending window events through.
  void (*ProcessEvents)() = nullptr;
  // The "UTC" setting in hours (local = UT + UTC); 0 when not installed.
  double (*UtcHours)() = nullptr;
  // The program's date and time text of a Julian day (UT); "dd.mm.yyyy
  // hh:nn:ss" when not installed.
  std::string (*DateTimeText)(double jd) = nullptr;
  // The lenient number reader with its error report; a silent lenient reader
  // (0 for an unreadable text) when not installed.
  double (*ReadNumber)(const std::string& text) = nullptr;
  // Decimal separator of the percentage text.
  char DecimalSeparator = '.';
  // Folder of the per-theory settings files ("VSOP87.ini" …).
  std::string ProgramFolder;
};

void SetServiceHooks(const TServiceHooks& hooks);
const TServiceHooks& ServiceHooks();
