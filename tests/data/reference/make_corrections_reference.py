#!/usr/bin/python3
"""Reference values for the observer's rotation by UT, the apparent sidereal
time in the hour angle, the Moon's light time, the Moon in the elongation
reports and the configurations as an almanac gives them; computed
independently of the program with the published series evaluated here term
by term (ELP 2000-82B, VSOP87 A and D) and ERFA for everything else.

    /usr/bin/python3 make_corrections_reference.py ELP82B_FOLDER VSOP87_FOLDER > corrections.txt

See README.md beside this file.  The ELP82B and VSOP87D evaluation is that of
make_reference.py (imported from beside this file, which checks itself
against Table H of the ELP82B notice).
"""
import math
import os
import sys

import erfa
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_reference as mr  # noqa: E402

DEG = math.pi / 180.0
AS = DEG / 3600.0
AU_KM = 149597870.7
C_AU_DAY = 299792.458 * 86400.0 / AU_KM
J2000 = 2451545.0
DT = 69.2           # seconds, TT - UT1 of the Moon and configuration cases
# The program's Earth ellipsoid (equatorial radius, flattening).
EARTH_A_M = 6378137.0
EARTH_F = 1.0 / 298.257


def jd_of(y, m, d, h=0.0):
    a, b = erfa.cal2jd(y, m, d)
    return a + b + h / 24.0


def check_elp(elp):
    for jd, ref in [(2469000.5, (-361602.98536, 44996.99510, -30696.65316)),
                    (2449000.5, (-363132.34248, 35863.65378, -33196.00409))]:
        got = mr.elp_j2000(elp, jd)
        if max(abs(g - r) for g, r in zip(got, ref)) > 2e-5:
            sys.exit("ELP82B check failed at %s" % jd)


def ra_dec(v):
    r = float(np.linalg.norm(v))
    return math.atan2(v[1], v[0]) % (2 * math.pi), math.asin(v[2] / r), r


# ------------------------------------------------------------ the Moon
def moon_true_of_date(elp, tt, light=True):
    """Geocentric Moon, true equator and equinox of date (IAU 2006/2000A),
    km; with light the place one light time earlier."""
    if light:
        g = mr.moon_gcrs(elp, tt)
    else:
        x, y, z = mr.elp_j2000(elp, tt)
        ce, se = math.cos(mr.EPS_J2000), math.sin(mr.EPS_J2000)
        g = np.array([x, ce * y - se * z, se * y + ce * z])
    return erfa.pnm06a(tt, 0.0) @ g, g


def site_true_of_date(ut, tt, lat, lon):
    """The observer (height 0 on the program's ellipsoid), km, turned by the
    Greenwich apparent sidereal time of UT into the true equator and
    equinox of date (polar motion left out)."""
    xyz = erfa.gd2gce(EARTH_A_M, EARTH_F, lon, lat, 0.0) / 1000.0
    gast = erfa.gst06a(ut, 0.0, tt, 0.0)
    c, s = math.cos(gast), math.sin(gast)
    return np.array([c * xyz[0] - s * xyz[1], s * xyz[0] + c * xyz[1], xyz[2]])


def moon_topocentric(elp, ut, lat, lon):
    tt = ut + DT / 86400.0
    geo, _ = moon_true_of_date(elp, tt)
    topo = geo - site_true_of_date(ut, tt, lat, lon)
    ra, dec, _ = ra_dec(topo)
    ha = erfa.gst06a(ut, 0.0, tt, 0.0) + lon - ra
    az, alt = erfa.hd2ae(ha, dec, lat)   # azimuth from the north through the east
    return ra, dec, (az - math.pi) % (2 * math.pi), alt


def moon_mean_of_date(elp, tt, light):
    """Geocentric Moon, mean equator and equinox of date (IAU 2006 bias and
    precession), km."""
    _, g = moon_true_of_date(elp, tt, light)
    return erfa.pmat06(tt, 0.0) @ g


# ------------------------------------------------------------ VSOP87
def load_vsop87(path):
    series = {}
    var = power = None
    with open(path) as f:
        for line in f:
            if line.startswith(" VSOP87"):
                var = int(line.split("VARIABLE")[1].split()[0])
                power = int(line.split("*T**")[1].split()[0])
                series.setdefault((var, power), [])
                continue
            a, b, c = (float(v) for v in line.split()[-3:])
            series[(var, power)].append((a, b, c))
    return {k: np.array(v) for k, v in series.items()}


def vsop(vs, jd_tdb):
    t = (jd_tdb - J2000) / 365250.0
    out = [0.0, 0.0, 0.0]
    for (v, p), a in vs.items():
        out[v - 1] += float(np.sum(a[:, 0] * np.cos(a[:, 1] + a[:, 2] * t))) * t ** p
    return np.array(out)


