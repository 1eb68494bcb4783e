// Atmospheric refraction.  Bennett (1982) for true -> apparent and
// Saemundsson (1986) for apparent -> true (Meeus, "Astronomical Algorithms",
// ch. 16), continued below the horizon by a polynomial and a linear fade to
// zero at -5 degrees, so that the two directions stay near inverses.
#pragma once

// tempC: air temperature (degC); pressureMbar: pressure (mbar);
// alt: true altitude (radians).  Returns the apparent altitude (radians),
// at most pi/2.  Altitudes at or below -5 degrees pass unchanged.
double RefractTrueToApparent(double tempC, double pressureMbar, double alt);

// tempC, pressureMbar as above; alt: apparent altitude (radians).  Returns
// the true altitude (radians).  Altitudes at or below -5 degrees pass
// unchanged.
double RefractApparentToTrue(double tempC, double pressureMbar, double alt);
