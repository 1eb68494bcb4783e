#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/seeds/NAME from the
shipped catalogues (data/) and the test files (tests/data/): the first lines
of each, so that every seed stays small.  Targets whose first byte selects a
variant get that byte in front.  Run from anywhere; rewrites the seeds."""
import os
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent
out = root / "fuzz" / "seeds"
theories = root / "tests" / "data" / "theories"


def head(path, lines):
    with open(path, "rb") as f:
        return b"".join(f.readline() for _ in range(lines))


def put(target, name, data):
    d = out / target
    d.mkdir(parents=True, exist_ok=True)
    (d / name).write_bytes(data)


# VSOP87: selector byte (version letter index 0..5, date) + the first series.
for i, name in enumerate(["VSOP87.mar", "VSOP87A.mar", "VSOP87B.mar", "VSOP87C.mar", "VSOP87D.mar", "VSOP87E.ear"]):
    put("vsop87", name, bytes([i + 8 * 16]) + head(theories / "vsop87" / name, 12))

# VSOP2010/2013: the layout of the published files, built here (no planet
# file is shipped): header 1x,a8,3i3,i7 then term lines.
def vsop_header(theory, ip, iv, it, nt):
    return " %s%3d%3d%3d%7d    %-10s VARIABLE %s   *T*%02d\n" % (theory, ip, iv, it, nt, "EARTH-MOON", "ALKHQP"[iv - 1], it)


def vsop_term(rank, m, s_mant, s_exp, c_mant, c_exp):
    return ("%5d %3d%3d%3d%3d %3d%3d%3d%3d%3d %4d%4d%4d%4d %6d %3d%3d%3d%20.16f %+03d%20.16f %+03d\n"
            % ((rank,) + tuple(m) + (s_mant, s_exp, c_mant, c_exp)))


for theory, sel in (("VSOP2010", 0), ("VSOP2013", 1)):
    zero = [0] * 17
    one = [0] * 17
    one[2] = 1
    text = vsop_header(theory, 3, 1, 0, 2) + vsop_term(1, zero, 0.0, 0, 0.1000001017641, 1) + \
        vsop_term(2, one, 0.5, -3, 0.0, 0)
    for iv in range(2, 7):
        text += vsop_header(theory, 3, iv, 1 if iv == 2 else 0, 1) + vsop_term(1, zero, 0.0, 0, 0.25, 0)
    put("vsop2013", theory, bytes([sel | (2 << 1) | (4 << 5)]) + text.encode())

# The check of a downloaded file: selector bits 0-1 the theory (VSOP87,
# VSOP2010, VSOP2013, ELP82B), bit 2 the bare structural check for VSOP2013,
# bits 3-7 the file of the list.  Well-formed series files, the heads of
# published files, and what servers send instead.
def series_file(theory, planet):
    zero = [0] * 17
    text = ""
    for iv in range(1, 7):
        text += vsop_header(theory, planet, iv, 0, 2) + vsop_term(1, zero, 0.0, 0, 0.25, -iv) + \
            vsop_term(2, [0, 0, 1] + [0] * 14, -0.7736236063963646, -8, 0.5, 0)
    return text.encode()


put("theory_download", "vsop2010_p4", bytes([1 | (3 << 3)]) + series_file("VSOP2010", 4))
put("theory_download", "vsop2010_p9_crlf", bytes([1 | (8 << 3)]) + series_file("VSOP2010", 9).replace(b"\n", b"\r\n"))
put("theory_download", "vsop2013_structure_p2", bytes([2 | 4 | (1 << 3)]) + series_file("VSOP2013", 2))
put("theory_download", "vsop87_head", bytes([0 | (9 << 3)]) + head(theories / "vsop87" / "VSOP87A.ear", 6))
put("theory_download", "elp_head", bytes([3 | (1 << 3)]) + head(theories / "elp82b" / "ELP2", 6))
put("theory_download", "html_page", bytes([1]) + b"<!DOCTYPE html>\n<html><body>404</body></html>\n")
put("theory_download", "gzip", bytes([3]) + b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03" + b"\x00" * 12)

# ELP82B: selector = file number - 1 (dates near J2000).
for f in (1, 2, 3, 4, 10, 16, 22, 36):
    put("elp82b", "ELP%d" % f, bytes([f - 1 + 36 * 3]) + head(theories / "elp82b" / ("ELP%d" % f), 8))

# The fast modes: VSOP87 selector = letter index + 6 * (body - 1) + 48 * date
# step (2 is J2000); VSOP2010/2013 and ELP82B as in file mode.
for i, name in enumerate(["VSOP87.mar", "VSOP87A.mar", "VSOP87B.mar", "VSOP87C.mar", "VSOP87D.mar", "VSOP87E.ear"]):
    body = 3 if name.endswith(".ear") else 4
    put("vsop87_fast", name, bytes([i + 6 * (body - 1) + 48 * 2]) + head(theories / "vsop87" / name, 12))
for theory, sel in (("VSOP2010", 0), ("VSOP2013", 1)):
    put("vsop2013_fast", theory, (out / "vsop2013" / theory).read_bytes())
for f in (1, 4, 10, 22):
    put("elp82b_fast", "ELP%d" % f, bytes([f - 1 + 36 * 3]) + head(theories / "elp82b" / ("ELP%d" % f), 8))

# Prepared tables: selector = theory (0 VSOP87, 1 VSOP2010, 2 VSOP2013); the
# content after the heading.  An empty table of VSOP87 is 48 series of five
# empty vectors (a count of 0 each) and two doubles.
import struct
empty_series = struct.pack("<5Q", 0, 0, 0, 0, 0) + struct.pack("<2d", 0.0, 0.0)
put("prepared_table", "vsop87_empty", bytes([0]) + empty_series * 48)
put("prepared_table", "vsop2013_empty", bytes([2]) + empty_series * 9)
put("prepared_table", "vsop2010_short", bytes([1]) + empty_series * 3)
put("prepared_table", "whole_file", bytes([0x80]) + b"NOCTTAB2" + struct.pack("<Q", 3) + b"tag")

# Theory settings: folder, memory mode, servers, in the list encodings.
ini = "/data/vsop87\r\n1\r\nhttps://example.org/vsop87/\r\n"
put("theory_ini", "cp1251_crlf", ini.encode("cp1251"))
put("theory_ini", "utf8_bom_lf", b"\xef\xbb\xbf" + "Папка/VSOP87\n0\n".encode())
put("theory_ini", "utf16le", b"\xff\xfe" + "C:\\Теории\r\n1\r\n".encode("utf-16-le"))

put("stars", "stars", head(root / "data" / "Звезды.txt", 40))
put("constellations", "constellations", head(root / "data" / "Созвездия.txt", 60))
put("cities", "cities", head(root / "data" / "Города.txt", 40))
put("delta_t", "delta_t", bytes([2]) + head(root / "data" / "DeltaT.dat", 40))

put("list_files", "cp1251_crlf", head(root / "data" / "Созвездия.txt", 10))
put("list_files", "utf8_bom", b"\xef\xbb\xbf" + "строка 1\nстрока 2\r\n\r".encode())
put("list_files", "utf16be", b"\xfe\xff" + "один\r\nдва".encode("utf-16-be"))
put("settings", "settings", "Polinom|2\r\nKol|15\r\nВид|1\r\nМасштаб|1,5\r\nФлаг|True\r\n".encode("cp1251"))

for i, t in enumerate(["12,5", "-0.000001", "1e308", "  +42 ", "9223372036854775807", "3,14159265358979"]):
    put("numbers", "n%d" % i, t.encode())
for i, t in enumerate(["12h34'56,7\"", "-89°59'59,9\"", "+0°0'0\"", "359°", "23h59'59,99\""]):
    put("angles", "a%d" % i, t.encode())
for i, t in enumerate(["15.12.2026", "01.01.-4712 12:00:00", "29.02.2000", "23:59:59", "31.12.9999 00:00"]):
    put("dates", "d%d" % i, t.encode())
for i, t in enumerate(["HELLO WORLD", "0123456789", "Звезда Вега, 18h36m", "https://example.org/?a=1"]):
    put("qr", "q%d" % i, bytes([i * 9, 1 + i, 8 << 2 | i]) + t.encode())
