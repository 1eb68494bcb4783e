#include "theories/mp/moon_position.h"

#include "theories/mp/ile_pert.h"
#include "theories/mp/mp_series_tables.h"

TVector3 MoonPosition(double T) {
  ILE_Pert p;
  p.Init(T);
  for (const TMpMoonSolTerm& t : MpMoonAddSol) p.AddSol(t.coeffl, t.coeffS, t.coeffg, t.coeffP, t.p, t.q, t.r, t.s);
  for (const TMpMoonNTerm& t : MpMoonAddN) p.AddN(t.coeffN, t.p, t.q, t.r, t.s);
  p.Planetary(T);
  return VecFromPolar({p.lambda(), p.beta(), p.dist()});
}
