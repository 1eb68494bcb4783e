// Loading of the file-based theories' coefficient files into memory, with
// its progress display, and the guard that keeps the rest of the program
// from computing meanwhile.
#pragma once

#include "theories/service/astro_options.h"

// True while LoadTheories runs: the sky map, the animation tick and the
// Calculations window then show "Пожалуйста, дождитесь загрузки теорий!.."
// instead of computing.
extern bool LoadingTheories;

// Where the loading shows its progress: 0 the start-up window, 1 the main
// window's status bar (panels 9 and 10).
extern int ProgressTarget;

// The options whose theories are loaded: a copy of the main window's or the
// Calculations window's options, taken before each loading.
extern TAstroTr LoadedTheories;

// Reads the settings file of each file theory that LoadedTheories names
// ("VSOP87.ini" … in the hooks' program folder: line 1 the data folder, line
// 2 "1" for held in memory), sets the theory's folder and loads the theories
// that are to be held in memory and are not yet, showing the progress.
// Stops after a loader that left an error text the user did not dismiss.
void LoadTheories();

// True when the user cancelled the last loading (LoadCancelled was set
// while it ran): the theories it had not finished are not held in memory.
bool LoadingWasCancelled();

// After a cancelled loading: options naming a theory whose loading was
// cancelled get the built-in Montenbruck–Pfleger series instead, for
// the planets or the Moon; true when anything changed.  Reading a large
// theory's files at every computation would stall the program.
bool UseSeriesAfterCancelledLoading(TAstroTr& options);

// What the user is told after a cancelled loading (UTF-8, "\r\n" breaks).
extern const char* const kCancelledLoadingText;

// Progress callback of the loaders: fraction 0..1 of the current theory.
void ShowLoadProgress(double fraction);
