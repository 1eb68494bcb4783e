#!/usr/bin/python3
"""Reference extremes for the declination and perihelion reports, computed
independently of the program: the published VSOP87 and ELP 2000-82B files
and the PLUTO95 tables evaluated here term by term, ERFA for precession and
nutation.

    /usr/bin/python3 make_extremes.py THEORIES_FOLDER > extremes.txt

THEORIES_FOLDER is tests/data/theories (elp82b/, vsop87/, pluto95/).  The
ELP82B and VSOP87D evaluation is that of make_reference.py beside this file;
the script checks the PLUTO95 evaluation against the five test values of the
authors' notice.  All moments are TT (TDB) Julian days.
"""
import math
import os
import sys

import erfa
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_reference as mr  # noqa: E402

DEG = math.pi / 180.0
J2000 = 2451545.0
DAYS_PER_YEAR = 365.25


# ---------------------------------------------------------------- VSOP87D
def load_vsop87d(folder, suffix):
    series = {}
    var = power = None
    with open(os.path.join(folder, "VSOP87D." + suffix)) as f:
        for line in f:
            if line.startswith(" VSOP87"):
                var = int(line.split("VARIABLE")[1].split()[0])
                power = int(line.split("*T**")[1].split()[0])
                series.setdefault((var, power), [])
                continue
            a, b, c = (float(v) for v in line.split()[-3:])
            series[(var, power)].append((a, b, c))
    return {k: np.array(v) for k, v in series.items()}


def vsop_radius(vs, tt):
    """Heliocentric distance R (au), all terms of the R series."""
    t = (tt - J2000) / 365250.0
    total = 0.0
    for (v, p), a in vs.items():
        if v == 3:
            total += float(np.sum(a[:, 0] * np.cos(a[:, 1] + a[:, 2] * t))) * t ** p
    return total


# ---------------------------------------------------------------- PLUTO95
def load_pluto95(path):
    """Frequencies, secular rows and the three (cos, sin) tables of the
    notice; the columns are read by their titles (the order-1 Poisson block
    prints SX before CX), the rows by their place."""
    lines = open(path).read().splitlines()
    fq = {}
    sec = {"X": [], "Y": [], "Z": []}
    cs = {"X": {}, "Y": {}, "Z": {}}
    mode = None
    order = None
    coord = None
    for line in lines:
        s = line.strip()
        if s.startswith("TABLE FQ"):
            mode = "fq"
            continue
        if s.startswith("TABLE A"):
            mode, coord = "sec", s[7]
            continue
        if s.startswith("TABLES C"):
            mode, coord = "cs", s[8]
            continue
        if s.startswith("PLUTO  Heliocentric"):
            break
        parts = s.split()
        if mode == "cs" and len(parts) == 3 and parts[0] == "n":
            order = parts[1][0], parts[2][0]   # ("C", "S") or ("S", "C")
            continue
        if not parts or not parts[0].isdigit():
            continue
        if mode == "fq" and len(parts) == 2:
            fq[int(parts[0])] = float(parts[1])
        elif mode == "sec" and len(parts) == 2:
            sec[coord].append(float(parts[1]))
        elif mode == "cs" and len(parts) == 3:
            # Rows by their place: the Z table prints the labels 44..63 as
            # 45..64 (64 appears twice).
            vals = dict(zip(order, (float(parts[1]), float(parts[2]))))
            cs[coord][len(cs[coord]) + 1] = (vals["C"], vals["S"])
    if not (len(fq) == 106 and all(len(cs[c]) == 106 and len(sec[c]) == 4 for c in "XYZ")):
        sys.exit("PLUTO95 tables not read: %d frequencies, %s" % (len(fq), {c: (len(cs[c]), len(sec[c])) for c in "XYZ"}))
    return fq, sec, cs


def pluto95(p, tt):
    """Heliocentric rectangular coordinates (au), mean equator and equinox J2000."""
    fq, sec, cs = p
    x = 2.0 * (tt - 2341972.5) / 146120.0 - 1.0
    fx = x * 73060.0
    out = []
    for c in "XYZ":
        v = sum(sec[c][i] * x ** i for i in range(4))
        for n in range(1, 107):
            power = 0 if n <= 82 else (1 if n <= 101 else 2)
            a = fq[n] * fx
            v += x ** power * (cs[c][n][0] * math.cos(a) + cs[c][n][1] * math.sin(a))
        out.append(v / 1e10)
    return out


def check_pluto95(p):
    for jd, ref in [(2341972.5, (-25.48366603086599, 22.25190224179014, 14.61666566142614)),
                    (2378497.75, (36.33316699469712, -11.84871881208418, -14.64079073464049)),
                    (2415023.0, (10.29158303131287, 44.52906466047693, 10.79081191605171)),
                    (2451548.25, (-9.86615874601937, -27.98285304568784, -5.75779357947923)),
                    (2488073.5, (39.67448463874504, 28.47968765660414, -3.06796133066342))]:
        got = pluto95(p, jd)
        err = max(abs(g - r) for g, r in zip(got, ref))
        if err > 1e-9:
            sys.exit("PLUTO95 check failed at %s: %s (error %.3g au)" % (jd, got, err))


# ---------------------------------------------------------------- declinations
def moon_true_declination(elp, tt):
    """Geocentric declination of the Moon, true equator and equinox of date."""
    v = erfa.pnm06a(tt, 0.0) @ mr.moon_gcrs(elp, tt)
    return math.asin(v[2] / float(np.linalg.norm(v)))


