#!/usr/bin/python3
"""Reference moments for the event searches, computed independently of the
program: the complete ELP 2000-82B series and VSOP87 (version D, Earth)
evaluated here term by term, ERFA (IAU 2006/2000A precession-nutation,
Earth rotation, star places) for everything else.

    /usr/bin/python3 make_reference.py ELP82B_FOLDER VSOP87_FOLDER > events_2025.txt

ELP82B_FOLDER holds ELP1 .. ELP36, VSOP87_FOLDER holds VSOP87D.ear.  The
script first checks itself against Table H of the ELP82B notice.
"""
import math
import os
import sys

import erfa
import numpy as np

DEG = math.pi / 180.0
AS = DEG / 3600.0          # radians per arcsecond
C_KM_S = 299792.458
AU_KM = 149597870.7
J2000 = 2451545.0

# ---------------------------------------------------------------- ELP 2000-82B
# Arguments and constants as printed in the notice "Lunar solution ELP
# 2000-82B" (Chapront-Touze & Chapront), section 4 and 5.
RAD = 648000.0 / math.pi
def dms(d, m, s):
    return (d + m / 60.0 + s / 3600.0) * DEG

W1 = [dms(218, 18, 59.95571), 1732559343.73604 / RAD, -5.8883 / RAD, 0.6604e-2 / RAD, -0.3169e-4 / RAD]
W2 = [dms(83, 21, 11.67475), 14643420.2632 / RAD, -38.2776 / RAD, -0.45047e-1 / RAD, 0.21301e-3 / RAD]
W3 = [dms(125, 2, 40.39816), -6967919.3622 / RAD, 6.3622 / RAD, 0.7625e-2 / RAD, -0.3586e-4 / RAD]
EART = [dms(100, 27, 59.22059), 129597742.2758 / RAD, -0.0202 / RAD, 0.9e-5 / RAD, 0.15e-6 / RAD]
PERI = [dms(102, 56, 14.42753), 1161.2283 / RAD, 0.5327 / RAD, -0.138e-3 / RAD, 0.0]
PRECES = 5029.0966 / RAD
PLA = [
    [dms(252, 15, 3.25986), 538101628.68898 / RAD],
    [dms(181, 58, 47.28305), 210664136.43355 / RAD],
    [EART[0], EART[1]],
    [dms(355, 25, 59.78866), 68905077.59284 / RAD],
    [dms(34, 21, 5.34212), 10925660.42861 / RAD],
    [dms(50, 4, 38.89694), 4399609.65932 / RAD],
    [dms(314, 3, 18.01841), 1542481.19393 / RAD],
    [dms(304, 20, 55.19575), 786550.32074 / RAD],
]
# Delaunay arguments D, l', l, F (polynomial coefficients in t, centuries).
DEL = [
    [W1[k] - EART[k] for k in range(5)],
    [EART[k] - PERI[k] for k in range(5)],
    [W1[k] - W2[k] for k in range(5)],
    [W1[k] - W3[k] for k in range(5)],
]
DEL[0][0] += math.pi
ZETA = [W1[0], W1[1] + PRECES, 0.0, 0.0, 0.0]
# Corrections of the constants fitted to DE200/LE200.
AM = 0.074801329518
ALFA = 0.002571881335
DTASM = 2.0 * ALFA / (3.0 * AM)
DELNU = 0.55604 / RAD / W1[1]
DELE = 0.01789 / RAD
DELG = -0.08066 / RAD
DELNP = -0.06424 / RAD / W1[1]
DELEP = -0.12879 / RAD
ATH = 384747.9806743165
A0 = 384747.9806448954


class Series:
    """Terms amp * sin(sum_k arg_k t^k) * t^power of one coordinate."""

    def __init__(self):
        self.amp, self.args, self.power = [], [], []

    def add(self, amp, arg, power):
        self.amp.append(amp)
        self.args.append(arg + [0.0] * (5 - len(arg)))
        self.power.append(power)

    def freeze(self):
        self.amp = np.array(self.amp)
        self.args = np.array(self.args)
        self.power = np.array(self.power)

    def __call__(self, t):
        tp = np.array([1.0, t, t * t, t ** 3, t ** 4])
        y = self.args @ tp
        return float(np.sum(self.amp * np.sin(y) * t ** self.power))