EPS0 = 84381.406 * AS


def ecl_j2000_to_ecl_of_date(v, tt):
    """VSOP87's J2000 ecliptic (turned to the equator by the J2000 obliquity)
    to the mean ecliptic and equinox of date (ERFA ecm06)."""
    ce, se = math.cos(EPS0), math.sin(EPS0)
    equ = np.array([v[0], ce * v[1] - se * v[2], se * v[1] + ce * v[2]])
    return erfa.ecm06(tt, 0.0) @ equ


def apparent_geocentric(planets, earth, body, tt):
    """Apparent geocentric vector (au) of a planet or the Sun ('sun'), J2000
    ecliptic: light-time iteration and the annual aberration of the
    Earth's heliocentric velocity, both rigorous to first order in v/c."""
    e = vsop(earth, tt)
    ve = (vsop(earth, tt + 0.01) - vsop(earth, tt - 0.01)) / 0.02
    if body == "sun":
        p = -e
    else:
        tau = 0.0
        for _ in range(4):
            p = vsop(planets[body], tt - tau) - e
            tau = float(np.linalg.norm(p)) / C_AU_DAY
    r = float(np.linalg.norm(p))
    u = p / r
    beta = ve / C_AU_DAY
    u2 = u + beta - np.dot(u, beta) * u
    return u2 / float(np.linalg.norm(u2)) * r


def longitude_of_date(v, tt):
    w = ecl_j2000_to_ecl_of_date(v, tt)
    return math.atan2(w[1], w[0])


def wrap(x):
    return (x + math.pi) % (2.0 * math.pi) - math.pi


def angle(a, b):
    return math.atan2(float(np.linalg.norm(np.cross(a, b))), float(np.dot(a, b)))


def bisect(f, a, b, tol=1e-8):
    fa = f(a)
    for _ in range(200):
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
        if b - a < tol:
            break
    return 0.5 * (a + b)


def configurations(planets, earth, jd_from, jd_to):
    """(body, event, TT) of 2025 by apparent geocentric longitudes and
    elongations."""
    out = []
    for body in ("mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune"):
        inner = body in ("mercury", "venus")

        def d_of(tt):
            p = apparent_geocentric(planets, earth, body, tt)
            s = apparent_geocentric(planets, earth, "sun", tt)
            return wrap(longitude_of_date(p, tt) - longitude_of_date(s, tt))

        def e_of(tt):
            return angle(apparent_geocentric(planets, earth, body, tt), apparent_geocentric(planets, earth, "sun", tt))

        def phase_angle(tt):
            p = apparent_geocentric(planets, earth, body, tt)
            s = apparent_geocentric(planets, earth, "sun", tt)
            return angle(-p, s - p)

        step = 0.5
        t = jd_from
        d0 = d_of(t)
        e_prev, e0 = e_of(t - step), e_of(t)
        while t < jd_to:
            d1 = d_of(t + step)
            e1 = e_of(t + step)
            quarters = (0,) if inner else (0, 1, 2, 3)
            for q in quarters:
                a = wrap(d0 - q * math.pi / 2)
                b = wrap(d1 - q * math.pi / 2)
                if a < 0 <= b or b < 0 <= a:
                    if abs(b - a) > 1.0:
                        continue
                    tt = bisect(lambda x: wrap(d_of(x) - q * math.pi / 2), t, t + step)
                    if inner:
                        name = "inferior_conjunction" if phase_angle(tt) >= math.pi / 2 else "superior_conjunction"
                    else:
                        name = ("conjunction", "eastern_quadrature", "opposition", "western_quadrature")[q]
                    out.append((body, name, tt))
            if inner and e0 > e_prev and e0 > e1:
                # The maximum lies within [t - step, t + step]: the zero of the rate.
                h = 1e-4
                rate = lambda x: e_of(x + h) - e_of(x - h)
                tt = bisect(rate, t - step, t + step, 1e-7)
                name = "greatest_elongation_morning" if d_of(tt) < 0 else "greatest_elongation_evening"
                out.append((body, name, tt))
            e_prev, e0 = e0, e1
            d0 = d1
            t += step
    return out


# ------------------------------------------------------------ the Moon's elongation
def moon_elongation(elp, earth_d, ut):
    """Geometric (no light time) geocentric E, i, D of the Moon: the Moon of
    ELP82B and the Earth of VSOP87D, both on the mean ecliptic and equinox of
    date."""
    tt = ut + DT / 86400.0
    x, y, z = mr.elp_j2000(elp, tt)
    ce, se = math.cos(mr.EPS_J2000), math.sin(mr.EPS_J2000)
    moon = erfa.ecm06(tt, 0.0) @ np.array([x, ce * y - se * z, se * y + ce * z]) / AU_KM
    L, B, R = mr.vsop_earth(earth_d, tt)
    earth = R * np.array([math.cos(B) * math.cos(L), math.cos(B) * math.sin(L), math.sin(B)])
    sun = -earth
    E = angle(moon, sun)
    i = angle(-moon, sun - moon)
    D = (math.atan2(moon[1], moon[0]) - math.atan2(sun[1], sun[0])) % (2 * math.pi)
    return E, i, D