def sun_true_declination(vs, tt):
    """Geocentric declination of the Sun, true equator and equinox of date,
    with light time and annual aberration: VSOP87D's Earth one light time
    earlier, turned around, on the ecliptic of date (ERFA ecm06), then
    precession-nutation (ERFA pnm06a)."""
    r = mr.vsop_earth(vs, tt)[2]
    lon, lat, _ = mr.vsop_earth(vs, tt - r * mr.AU_KM / mr.C_KM_S / 86400.0)
    lon += math.pi
    lat = -lat
    ecl = np.array([math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat)])
    v = erfa.pnm06a(tt, 0.0) @ (erfa.ecm06(tt, 0.0).T @ ecl)
    return math.asin(v[2] / float(np.linalg.norm(v)))


def golden(f, a, b, tol=1e-7):
    """The maximum of f on [a, b]."""
    g = (math.sqrt(5.0) - 1.0) / 2.0
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = f(c), f(d)
    while b - a > tol:
        if fc > fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = f(d)
    return 0.5 * (a + b)


def extremes(f, t0, t1, step):
    """(kind, moment, value) of every local extreme of f in [t0, t1],
    bracketed on a grid of `step` days and refined by golden section."""
    out = []
    ts = [t0 + i * step for i in range(int((t1 - t0) / step) + 1)]
    vs = [f(t) for t in ts]
    for i in range(1, len(ts) - 1):
        for sign, kind in ((1.0, "max"), (-1.0, "min")):
            if sign * vs[i] > sign * vs[i - 1] and sign * vs[i] > sign * vs[i + 1]:
                t = golden(lambda u: sign * f(u), ts[i - 1], ts[i + 1])
                out.append((kind, t, f(t)))
    return out


# ---------------------------------------------------------------- apsides
def apsides(r, t0, t1, period_days):
    """Perihelia and aphelia in [t0, t1]: the moments where r is smallest
    (largest) over a whole orbital period centred on them.  r is sampled
    every 5 days over the span widened by half a period on each side, so
    that an extreme near an end is judged over a full orbit too."""
    step = 5.0
    lo, hi = t0 - period_days / 2.0, t1 + period_days / 2.0
    ts = [lo + i * step for i in range(int((hi - lo) / step) + 1)]
    vs = [r(t) for t in ts]
    half = int(period_days / 2.0 / step)
    out = []
    for i in range(half, len(ts) - half):
        for kind, pick in (("min", min), ("max", max)):
            if vs[i] != pick(vs[i - 1], vs[i], vs[i + 1]):
                continue
            if vs[i] == pick(vs[i - half:i + half + 1]):
                sign = -1.0 if kind == "min" else 1.0
                t = golden(lambda u: sign * r(u), ts[i] - step, ts[i] + step, 1e-6)
                if t0 <= t <= t1:
                    out.append((kind, t, r(t)))
    return out


def main():
    folder = sys.argv[1]
    elp = mr.load_elp(os.path.join(folder, "elp82b"))
    vs_earth = mr.load_vsop87d_earth(os.path.join(folder, "vsop87"))
    pl = load_pluto95(os.path.join(folder, "pluto95", "pluto.txt"))
    check_pluto95(pl)
    jd = mr.jd_of_date
    print("# Reference extremes; see README.md beside this file.  Moments are TT Julian days.")
    print("# DECLINATION <body> <max|min> <TT JD> <declination deg>  (geocentric, true equator of date)")
    for kind, t, v in extremes(lambda u: moon_true_declination(elp, u), jd(2024, 12, 31), jd(2026, 12, 31), 1.0):
        print("DECLINATION moon %s %.7f %.7f" % (kind, t, v / DEG))
    for kind, t, v in extremes(lambda u: sun_true_declination(vs_earth, u), jd(2024, 12, 1), jd(2027, 1, 31), 1.0):
        print("DECLINATION sun %s %.7f %.7f" % (kind, t, v / DEG))
    print("# APSIS <body> <min|max> <TT JD> <heliocentric distance au>  (extreme over a whole period)")
    radius_earth = load_vsop87d(os.path.join(folder, "vsop87"), "ear")
    for kind, t, v in apsides(lambda u: vsop_radius(radius_earth, u), jd(2025, 1, 1), jd(2026, 1, 1),
                              DAYS_PER_YEAR):
        print("APSIS earth %s %.7f %.10f" % (kind, t, v))
    for name, suffix, years in (("uranus", "ura", 84.0), ("neptune", "nep", 164.8)):
        series = load_vsop87d(os.path.join(folder, "vsop87"), suffix)
        for kind, t, v in apsides(lambda u: vsop_radius(series, u), jd(1900, 1, 1), jd(2100, 1, 1),
                                  years * DAYS_PER_YEAR):
            print("APSIS %s %s %.7f %.10f" % (name, kind, t, v))
    # PLUTO95 holds 1700-2100 only, less than two of Pluto's periods (248
    # years): there an extreme counts when r is smallest (largest) over the
    # part of the period around it that lies inside the theory's span.
    rp = lambda u: float(np.linalg.norm(pluto95(pl, u)))
    lo, hi = 2341972.5, 2488092.5
    step = 5.0
    ts = [lo + i * step for i in range(int((hi - lo) / step) + 1)]
    vals = [rp(t) for t in ts]
    half = int(248.0 * DAYS_PER_YEAR / 2.0 / step)
    for i in range(1, len(ts) - 1):
        for kind, pick in (("min", min), ("max", max)):
            if vals[i] == pick(vals[i - 1], vals[i], vals[i + 1]) and \
                    vals[i] == pick(vals[max(0, i - half):i + half + 1]):
                sign = -1.0 if kind == "min" else 1.0
                t = golden(lambda u: sign * rp(u), ts[i] - step, ts[i] + step, 1e-6)
                print("APSIS pluto %s %.7f %.10f" % (kind, t, rp(t)))

if __name__ == "__main__":
    main()
