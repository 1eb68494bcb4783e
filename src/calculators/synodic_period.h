// "Синодический период": the synodic period S of a planet, its sidereal
// period P and the Earth's sidereal period T, related by 1/T - 1/P = 1/S for
// a planet outside the Earth's orbit and by 1/P - 1/T = 1/S for one inside.
#pragma once

#include <QString>

enum TSynodicConfiguration { scInner = 0, scOuter = 1 };
enum TSynodicTarget { stSynodic = 0, stSidereal = 1, stEarth = 2 };

// The two inputs, in the window's order: S: P and T; P: S and T; T: P and S.
struct TSynodicResult {
  bool Ok = false;  // false: the denominator is zero
  double Value = 0;
};

TSynodicResult SolveSynodicPeriod(TSynodicConfiguration config, TSynodicTarget target, double u, double v);

// Names of the inputs ("P", "T") and of the sought quantity ("S").
QString SynodicInputName(TSynodicTarget target, int input);
QString SynodicTargetName(TSynodicTarget target);

// "S = <value>" or "S = нет, т.к. деление на 0".
QString SynodicResultText(TSynodicTarget target, const TSynodicResult& r);
