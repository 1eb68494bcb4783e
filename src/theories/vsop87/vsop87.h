// VSOP87 planetary theory (P. Bretagnon, G. Francou, A&A 202, 309, 1988)
// evaluated from its published files "VSOP87.mer" ... "VSOP87E.sun".
//
// Two modes: slow (Vsop87InMemory false) reads the body's file at every
// evaluation; fast (after Vsop87LoadAll) evaluates a table held in memory,
// indexed by version and body.  Both modes share one summation and give the
// same numbers to the last bit.
//
// Letters: 'A'..'E' select versions A..E ('a'..'e' likewise), any other
// character the version of elliptic elements ("VSOP87.xxx").  Body indices of
// this theory: 0 Sun, 1 Mercury, 2 Venus, 3 Earth (Earth-Moon barycentre for
// the elements), 4 Mars, 5 Jupiter, 6 Saturn, 7 Uranus, 8 Neptune.
#pragma once

#include <cstddef>
#include <string>

#include "core/vector3.h"
#include "theories/theory_errors.h"

// Folder of the files; empty: the theory is not available (every evaluation
// reports its file missing).
extern std::string Vsop87Folder;
// True while the 50 files are held in memory.
extern bool Vsop87InMemory;

// Path of the file of a version letter and body index 0..8 in Vsop87Folder
// (a separator is added to the folder text if missing); "" for index > 8.
std::string Vsop87FileName(char letter, int body);

// Adds the terms of one file to the table in memory.
void Vsop87LoadFile(const std::string& path);

// Empties the table, switches to the fast mode and loads the 50 files of the
// download list; progress 0..1 after each file.
void Vsop87LoadAll(TProgressCallback progress);

// Empties the table and returns to the slow mode.
void Vsop87Clear();

// Evaluates one file, read anew, at the Julian day jd (TDB).  The version
// comes from the file name.  Result: A, C, E: X, Y, Z (au) and the velocity
// (au/day) in vx, vy, vz; B, D: Cartesian from (L, B, R) with the polar form
// exactly (L mod 2pi, B, R) and dL/dt, dB/dt, dR/dt (rad/day, au/day) in
// vx, vy, vz; elements: a (au), lambda in [0, 2pi), k in x, y, z and h, q, p
// in vx, vy, vz.  equinoxJd: jd for C and D (ecliptic and equinox of date),
// else 2451545.0 (J2000).
TVector3 Vsop87EvaluateFile(const std::string& path, double jd, double& equinoxJd);

// Heliocentric position of a body (index 0..8) by the version letter at jd
// (TDB), same result form as Vsop87EvaluateFile.  Index 0 (the Sun) gives the
// zero vector.  An empty folder reports the body's file as missing
// ("Отсутствует файл:" and its name) and gives the zero vector.  The entry of
// the ephemeris service: 'A' for a fixed equinox, 'C' for the equinox of date.
TVector3 Vsop87Compute(char letter, int body, double jd, double& equinoxJd);

// Terms held in memory and the bytes their table occupies.
std::size_t Vsop87TermCount();
// Terms held in memory for one version letter (' ' the elements) and body 1..8.
std::size_t Vsop87BodyTermCount(char letter, int body);
std::size_t Vsop87MemoryBytes();