def load_elp(folder):
    coord = [Series(), Series(), Series()]
    for ific in range(1, 37):
        iv = (ific - 1) % 3
        with open(os.path.join(folder, "ELP%d" % ific)) as f:
            lines = f.read().splitlines()[1:]
        for line in lines:
            if not line.strip():
                continue
            if ific <= 3:
                ilu = [int(line[3 * i:3 * i + 3]) for i in range(4)]
                c = [float(v) for v in line[12:].split()]
                tgv = c[1] + DTASM * c[5]
                if ific == 3:
                    c[0] -= 2.0 * c[0] * DELNU / 3.0
                x = c[0] + tgv * (DELNP - AM * DELNU) + c[2] * DELG + c[3] * DELE + c[4] * DELEP
                arg = [sum(ilu[i] * DEL[i][k] for i in range(4)) for k in range(5)]
                if ific == 3:
                    arg[0] += math.pi / 2.0
                coord[iv].add(x, arg, 0)
                continue
            if 10 <= ific <= 21:
                ip = [int(line[3 * i:3 * i + 3]) for i in range(11)]
                pha, x, _per = [float(v) for v in line[33:].split()]
                arg = [pha * DEG, 0.0]
                for k in range(2):
                    if ific <= 15:
                        arg[k] += sum(ip[i] * PLA[i][k] for i in range(8))
                        arg[k] += ip[8] * DEL[0][k] + ip[9] * DEL[2][k] + ip[10] * DEL[3][k]
                    else:
                        arg[k] += sum(ip[i] * PLA[i][k] for i in range(7))
                        arg[k] += sum(ip[i] * DEL[i - 7][k] for i in range(7, 11))
                power = 1 if (13 <= ific <= 15 or 19 <= ific <= 21) else 0
            else:
                iz = int(line[0:3])
                ilu = [int(line[3 + 3 * i:6 + 3 * i]) for i in range(4)]
                pha, x, _per = [float(v) for v in line[15:].split()]
                arg = [pha * DEG + iz * ZETA[0], iz * ZETA[1]]
                for k in range(2):
                    arg[k] += sum(ilu[i] * DEL[i][k] for i in range(4))
                power = 1 if (7 <= ific <= 9 or 25 <= ific <= 27) else (2 if ific >= 34 else 0)
            coord[iv].add(x, arg, power)
    for s in coord:
        s.freeze()
    return coord


def elp_of_date(elp, jd_tdb):
    """The series' geocentric longitude, latitude (radians: mean ecliptic of
    date, longitude from the fixed departure point of J2000) and distance
    (km) of the Moon."""
    t = (jd_tdb - J2000) / 36525.0
    v = elp[0](t) / RAD + sum(W1[k] * t ** k for k in range(5))
    u = elp[1](t) / RAD
    r = elp[2](t) * A0 / ATH
    return v, u, r


def elp_j2000(elp, jd_tdb):
    """Rectangular, inertial mean ecliptic and equinox J2000 (Laskar's
    precession), km: the quantity of Table H."""
    t = (jd_tdb - J2000) / 36525.0
    v, u, r = elp_of_date(elp, jd_tdb)
    x1 = r * math.cos(u)
    x2 = x1 * math.sin(v)
    x1 = x1 * math.cos(v)
    x3 = r * math.sin(u)
    P = (0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14)
    Q = (-0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14)
    pw = sum(P[k] * t ** k for k in range(5)) * t
    qw = sum(Q[k] * t ** k for k in range(5)) * t
    ra = 2.0 * math.sqrt(1.0 - pw * pw - qw * qw)
    pwqw = 2.0 * pw * qw
    pw2 = 1.0 - 2.0 * pw * pw
    qw2 = 1.0 - 2.0 * qw * qw
    pw *= ra
    qw *= ra
    return (pw2 * x1 + pwqw * x2 + pw * x3,
            pwqw * x1 + qw2 * x2 - qw * x3,
            -pw * x1 + qw * x2 + (pw2 + qw2 - 1.0) * x3)


# ---------------------------------------------------------------- VSOP87D Earth
def load_vsop87d_earth(folder):
    series = {}
    var = power = None
    with open(os.path.join(folder, "VSOP87D.ear")) as f:
        for line in f:
            if line.startswith(" VSOP87"):
                var = int(line.split("VARIABLE")[1].split()[0])
                power = int(line.split("*T**")[1].split()[0])
                series.setdefault((var, power), [])
                continue
            a, b, c = (float(v) for v in line.split()[-3:])
            series[(var, power)].append((a, b, c))
    return {k: np.array(v) for k, v in series.items()}


