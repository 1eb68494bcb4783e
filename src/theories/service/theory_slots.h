// Dispatch of the file-based theories.  Each theory is reached through one
// slot of this table; an empty slot means the theory is not built into the
// program, and the service then falls back to the Montenbruck–Pfleger series
// (see PlanetTheoryJoined / MoonTheoryJoined).  The table is filled in
// theory_slots.cpp, one row per theory.
#pragma once

#include <string>

#include "core/vector3.h"
#include "theories/service/astro_options.h"
#include "theories/theory_errors.h"

// Uniform entry of a planetary file theory: heliocentric ecliptic position
// (au) of planet number n at jdE (ET), frame equinox returned in frameJd.
// version: 'A' (J2000.0) or 'C' (of date) where the theory has versions.
using TPlanetComputeSlot = TVector3 (*)(char version, int n, double jdE, double& frameJd);
// Uniform entry of a lunar file theory: geocentric equatorial position (km).
using TMoonComputeSlot = TVector3 (*)(double jdE, double& frameJd);

// What loading needs of a theory with data files.
struct TTheoryLoaderSlot {
  const char* Name = nullptr;                  // "VSOP87" …: settings file and loading text
  std::string* Folder = nullptr;               // the theory's data folder variable
  bool* InMemory = nullptr;                    // its held-in-memory flag
  void (*LoadAll)(TProgressCallback) = nullptr;  // its loader
  void (*Clear)() = nullptr;                     // frees its table (back to reading the files)
};

struct TPlanetTheorySlot {
  TPlanetComputeSlot Compute = nullptr;
  TTheoryLoaderSlot Loader;  // Pluto95 has no data to load
};

struct TMoonTheorySlot {
  TMoonComputeSlot Compute = nullptr;
  TTheoryLoaderSlot Loader;
};

struct TTheorySlots {
  TPlanetTheorySlot Vsop87;
  TPlanetTheorySlot Vsop2010;
  TPlanetTheorySlot Vsop2013;
  TPlanetTheorySlot Pluto95;  // Pluto only
  TMoonTheorySlot Elp82b;
};

// The program's table.  Tests may replace it (and must restore it).
extern TTheorySlots TheorySlots;

// The planetary slot of a theory; nullptr for tpMP and for a theory not built in.
TPlanetComputeSlot PlanetSlot(TTheoryPlanet theory);
// True for tpMP and for the file theories whose slot is filled.
bool PlanetTheoryJoined(TTheoryPlanet theory);
bool MoonTheoryJoined(TTheoryMoon theory);

// The loader slot of a file theory by its lower-case name ("vsop87",
// "vsop2010", "vsop2013", "elp82b"); nullptr for any other name.
TTheoryLoaderSlot* LoaderSlotByName(const std::string& name);

// Adapters from the theories' own entries to the uniform slot signatures.
template <TVector3 (*F)(char, int, double, double&)>
TVector3 VersionedPlanetSlot(char version, int n, double jdE, double& frameJd) {
  return F(version, n, jdE, frameJd);
}
template <TVector3 (*F)(int, double, double&)>
TVector3 PlanetSlotOf(char, int n, double jdE, double& frameJd) {
  return F(n, jdE, frameJd);
}
// Pluto95: (JD, ToEcliptic, equinox) called with ToEcliptic true.
template <TVector3 (*F)(double, bool, double&)>
TVector3 PlutoSlotOf(char, int, double jdE, double& frameJd) {
  return F(jdE, true, frameJd);
}
// ELP82B: (JD, ToEquatorial, equinox) called with ToEquatorial true.
template <TVector3 (*F)(double, bool, double&)>
TVector3 MoonSlotOf(double jdE, double& frameJd) {
  return F(jdE, true, frameJd);
}
