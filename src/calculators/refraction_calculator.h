// "Атмосферная рефракция": a typed altitude taken once as the true and once
// as the apparent altitude, at a temperature and a pressure given in
// millimetres of mercury or in hectopascals.
#pragma once

#include <QString>

inline constexpr double kHpaPerMmHg = 1.33322;

struct TRefractionInput {
  double Temperature = 10;    // degC
  bool PressureInMm = true;   // the pressure is the millimetre value, else the hPa value
  double PressureMm = 760;    // mm of mercury
  double PressureHpa = 1013.2;
  double Altitude = 0;        // radians
};

struct TRefractionResult {
  bool Ok = false;
  QString Error;              // why there is no result
  double PressureMm = 0, PressureHpa = 0;  // both, the other one converted
  double Apparent = 0;        // apparent altitude of the altitude taken as true, radians
  double ApparentCorrection = 0;  // Apparent - Altitude
  double True = 0;            // true altitude of the altitude taken as apparent
  double TrueCorrection = 0;  // Altitude - True
};

// The ranges the result holds for.  The formulas of Bennett and Saemundsson
// are fitted to the atmosphere from the zenith down to about 2° below the
// horizon; the temperature is that of air at the Earth's surface, the
// pressure from none at all up to above the highest ever measured (about
// 1085 hPa).
inline constexpr double kRefractionLowestAltitude = -2;  // degrees
inline constexpr double kRefractionLowestTemperature = -90, kRefractionHighestTemperature = 60;  // degC
inline constexpr double kRefractionHighestPressureHpa = 1200, kRefractionHighestPressureMm = 900;

// The message for an input outside its range (the typed pressure only, in
// its own unit), or empty.
QString RefractionInputFault(const TRefractionInput& in);

// An input outside its range gives no result, only the message.
TRefractionResult SolveRefraction(const TRefractionInput& in);

// The window's four output texts, in the order apparent, its correction,
// true, its correction.
QString RefractionValueLine(bool correction, double x);

// The result as the window shows it: "Видимая высота объекта:" with its two
// lines, then "Истинная высота объекта:" with its two (either half alone
// when only one is wanted).
QString RefractionText(const TRefractionResult& r, bool apparent, bool trueAltitude);
