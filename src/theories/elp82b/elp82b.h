// Lunar theory ELP 2000-82B (M. Chapront-Touzé, J. Chapront, A&A 124, 50,
// 1983; reference procedure of the authors' notice, CDS VI/79) evaluated from
// its 36 published files "ELP1" ... "ELP36".
//
// Slow mode reads the files at every evaluation; fast mode (after
// Elp82bLoadAll) keeps the terms prepared for summation, indexed by file, with
// everything that does not depend on time computed once.  Both modes share
// the preparation and the summation and give the same numbers to the bit.
#pragma once

#include <cstddef>
#include <string>

#include "core/vector3.h"
#include "theories/theory_errors.h"

// Folder of the files; the stored text gets a separator appended when a path
// is built.
extern std::string Elp82bFolder;
// True while the files are held in memory.
extern bool Elp82bInMemory;

// Path of file number 1..36: folder + "ELP" + number, no extension.
std::string Elp82bFileName(int fileNumber);

// Empties the table, switches to the fast mode and loads the 36 files,
// progress f/36 after file f.  Stops at a file that cannot be read (the files
// before it stay loaded and the fast mode stays on).
void Elp82bLoadAll(TProgressCallback progress);

// Empties the table and returns to the slow mode.
void Elp82bClear();

// Geocentric position of the Moon at the Julian day jd (TDB), km: mean
// ecliptic and equinox J2000, or with toEquatorial the mean equator and
// equinox J2000 (turned by EclToEquMatrix(0)).  equinoxJd is 2451545.0.  A
// missing file stops the evaluation with the zero vector.
TVector3 Elp82bCompute(double jd, bool toEquatorial, double& equinoxJd);

// Terms held in memory and the bytes their table occupies.
std::size_t Elp82bTermCount();
std::size_t Elp82bMemoryBytes();
