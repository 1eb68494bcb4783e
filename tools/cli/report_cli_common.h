// What the report and events subcommands share: the theory options (as the
// position command takes them), body names, the program folder with its ΔT
// table and star catalogue, and the preparation of the ephemeris service.
#pragma once

#include <QString>
#include <QStringList>

#include <numbers>
#include <string>
#include <vector>

#include "cli_options.h"
#include "core/bodies.h"
#include "theories/service/astro_options.h"

// --planet-theory --moon-theory --equinox --light --nutation --parallax
// --program-folder, and the file theories' --theory-folder and --fast.
std::vector<std::string> TheoryOptionNames();
extern const char* const kTheoryOptionsUsage;

// The options record of the theory options (defaults: the program's).
TAstroTr ParseTheoryOptions(const TCliOptions& opt);

// A body of the table by its Russian name or an English alias (sun, moon,
// mercury .. pluto, civil-twilight, nautical-twilight,
// astronomical-twilight); false otherwise.
bool CliBodyFromName(const std::string& name, TBody& body);
// The English alias of a body of the table ("sun" … "astronomical-twilight").
const char* CliBodyAlias(TBody body);
// The operating system's standard UTC offset in hours (daylight saving left
// out), the program's default of "UTC".
double CliStandardUtcHours();

// The program folder, chosen and set up exactly as the program does it
// (SetUpProgramFolder): --program-folder, NOCTURNIA_PROGRAM_FOLDER, the
// executable's folder if writable, the per-user data folder; a folder other
// than the executable's gets the shipped catalogues copied in.
QString CliProgramFolder(const TCliOptions& opt);

// The ΔT table "DeltaT.dat" and the star catalogue "Звезды.txt" of the folder.
// An absent file gives an empty list and a note on stderr saying so.
void LoadCliDeltaT(const QString& folder);
QStringList LoadCliStarLines(const QString& folder);

// Installs the service hooks (folder, zone) and loads the file theories the
// options name; throws TUsageError for a theory not built into the program.
// Returns false (message on stderr) when a theory reported an error.
// Then applies --theory-folder and --fast of opt.
bool PrepareCliService(const TCliOptions& opt, const TAstroTr& options, const QString& folder, double utcHours,
                       bool planets, bool moon);

// A message of the theories or the catalogues for the terminal: without the
// window's question "Вы хотите выйти из программы?", CR LF as a line break,
// bytes that are no printable UTF-8 text as \xNN.
std::string CliMessageText(const std::string& text);

// After a computation: false (message on stderr) if a theory left an error.
bool CheckCliTheoryError();

// Degrees per radian, for the JSON outputs.
inline constexpr double kCliDeg = 180.0 / std::numbers::pi;
// The shortest text that reads back as the same double, for the JSON outputs.
std::string JsonNumber(double v);

// Prints report lines in UTF-8, a "\r\n" inside a line starting a new line.
void PrintReportLines(const QStringList& lines);
