// The observer's settings as the settings window edits them, how they are
// read from the texts typed and stored, and the checks of the city list.
#pragma once

#include <QString>
#include <QStringList>

#include "common/list_files.h"

// Colours are Windows colour integers (red in the low byte).
struct TObserverSettings {
  int clPl[10] = {};  // 1..9: Mercury .. Pluto
  int clSoln = 0, clLuna = 0, clZwezda = 0;
  int clFon = 0, clSetka = 0, clGranZw = 0, clLineZw = 0, clNameZw = 0;
  bool bGran = false, bLine = false, bName = false;
  int MethodZw = 0;
  double GeoDolg = 0;  // radians, east positive
  double GeoSch = 0;   // radians, north positive
  double UTC = 0;      // hours added to UT for local time
  double StepTim = 1;  // hours, never 0
};

// The settings keys and the colour each colour button edits, in the order of
// the window's buttons: the 12 bodies, then the 5 map colours.
QStringList ObserverColourKeys();
int* ObserverColour(TObserverSettings& s, int index);

// The step typed into "Шаг (часов):": its absolute value, 1 for 0 (a step of
// 0 would stop the date keys).
double StepFromText(const QString& text);
// The time zone typed into "Часовой пояс:" (hours; unreadable gives 0 with
// the reader's message).
double ZoneFromText(const QString& text);

// Writes every key of the settings into the list and the file once (keys
// "GeoDolg" and "GeoSch" only when placeChanged: an untouched place keeps
// its stored text, and so its value bit for bit).  False when the file could
// not be written.
bool WriteObserverSettings(TStringList& list, const QString& fileName, const TObserverSettings& s,
                           bool placeChanged);

// The name the city list shows at start: the first city within one arcsecond
// of the place, or "<Город или населенный пункт не указан!>".
QString CityNameAt(const QStringList& cityLines, double longitude, double latitude);
QString NoCityText();

// A city name or time zone may not hold "|", the separator of the file's
// fields.  The message for the user, or empty when the text is acceptable.
// Nor may a file without a byte-order mark (Windows-1251) get a character
// it has no byte for.
QString CityFieldProblem(const QString& name, const QString& zone,
                         ListFileEncoding encoding = ListFileEncoding::Windows1251);

// The city file as the list window keeps it.  The list may be written only
// after it was read: a file that exists but cannot be read stays as it was,
// and no change is made to the list then.
class TCityFile {
 public:
  // Reads the file (a missing file is an empty list that may be written).
  TCityFile(TStringList& lines, const QString& fileName);

  bool readable() const { return m_readable; }
  TStringList& lines() { return m_lines; }
  const TStringList& lines() const { return m_lines; }
  const QString& fileName() const { return m_fileName; }

  // Sorts the lines and writes the file when the order changed (or always);
  // false when the write failed or the file was not read.
  bool SortAndWrite(bool always);
  // Changes of the list: each checks the text, sorts and writes; false with
  // *problem set when refused or not written (the list is then unchanged).
  bool Add(const QString& line, QString* problem);
  bool Replace(qsizetype index, const QString& line, QString* problem);
  bool Remove(qsizetype index, QString* problem);

 private:
  bool Commit(const QStringList& changed, QString* problem);

  TStringList& m_lines;
  QString m_fileName;
  bool m_readable = false;
};
