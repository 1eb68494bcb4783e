// Planetary theories VSOP2010 (A. Fienga, J.-L. Simon et al.) and VSOP2013
// (J.-L. Simon, G. Francou, A. Fienga, H. Manche, A&A 557, A49, 2013) from
// their published files "VSOP2010p1.dat" ... "VSOP2013p9.dat": Poisson
// series of the elliptic elements of nine bodies (1 Mercury, 2 Venus,
// 3 Earth-Moon barycentre, 4 Mars, 5 Jupiter, 6 Saturn, 7 Uranus, 8 Neptune,
// 9 Pluto), turned into heliocentric rectangular coordinates of the ecliptic
// and equinox J2000.
//
// The two theories share the record format and this code; they differ in the
// file names, the argument constants and the gravitational parameters.  Slow
// mode reads the planet's file at every evaluation; fast mode (after the
// loader) keeps, per planet and series, the time-independent phase, its rate
// and the two coefficients of every term.  Both modes share the summation
// and give the same numbers to the bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/vector3.h"
#include "theories/theory_errors.h"

extern std::string Vsop2010Folder;
extern std::string Vsop2013Folder;
extern bool Vsop2010InMemory;
extern bool Vsop2013InMemory;

// folder + theory name ("VSOP2010" or "VSOP2013") + "p" + planet + ".dat"; a
// separator is added to the folder text if missing.
std::string VsopFileName(std::string& folder, const std::string& theoryName, int planet);

// Empty the theory's table, switch to the fast mode and load the nine files,
// progress 0..1 after each series.  A missing file is reported; loading goes
// on with the next file unless the user chose to quit.
//
// With VsopParallelLoading (on by default) worker threads read and parse the
// files (up to four at once) while the calling thread takes their tables in
// file order and reports the progress, so the tables, the messages and the
// progress are the same as those of the reading on the calling thread alone
// (VsopParallelLoading off).  The workers touch no global state: a file they
// cannot read to its end in the common form is read again on the calling
// thread, which gives the messages.
extern bool VsopParallelLoading;
void Vsop2010LoadAll(TProgressCallback progress);
void Vsop2013LoadAll(TProgressCallback progress);

// Empty the theory's table and return to the slow mode.
void Vsop2010Clear();
void Vsop2013Clear();

// The six elements (a au, lambda rad in [0, 2pi), k, h, q, p) of planet 1..9
// at the Julian day jd (TDB); false (and el untouched) if the planet's file
// cannot be read.  The first term of the lambda series of power 1 is not
// summed: lambda carries nu_p T instead.
bool Vsop2010Elements(int planet, double jd, double el[6]);
bool Vsop2013Elements(int planet, double jd, double el[6]);

// Heliocentric position (au) and velocity (au/day, in vx, vy, vz) of planet
// 0..9 at the Julian day jd (TDB), ecliptic and equinox J2000; 0 (the Sun)
// gives the zero vector without reading any file; 3 is the Earth-Moon
// barycentre, which stands for the Earth.  equinoxJd is 2451545.0.
TVector3 Vsop2010Compute(int planet, double jd, double& equinoxJd);
TVector3 Vsop2013Compute(int planet, double jd, double& equinoxJd);

// The theories' gravitational parameters (au^3/day^2), planets 1..9 and Sun.
extern const double kVsop2010Gm[9];
extern const double kVsop2013Gm[9];
extern const double kVsop2010GmSun;
extern const double kVsop2013GmSun;

// Terms held in memory and the bytes their table occupies.
std::size_t Vsop2010TermCount();
std::size_t Vsop2013TermCount();
// Terms held in memory for planet 1..9 (the first of lambda's T^1 series left out).
std::size_t Vsop2013PlanetTermCount(int planet);
std::size_t Vsop2010MemoryBytes();
// A checksum of everything the theory's table holds (groups, phases, rates,
// coefficients, bounds), for comparing two loadings.
std::uint64_t Vsop2013TableChecksum();
std::size_t Vsop2013MemoryBytes();