def vsop_earth(vs, jd_tdb):
    """Heliocentric L, B (radians), R (au), mean dynamical ecliptic and
    equinox of date."""
    t = (jd_tdb - J2000) / 365250.0
    out = []
    for var in (1, 2, 3):
        total = 0.0
        for (v, p), a in vs.items():
            if v == var:
                total += float(np.sum(a[:, 0] * np.cos(a[:, 1] + a[:, 2] * t))) * t ** p
        out.append(total)
    return out


# ---------------------------------------------------------------- searches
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


def wrap(x):
    return (x + math.pi) % (2.0 * math.pi) - math.pi


EPS_J2000 = 84381.406 * AS   # obliquity of the J2000 ecliptic (IAU 2006)


def moon_gcrs(elp, tt):
    """The Moon's geocentric equatorial J2000 vector (km), retarded by the
    light time (the annual aberration and the Earth's motion during the
    light time cancel to first order).  ELP82B's J2000 ecliptic is turned to
    the equator by the J2000 obliquity; the frame bias (< 0.03") is left
    out."""
    r = elp_of_date(elp, tt)[2]
    x, y, z = elp_j2000(elp, tt - r / C_KM_S / 86400.0)
    ce, se = math.cos(EPS_J2000), math.sin(EPS_J2000)
    return np.array([x, ce * y - se * z, se * y + ce * z])


def moon_apparent_ecliptic(elp, tt):
    """Moon's geocentric longitude, latitude (mean ecliptic and equinox of
    date, IAU 2006) and distance."""
    v = erfa.ecm06(tt, 0.0) @ moon_gcrs(elp, tt)
    r = float(np.linalg.norm(v))
    return math.atan2(v[1], v[0]), math.asin(v[2] / r), r


def sun_apparent_longitude(vs, tt):
    """The Sun's geocentric longitude, mean ecliptic of date, corrected for
    light time and annual aberration (the Earth's heliocentric place one
    light time earlier)."""
    r = vsop_earth(vs, tt)[2]
    lon = vsop_earth(vs, tt - r * AU_KM / C_KM_S / 86400.0)[0]
    return lon + math.pi


def phases(elp, vs, jd_from, jd_to):
    """(TT Julian day, phase 0..3) of the Moon's principal phases: apparent
    longitude of the Moon minus that of the Sun = phase * 90 degrees (the
    nutation in longitude is common to both and drops out)."""
    def elong(tt):
        return moon_apparent_ecliptic(elp, tt)[0] - sun_apparent_longitude(vs, tt)
    out = []
    step = 0.5
    t = jd_from
    e0 = elong(t)
    while t < jd_to:
        e1 = elong(t + step)
        for q in range(4):
            a = wrap(e0 - q * math.pi / 2)
            b = wrap(e1 - q * math.pi / 2)
            if a < 0 <= b and b - a < 1.0:
                tt = bisect(lambda x: wrap(elong(x) - q * math.pi / 2), t, t + step)
                out.append((tt, q))
        t += step
        e0 = e1
    return out


def moon_geocentric_altitude(elp, ut, dt, lat, lon):
    tt = ut + dt / 86400.0
    v = erfa.pnm06a(tt, 0.0) @ moon_gcrs(elp, tt)   # true equator and equinox of date
    ra = math.atan2(v[1], v[0])
    dec = math.asin(v[2] / float(np.linalg.norm(v)))
    gast = erfa.gst06a(ut, 0.0, tt, 0.0)
    h = gast + lon - ra
    return math.asin(math.sin(lat) * math.sin(dec) + math.cos(lat) * math.cos(dec) * math.cos(h))


def moon_rise_set(elp, jd0, dt, lat, lon):
    """Rise and set (UT Julian days) of the local day starting at jd0: the
    geocentric altitude of the Moon's centre crossing +8' (parallax,
    refraction and semi-diameter together, as the program defines it);
    None when the day has none."""
    h0 = 8.0 / 60.0 * DEG
    f = lambda u: moon_geocentric_altitude(elp, u, dt, lat, lon) - h0
    n = 96
    rise = set_ = None
    prev = f(jd0)
    for i in range(1, n + 1):
        u = jd0 + i / n
        cur = f(u)
        if prev < 0 <= cur and rise is None:
            rise = bisect(f, u - 1.0 / n, u)
        if prev >= 0 > cur and set_ is None:
            set_ = bisect(f, u - 1.0 / n, u)
        prev = cur
    return rise, set_


