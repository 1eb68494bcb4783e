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

// The refraction formulas scale with 283 / (273 + t): at or below -273 degC
// there is no result, only the message.
TRefractionResult SolveRefraction(const TRefractionInput& in);

// The window's four output texts, in the order apparent, its correction,
// true, its correction.
QString RefractionValueLine(bool correction, double x);

// The result as the window shows it: "Видимая высота объекта:" with its two
// lines, then "Истинная высота объекта:" with its two (either half alone
// when only one is wanted).
QString RefractionText(const TRefractionResult& r, bool apparent, bool trueAltitude);
