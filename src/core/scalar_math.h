// Small scalar helpers used by every astronomical series and conversion.
// After Montenbruck & Pfleger, "Astronomy on the Personal Computer", ch. 1-2.
#pragma once

// Largest integer not above x.  Saturates at the int range (NaN gives 0),
// so that any double is accepted.
int FloorInt(double x);

// x - floor(x), always in [0, 1) (a result that would round up to 1 is 0).
double FracPart(double x);

// y * FracPart(x / y): in [0, y) for a positive y.
double Modulo(double x, double y);

// sin(2 pi FracPart(x)); x in revolutions.
double SinTurns(double x);

// Degrees (or hours) from sexagesimal parts: sign * (|D| + |M|/60 + |S|/3600),
// negative when any of D, M, S is negative.
double DegFromDms(int d, int m, double s);

// Sexagesimal split of x: Sign is '+' for x >= 0, '-' otherwise; D, M, S are
// never negative (D saturates at the int range).
struct TDms {
  char Sign = '+';
  int D = 0;
  int M = 0;
  double S = 0.0;
};
TDms DmsFromDeg(double x);

// cos and sin of a sum from those of its two terms (angle addition theorem),
// so the series can step multiples of an argument without more trig calls.
struct TCosSin {
  double c = 1.0;
  double s = 0.0;
};
// Defined here so that the series loops inline it (a call per term cost a
// fifth of the reports' time).
inline TCosSin AddAngles(double c1, double s1, double c2, double s2) {
  return TCosSin{c1 * c2 - s1 * s2, s1 * c2 + c1 * s2};
}

// Julian centuries of 36525 days from J2000.0 (JD 2451545.0) to jd.
double JulianCenturies(double jd);