def star_hour_angle_and_dec(ra, dec, ut, dt, lon):
    tt = ut + dt / 86400.0
    ri, di, _eo = erfa.atci13(ra, dec, 0.0, 0.0, 0.0, 0.0, tt, 0.0)
    era = erfa.era00(ut, 0.0)
    return wrap(era + lon - ri), di


def star_upper_transit(ra, dec, jd0, dt, lat, lon):
    """UT Julian day of the upper transit (geocentric apparent place of date,
    no proper motion, no diurnal aberration) in the local day from jd0, and
    the altitude there (radians, no refraction)."""
    f = lambda u: star_hour_angle_and_dec(ra, dec, u, dt, lon)[0]
    n = 48
    prev = f(jd0)
    for i in range(1, n + 1):
        u = jd0 + i / n
        cur = f(u)
        if prev < 0 <= cur and cur - prev < 1.0:
            tu = bisect(f, u - 1.0 / n, u, 1e-9)
            d = star_hour_angle_and_dec(ra, dec, tu, dt, lon)[1]
            return tu, math.asin(math.sin(lat) * math.sin(d) + math.cos(lat) * math.cos(d))
        prev = cur
    return None, None


def jd_of_date(y, m, d):
    a, b = erfa.cal2jd(y, m, d)
    return a + b


def main():
    elp = load_elp(sys.argv[1])
    vs = load_vsop87d_earth(sys.argv[2])
    # Table H, complete series.
    for jd, ref in [(2469000.5, (-361602.98536, 44996.99510, -30696.65316)),
                    (2449000.5, (-363132.34248, 35863.65378, -33196.00409)),
                    (2429000.5, (-371577.58161, 75271.14315, -32227.94618)),
                    (2409000.5, (-373896.15893, 127406.79129, -30037.79225)),
                    (2389000.5, (-346331.77361, 206365.40364, -28502.11732))]:
        got = elp_j2000(elp, jd)
        err = max(abs(g - r) for g, r in zip(got, ref))
        if err > 2e-5:
            sys.exit("ELP82B check failed at %s: %s (error %.6f km)" % (jd, got, err))
    dt = float(os.environ.get("REFERENCE_DELTA_T", "69.2"))
    print("# Reference moments, 2025; see README.md beside this file.")
    print("# DELTA_T %.3f  (seconds, TT - UT1, used for sidereal time; the phases are in TT)" % dt)
    print("# PHASE  <phase 0..3>  <TT Julian day>")
    for tt, q in phases(elp, vs, jd_of_date(2025, 1, 1) - 0.1, jd_of_date(2026, 1, 1)):
        if tt >= jd_of_date(2025, 1, 1):
            print("PHASE %d %.7f" % (q, tt))
    places = [("MOSCOW", (55 + 45 / 60) * DEG, (37 + 37 / 60) * DEG, 3.0),
              ("MURMANSK", (68 + 58 / 60) * DEG, (33 + 5 / 60) * DEG, 3.0)]
    print("# MOONRISESET <place> <lat deg> <lon deg> <zone h> <local date> <rise UT JD or -> <set UT JD or ->")
    for name, lat, lon, zone in places:
        for m in range(1, 13):
            for d in (1, 11, 21):
                jd0 = jd_of_date(2025, m, d) - zone / 24.0
                r, s = moon_rise_set(elp, jd0, dt, lat, lon)
                fmt = lambda v: "-" if v is None else "%.7f" % v
                print("MOONRISESET %s %.10f %.10f %.1f 2025-%02d-%02d %s %s" %
                      (name, lat / DEG, lon / DEG, zone, m, d, fmt(r), fmt(s)))
    # Stars: the program's catalogue places (J2000, radians), no proper motion.
    stars = [("POLARIS", 0.662403356568364, 1.55795361238231),
             ("SIRIUS", 1.76779309390854, -0.291751177018097)]
    if len(sys.argv) > 3:
        stars = []
        for arg in sys.argv[3:]:
            n, a, b = arg.split(",")
            stars.append((n, float(a), float(b)))
    print("# STARTRANSIT <star> <ra rad> <dec rad> <place> <local date> <upper transit UT JD> <altitude deg>")
    name, lat, lon, zone = places[0]
    for star, ra, dec in stars:
        for m in range(1, 13):
            jd0 = jd_of_date(2025, m, 15) - zone / 24.0
            tu, alt = star_upper_transit(ra, dec, jd0, dt, lat, lon)
            print("STARTRANSIT %s %.15g %.15g %s 2025-%02d-15 %.8f %.8f" %
                  (star, ra, dec, name, m, tu, alt / DEG))


if __name__ == "__main__":
    main()
