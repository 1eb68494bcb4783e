// The program-wide state shared by the main window and the other windows:
// the observer, the time, the display colours and switches, the catalogue
// lists and the view of the map.  It lives from the main window's creation to
// the end of the program; other windows change it directly and then ask the
// map to redraw.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "catalogs/star_table.h"
#include "common/list_files.h"
#include "skymap/hover_names.h"
#include "theories/service/astro_options.h"
#include "theories/service/load_theories.h"

// One key of "Программа.ini": its name and its default as written into the
// rebuilt list.
struct TSettingKey {
  QString key;
  QString defaultValue;
};

// The 34 keys in the order of the file, with the defaults for a computer whose
// standard UTC offset is utcHours.
QVector<TSettingKey> SettingKeys(double utcHours);

// The operating system's standard offset from UTC in hours (daylight saving
// not included).
double SystemStandardUtcHours();

// The rebuilt list: the header "[Программа: <title>]" followed by one line per
// key, each with the value of its first occurrence in `current` or its default.
// Unknown keys are dropped.
QStringList RebuildSettingsList(const QStringList& current, const QString& title, double utcHours);

// Observer and time.
extern double GeoDolg;   // longitude, radians, east positive
extern double GeoSch;    // latitude, radians, north positive
extern double UTC;       // local time minus UT, hours
extern double StepTim;   // time step of the map, hours
extern double CurrentJD; // Julian day (UT) of the moment shown
extern double TimeStep;  // signed step of the animation timer, days

// Display.  Colours are Windows colour integers (red in the low byte).
extern int clPl[10];  // 1..9: Mercury .. Pluto (index 0 unused)
extern int clSoln, clLuna, clZwezda, clFon, clSetka, clGranZw, clLineZw, clNameZw;
extern bool bGran, bLine, bName;
extern int MethodZw;
extern int Polinom;
extern bool Obnowlenie;

// Catalogue lists and their paths.
extern TStringList StarLines, ConstellationLines, DeltaTLines, CityLines;
extern QString StarFileName, ConstellationFileName, DeltaTFileName, CityFileName;
// The stars parsed once into memory (memory mode "MethodZw" = 1).
extern QVector<TZwezd> StarTable;

// View of the map.
extern int CoordinateSystem;  // 0 heliocentric ecliptic, 1 equatorial, 2 horizontal
extern double ViewA[3], ViewB[3], ViewC[3];  // degrees
extern double Zoom;
extern int CenterX, CenterY;
extern double BaseRadius;
extern bool RefractionOn;
extern double BackgroundKey, StarsKey;
extern unsigned char DrawEpoch;
// Names of the stars under the mouse, one cell per pixel of the map image.
extern THoverNames HoverNames;

// Followed and highlighted objects, trail.
extern QString FollowedObject;
extern QString HighlightedConstellation;
extern bool TrailOn;

// LoadingTheories and ProgressTarget belong to the theory loading.
extern bool StartedUp;

// The main window's computation options, from the settings "TheoryPlanet",
// "TheoryMoon", "Equinox", "Light", "Nut" and "Parallax".
extern TAstroTr AstroTr;

// Reads every key of the table from SettingsList into the state above (and
// the theory options into the main window's computation options).  Values
// outside their physical range take their defaults (in SettingsList too);
// the result is the one message naming those keys, or the empty text.
QString ReadSettingsIntoState();

// Loads the four catalogue files from the program folder (a missing file
// leaves an empty list), parses the stars when MethodZw is 1 and hands the
// ΔT lines to the time scales.  The result: one message per file that was
// refused (not a file, too large, unreadable) or has damaged lines, which
// are skipped (catalogue_check.h).
QStringList LoadCatalogueLists();

// Where the main window's creation tells those messages and the settings'
// one: nullptr (the default) shows each in a warning box; the map export
// without a window prints them on stderr instead.
extern void (*StartupProblemHandler)(const QString& text);

// Qt colour of a Windows colour integer.
unsigned int RgbOfWindowsColour(int colour);

class QDateTime;

// Julian day (UT) of the computer's clock read as local time, with the
// program's "UTC" offset (not the system's daylight saving).
double JulianDayFromLocalClock(double utcHours, const QDateTime& local);

// Hands the ΔT lines to the time-scale code (which parses them lazily) and
// sets the polynomial degree.
void SetDeltaTLinesFromList(const QStringList& lines);