def main():
    elp = mr.load_elp(sys.argv[1])
    check_elp(elp)
    folder = sys.argv[2]
    earth_d = mr.load_vsop87d_earth(folder)
    names = {"mercury": "mer", "venus": "ven", "mars": "mar", "jupiter": "jup", "saturn": "sat",
             "uranus": "ura", "neptune": "nep"}
    planets = {b: load_vsop87(os.path.join(folder, "VSOP87A." + e)) for b, e in names.items()}
    earth_a = load_vsop87(os.path.join(folder, "VSOP87A.ear"))

    print("# Reference values of the corrections; see README.md beside this file.")
    print("# DELTA_T %.3f  (seconds, TT - UT1)" % DT)

    print("# MOONTOPO <UT JD> <lat deg> <lon deg east> <ra deg> <dec deg> <az deg from S through W> <alt deg>")
    print("#   apparent topocentric Moon, true equator and equinox of date; site turned by GAST(UT)")
    cases = [(2460020.5, 29.0, -81.0), (2460020.75, 29.0, -81.0), (2460310.25, 55.75, 37.62),
             (2460500.6, -33.9, 18.4), (2461000.1, 64.1, -21.9), (2462200.9, 0.0, 100.0),
             (2458850.3, 40.0, -105.0), (2463000.45, -45.0, 170.0)]
    for ut, lat, lon in cases:
        ra, dec, az, alt = moon_topocentric(elp, ut, lat * DEG, lon * DEG)
        print("MOONTOPO %.6f %.4f %.4f %.9f %.9f %.9f %.9f" % (ut, lat, lon, ra / DEG, dec / DEG, az / DEG, alt / DEG))

    print("# MOONLIGHT <UT JD> <ra deg> <dec deg>  geocentric Moon one light time earlier, mean equator and equinox of date")
    for ut in (2451545.0, 2455000.25, 2460020.5, 2460700.8, 2462500.4, 2447000.6):
        v = moon_mean_of_date(elp, ut + DT / 86400.0, True)
        ra, dec, _ = ra_dec(v)
        print("MOONLIGHT %.6f %.9f %.9f" % (ut, ra / DEG, dec / DEG))

    print("# HOURANGLE <UT JD> <lat deg> <lon deg east> <ra deg> <dec deg> <az deg from S through W> <alt deg>"
          " <equation of the equinoxes arcsec>")
    print("#   a place on the true equinox of date; hour angle = GAST (ERFA gst06a) + lon - ra")
    ha_cases = [(2415020.5, 55.75, 37.62, 286.0, -22.5), (2415020.75, 30.0, -100.0, 10.0, 5.0),
                (2455560.5, 60.0, 30.0, 120.0, 40.0), (2458900.25, -35.0, 149.0, 200.0, -60.0),
                (2462500.5, 45.0, 0.0, 45.0, 20.0), (2451545.0, 51.5, -0.1, 280.0, -23.0)]
    for ut, lat, lon, ra, dec in ha_cases:
        tt = ut + DT / 86400.0
        gast = erfa.gst06a(ut, 0.0, tt, 0.0)
        ee = erfa.ee06a(tt, 0.0)
        az, alt = erfa.hd2ae(gast + lon * DEG - ra * DEG, dec * DEG, lat * DEG)
        print("HOURANGLE %.6f %.4f %.4f %.6f %.6f %.9f %.9f %.4f" %
              (ut, lat, lon, ra, dec, ((az - math.pi) % (2 * math.pi)) / DEG, alt / DEG, ee / AS))

    print("# MOONELONG <UT JD> <E deg> <i deg> <D deg>  geometric geocentric, mean ecliptic of date")
    for ut in (2458900.5, 2458950.25, 2459000.75, 2462400.5, 2462430.3, 2462460.9, 2462480.6):
        E, i, D = moon_elongation(elp, earth_d, ut)
        print("MOONELONG %.6f %.9f %.9f %.9f" % (ut, E / DEG, i / DEG, D / DEG))

    print("# CONFIG <body> <event> <TT JD>  apparent geocentric longitudes and elongations, 2025")
    for body, name, tt in configurations(planets, earth_a, jd_of(2025, 1, 1) - 0.5, jd_of(2026, 1, 1)):
        if jd_of(2025, 1, 1) <= tt < jd_of(2026, 1, 1):
            print("CONFIG %s %s %.7f" % (body, name, tt))


if __name__ == "__main__":
    main()
