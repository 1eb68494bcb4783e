// "Синодический период": the synodic period S of a planet, its sidereal
// period P and the Earth's sidereal period T, related by 1/T - 1/P = 1/S for
// a planet outside the Earth's orbit and by 1/P - 1/T = 1/S for one inside.
#pragma once

#include <QString>

enum TSynodicConfiguration { scInner = 0, scOuter = 1 };
enum TSynodicTarget { stSynodic = 0, stSidereal = 1, stEarth = 2 };

// The two inputs, in the window's order: S: P and T; P: S and T; T: P and S.
struct TSynodicResult {
  bool Ok = false;  // false: the denominator is zero, or Error says why not
  double Value = 0;
  // An input outside its range (InputFault) or a result that is no number:
  // the message shown instead of the result.
  QString Error;
  bool InputFault = false;
};

// Every period is positive.  A planet inside the Earth's orbit goes round
// faster than the Earth (P < T), one outside slower (P > T); its synodic
// period is longer than the Earth's (outer) or than its own (inner).  An
// input against these gives the message, not a number; equal periods are
// the division by zero of the formula.
TSynodicResult SolveSynodicPeriod(TSynodicConfiguration config, TSynodicTarget target, double u, double v);

// The name of an input or of the sought quantity as the messages quote it
// ("Сидерический период планеты, P").
QString SynodicQuantityCaption(const QString& symbol);

// Names of the inputs ("P", "T") and of the sought quantity ("S").
QString SynodicInputName(TSynodicTarget target, int input);
QString SynodicTargetName(TSynodicTarget target);

// "S = <value>" or "S = нет, т.к. деление на 0", or the message.
QString SynodicResultText(TSynodicTarget target, const TSynodicResult& r);
