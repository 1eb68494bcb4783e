#!/usr/bin/env python3
"""Regenerates the program's own catalogue files in data/ from the raw sources.

    python3 tools/catalogs/make_catalogs.py --sources <catalog-sources> [--out data]

Writes "Звезды.txt", "Созвездия.txt", "DeltaT.dat" and "Города.txt" in
Windows-1251 with CR LF, the way the program itself writes its list files.
Runs only when the data are regenerated; the build and the tests use the
committed output.  Standard library only.

The sources (folder layout as in the project's data/README.md):
  bsc5/bsc5.dat                                 Yale Bright Star Catalogue, 5th ed.
  d3-celestial/constellations*.json, starnames.json
  deltat/smh2016_tableS15_spline.txt, deltat/deltat_usno_via_astronomia.csv
  cities/cities_ru_cis_capitals.csv
"""

import argparse
import csv
import json
import math
import os
import re
import sys

DECIMAL_SEPARATOR = ","   # what the program writes on a Russian-locale system
MAX_MAGNITUDE = 6.5

# ---------------------------------------------------------------------------
# Text helpers


def general_float(x, sep=DECIMAL_SEPARATOR):
    """The program's general floating format: up to 15 significant digits, no
    trailing zeros, an exponent ("E", "-" only when negative) below 0.00001
    in magnitude or at 15 digits and more before the separator."""
    if x == 0 or x != x:
        return "0"
    mantissa, exponent = ("%.14e" % x).split("e")
    exponent = int(exponent)
    sign = "-" if mantissa.startswith("-") else ""
    digits = mantissa.lstrip("-").replace(".", "").rstrip("0") or "0"
    if exponent < -5 or exponent >= 15:
        text = digits[0] + (sep + digits[1:] if len(digits) > 1 else "")
        return sign + text + "E" + str(exponent)
    if exponent >= 0:
        whole = digits[: exponent + 1].ljust(exponent + 1, "0")
        frac = digits[exponent + 1:]
    else:
        whole = "0"
        frac = "0" * (-exponent - 1) + digits
    return sign + whole + (sep + frac if frac else "")


def fixed(x, decimals, sep=DECIMAL_SEPARATOR):
    return ("%.*f" % (decimals, x)).replace(".", sep)


# Unicode blanks of every width (U+2005 in the constellation names among them)
# become ordinary blanks; invisible marks are dropped.
_ODD_BLANKS = re.compile("[\u00a0\u1680\u2000-\u200a\u202f\u205f\u3000]")
_INVISIBLE = re.compile("[\u200b-\u200f\u2060\ufeff]")


def clean_text(text):
    text = _INVISIBLE.sub("", _ODD_BLANKS.sub(" ", text))
    return " ".join(text.split())


def check_field(text, what):
    if "|" in text:
        raise SystemExit("%s: a field may not contain '|': %r" % (what, text))
    try:
        text.encode("cp1251")
    except UnicodeEncodeError:
        raise SystemExit("%s: not representable in Windows-1251: %r" % (what, text))
    return text


def write_list_file(path, lines):
    """Windows-1251, CR LF after every line (as the program writes a list)."""
    data = "".join(line + "\r\n" for line in lines).encode("cp1251")
    with open(path, "wb") as f:
        f.write(data)
    print("%s: %d lines" % (os.path.basename(path), len(lines)))


def ra_radians(degrees):
    """d3-celestial gives right ascension in degrees from -180 to 180."""
    return math.radians(degrees % 360.0)


# ---------------------------------------------------------------------------
# Constellations

SERPENS_PARTS = {"Serpens Caput": "Змея (Голова)", "Serpens Cauda": "Змея (Хвост)"}


def load_constellations(src):
    folder = os.path.join(src, "d3-celestial")
    with open(os.path.join(folder, "constellations.json"), encoding="utf-8") as f:
        names = json.load(f)["features"]
    with open(os.path.join(folder, "constellations.bounds.json"), encoding="utf-8") as f:
        bounds = json.load(f)["features"]
    with open(os.path.join(folder, "constellations.lines.json"), encoding="utf-8") as f:
        lines = json.load(f)["features"]
    if not (len(names) == len(bounds) == len(lines) == 89):
        raise SystemExit("expected 89 constellation features in each file")
    result = []
    for n, b, l in zip(names, bounds, lines):
        if not (n["id"] == b["id"] == l["id"]):
            raise SystemExit("constellation files out of step at %s" % n["id"])
        props = n["properties"]
        name = SERPENS_PARTS.get(props["name"], clean_text(props["ru"]))
        geometry = b["geometry"]
        if geometry["type"] != "Polygon" or len(geometry["coordinates"]) != 1:
            raise SystemExit("%s: boundary is not a single ring" % n["id"])
        ring = [tuple(p) for p in geometry["coordinates"][0]]
        if ring[0] != ring[-1]:
            ring.append(ring[0])
        figure = l["geometry"]
        if figure["type"] != "MultiLineString":
            raise SystemExit("%s: figure is not a MultiLineString" % n["id"])
        result.append({
            "id": n["id"],
            "name": check_field(name, n["id"]),
            "label": tuple(n["geometry"]["coordinates"]),
            "ring": ring,
            "figure": [[tuple(p) for p in part] for part in figure["coordinates"]],
        })
    # The two parts of Serpens come in the same order in all three files; make
    # sure each label lies inside its own boundary.
    for c in result:
        if not point_in_ring(c["label"][0], c["label"][1], c["ring"]):
            raise SystemExit("%s: label outside its boundary" % c["name"])
    return result


def point_in_ring(ra, dec, ring):
    """Whether (ra, dec) in degrees lies inside a closed boundary ring on the
    sphere.  Counts the crossings of the meridian arc from the point up to the
    north pole; a ring that encircles the north pole flips the answer."""
    inside = False
    winding = 0.0
    for (a1, d1), (a2, d2) in zip(ring, ring[1:]):
        step = (a2 - a1 + 180.0) % 360.0 - 180.0
        winding += step
        r1 = (a1 - ra + 180.0) % 360.0 - 180.0
        r2 = r1 + step
        if (r1 >= 0.0) != (r2 >= 0.0) and abs(step) < 180.0:
            crossing = d1 + (d2 - d1) * (0.0 - r1) / (r2 - r1)
            if crossing > dec:
                inside = not inside
    encircles_north_pole = abs(winding) > 180.0 and max(d for _, d in ring) > 0.0
    return inside != encircles_north_pole


def constellation_lines(constellations):
    out = []
    for c in constellations:
        label_ra, label_dec = c["label"]
        out.append("#%s|%s|%s|%s" % (c["name"], c["id"], general_float(ra_radians(label_ra)),
                                     general_float(math.radians(label_dec))))
        out.append("[Граница]")
        for ra, dec in c["ring"]:
            out.append("%s|%s" % (general_float(ra_radians(ra)), general_float(math.radians(dec))))
        out.append("[Линии]")
        for part in c["figure"]:
            for i, (ra, dec) in enumerate(part):
                out.append("%s|%s|%s" % (general_float(ra_radians(ra)),
                                         general_float(math.radians(dec)), "Н" if i == 0 else "К"))
    return out


# ---------------------------------------------------------------------------
# Stars

GREEK_CODES = {
    "Alp": "a", "Bet": "b", "Gam": "g", "Del": "d", "Eps": "e", "Zet": "z", "Eta": "h",
    "The": "q", "Iot": "i", "Kap": "k", "Lam": "l", "Mu": "m", "Nu": "n", "Xi": "x",
    "Omi": "o", "Pi": "p", "Rho": "r", "Sig": "s", "Tau": "t", "Ups": "u", "Phi": "j",
    "Chi": "c", "Psi": "y", "Ome": "w",
}


def load_russian_star_names(src):
    """Russian proper names of d3-celestial, keyed by HD number."""
    with open(os.path.join(src, "d3-celestial", "starnames.json"), encoding="utf-8") as f:
        names = json.load(f)
    by_hd = {}
    for entry in names.values():
        ru = clean_text(entry.get("ru", ""))
        hd = re.sub(r"\D", "", entry.get("hd", ""))
        if ru and hd:
            by_hd.setdefault(int(hd), ru)
    return by_hd


def star_lines(src, constellations):
    abbreviations = {c["id"] for c in constellations}
    by_upper = {a.upper(): a for a in abbreviations}
    russian = load_russian_star_names(src)
    out = []
    stats = {"stars": 0, "named": 0, "from_bsc": 0, "by_position": 0, "disagree": 0}
    with open(os.path.join(src, "bsc5", "bsc5.dat"), encoding="ascii") as f:
        for raw in f:
            row = raw.rstrip("\r\n").ljust(197)
            vmag = row[102:107].strip()
            if not vmag or not row[75:77].strip():
                continue
            magnitude = float(vmag)
            if magnitude > MAX_MAGNITUDE:
                continue
            hr = int(row[0:4])
            ra = (int(row[75:77]) + int(row[77:79]) / 60.0 + float(row[79:83]) / 3600.0) * 15.0
            dec = int(row[84:86]) + int(row[86:88]) / 60.0 + int(row[88:90]) / 3600.0
            if row[83] == "-":
                dec = -dec
            flamsteed = row[4:7].strip()
            greek = GREEK_CODES.get(row[7:10].strip(), "")
            if row[7:10].strip() and not greek:
                raise SystemExit("HR %d: unknown Bayer letter %r" % (hr, row[7:10]))
            # The catalogue names the constellation only for stars with a
            # Bayer or Flamsteed designation; the others get it from the
            # boundaries (checked below against the catalogue's own ones).
            inside = [c["id"] for c in constellations if point_in_ring(ra, dec, c["ring"])]
            by_position = inside[0] if len(inside) == 1 else ""
            constellation = by_upper.get(row[11:14].strip().upper(), "")
            if constellation:
                stats["from_bsc"] += 1
                if by_position and by_position != constellation:
                    stats["disagree"] += 1
                    print("  HR %d: catalogue %s, boundaries %s" % (hr, constellation, by_position))
            else:
                constellation = by_position
                stats["by_position"] += 1 if constellation else 0
            hd = row[25:31].strip()
            name = russian.get(int(hd), "") if hd else ""
            stats["named"] += 1 if name else 0
            stats["stars"] += 1
            fields = [general_float(math.radians(ra)), general_float(math.radians(dec)),
                      general_float(magnitude), flamsteed, greek, constellation, name, "HR %d" % hr]
            out.append("|".join(check_field(x, "HR %d" % hr) for x in fields))
    print("stars: %(stars)d, Russian names: %(named)d, constellation from the catalogue: "
          "%(from_bsc)d (boundaries disagree for %(disagree)d), from the boundaries: "
          "%(by_position)d" % stats)
    return out


# ---------------------------------------------------------------------------
# Delta T


def smh2016_rows(src):
    rows = []
    with open(os.path.join(src, "deltat", "smh2016_tableS15_spline.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            _, k0, k1, a0, a1, a2, a3 = line.split()
            rows.append(tuple(float(x) for x in (k0, k1, a0, a1, a2, a3)))
    return rows


def smh2016(rows, year):
    for k0, k1, a0, a1, a2, a3 in rows:
        if k0 <= year <= k1:
            t = (year - k0) / (k1 - k0)
            return a0 + t * (a1 + t * (a2 + t * a3))
    raise ValueError(year)


def deltat_rows(src):
    spline = smh2016_rows(src)
    historic, monthly, predicted = {}, {}, {}
    with open(os.path.join(src, "deltat", "deltat_usno_via_astronomia.csv"), encoding="utf-8") as f:
        for rec in csv.DictReader(f):
            series, epoch, value = rec["series"], rec["epoch"], float(rec["delta_t_s"])
            if series == "usno_historic":
                historic[float(epoch)] = value
            elif series == "usno_monthly":
                y, m = epoch.split("-")
                monthly[(int(y), int(m))] = value
            elif series == "usno_prediction":
                predicted[float(epoch)] = value

    rows = []
    # Before the telescopic record: the 2016 spline, every ten years.
    for year in range(-720, 1651, 10):
        rows.append((float(year), smh2016(spline, year)))
    # The monthly values are those of the first day of each month; a half-year
    # row is their mean over the six months centred on it (the two end months
    # count half), so that the row stands for its own epoch.
    def centred_mean(epoch):
        y, m = int(epoch), 1 if epoch == int(epoch) else 7
        total = weight = 0.0
        for offset in range(-3, 4):
            k = (y * 12 + (m - 1) + offset)
            key = (k // 12, k % 12 + 1)
            if key not in monthly:
                return None
            w = 0.5 if abs(offset) == 3 else 1.0
            total += w * monthly[key]
            weight += w
        return total / weight

    first_monthly = None
    epoch = 1973.0
    while True:
        value = centred_mean(epoch)
        if value is None:
            if first_monthly is None:
                epoch += 0.5
                continue
            break
        if first_monthly is None:
            first_monthly = epoch
        epoch += 0.5
    last_observed = epoch - 0.5
    for year in sorted(historic):
        if year < first_monthly:
            rows.append((year, historic[year]))
    epoch = first_monthly
    while epoch <= last_observed:
        rows.append((epoch, centred_mean(epoch)))
        epoch += 0.5
    # After the last observations the table stays flat at their mean over the
    # last twelve months (one full seasonal cycle of the Earth's rotation).
    # The long-term predictions of the source climb by about 0.2 s a year, but
    # since 2020 the observed value has stayed within 69.0-69.4 s (TT - UTC has
    # been 69.184 s since the leap second of 2017 and |UT1 - UTC| stayed small),
    # so a level continuation is nearer the truth for the present than the trend.
    last_months = sorted(monthly)[-12:]
    if len(last_months) != 12 or last_months[-1][0] * 12 + last_months[-1][1] - (
            last_months[0][0] * 12 + last_months[0][1]) != 11:
        raise SystemExit("ΔT: the last twelve monthly values are not consecutive")
    flat = round(sum(monthly[k] for k in last_months) / 12.0, 3)
    last_table_year = max(predicted)
    epoch = last_observed + 0.5
    while epoch <= last_table_year:
        rows.append((epoch, flat))
        epoch += 0.5
    print("ΔT: spline -720..1650, historic ..%.1f, monthly means %.1f..%.1f, "
          "flat %.3f s (mean of %d-%02d..%d-%02d) ..%.1f" % (
              first_monthly - 0.5, first_monthly, last_observed, flat, last_months[0][0],
              last_months[0][1], last_months[-1][0], last_months[-1][1], rows[-1][0]))
    years = [r[0] for r in rows]
    if years != sorted(years) or len(set(years)) != len(years):
        raise SystemExit("ΔT rows not strictly ascending")
    return rows


def deltat_lines(src):
    out = []
    for year, seconds in deltat_rows(src):
        year_text = fixed(year, 1)
        for decimals in (3, 2, 1, 0):
            sec_text = fixed(seconds, decimals)
            if len(sec_text) <= 8:
                break
        if DECIMAL_SEPARATOR in sec_text:
            sec_text = sec_text.rstrip("0").rstrip(DECIMAL_SEPARATOR)
        if len(year_text) > 6:
            raise SystemExit("year %r does not fit characters 1-6" % year_text)
        out.append(year_text.rjust(6) + " " + sec_text)
    return out


# ---------------------------------------------------------------------------
# Cities

# Settlements the source names only in Latin script.
RUSSIAN_CITY_NAMES = {
    "Obruchevo": "Обручево", "Zaysan": "Зайсан",
    "Qŭnghirot": "Кунград", "Parkent": "Паркент", "Oltinko‘l": "Алтынкуль",
    "Chortoq": "Чартак", "Kosonsoy": "Касансай", "G’ijduvon Shahri": "Гиждуван",
    "Oqtosh": "Акташ", "Quvasoy": "Кувасай", "Bulung’ur Shahri": "Булунгур",
    "Toshbuloq": "Ташбулак", "Yangiqo‘rg‘on": "Янгикурган", "Qibray": "Кибрай",
    "Shovot": "Шават", "Toshloq": "Ташлак", "Shofirkon Shahri": "Шафиркан",
    "Salor": "Салар", "Qo‘rg‘ontepa": "Кургантепа", "Oltiariq": "Алтыарык",
    "Yangirabot": "Янгирабад", "Sho‘rchi": "Шурчи", "Paxtakor Shahri": "Пахтакор",
    "Kirguli": "Киргули", "Juma Shahri": "Джума", "Bo‘ka": "Бука", "Chiroqchi": "Чиракчи",
    "Hazorasp": "Хазарасп", "Qo’shko’pir": "Кошкупыр", "Xo‘jaobod": "Ходжаабад",
    "Chelak": "Челек", "Vobkent Shahri": "Вабкент", "Do’stlik Shahri": "Дустлик",
    "Galaosiyo Shahri": "Галаасия", "Amir Timur": "Амир Темур", "Nookat": "Ноокат",
    "Boshkengash": "Бошкенгаш", "Gowurdak": "Гаурдак", "Yylanly": "Ильялы",
    "Gazojak": "Газоджак", "Saýat": "Сайат", "Tagta": "Тахта", "Lerik": "Лерик",
    "Amirdzhan": "Амирджан", "Hacı Zeynalabdin": "Гаджи-Зейналабдин",
    "Pushkino": "Билясувар", "Yeni Suraxanı": "Новые Сураханы", "Beylagan": "Бейлаган",
    "Masally": "Масаллы", "Jebrail": "Джебраил", "Zangilan": "Зангелан",
    "Novyy Karanlug": "Новый Каранлуг", "Donduşeni": "Дондюшаны",
    "Nay Pyi Taw": "Нейпьидо", "Saint-Pierre": "Сен-Пьер", "Funafuti": "Фунафути",
    "West Island": "Уэст-Айленд",
}
# Russian names where the source's Russian column is empty of them: Latin
# script, or the spelling of another language (by GeoNames id).
RUSSIAN_NAME_FIXES = {
    "627907": "Гомель", "1513092": "Новый Турткуль", "147059": "Тельманкенд",
    "692975": "Кадиевка", "691374": "Чистяково", "704885": "Коростышев", "704204": "Лиман",
    "1512549": "Туракурган", "1513655": "Хаккулабад", "1514883": "Кайраккум",
    "147774": "Ходжалы", "621729": "Смолевичи", "616627": "Иджеван", "174710": "Ехегнадзор",
    "707758": "Глухов", "687432": "Здолбунов", "704608": "Кившаровка", "704138": "Кременная",
    "711894": "Богодухов", "712559": "Белополье",
}
# Russian renderings of other languages' names, corrected where the source's
# alternate-name column gives a non-Russian spelling.
RUSSIAN_SPELLING_FIXES = {
    "Анадир": "Анадырь", "Перасвет": "Пересвет", "Балград": "Болград", "Восеъ": "Восе",
    "Аоминь": "Макао", "Вилемстад": "Виллемстад", "Густави": "Густавия",
    "Коберн Таун": "Кокберн-Таун", "Флаинг Фиш Коув": "Флайинг-Фиш-Коув",
    "Бричани": "Бричаны", "Порт Стенли": "Стэнли",
}
# Countries in the brackets that tell repeated names apart.
COUNTRY_NAMES = {
    "RU": "Россия", "UA": "Украина", "BY": "Беларусь", "KZ": "Казахстан",
    "UZ": "Узбекистан", "KG": "Киргизия", "TJ": "Таджикистан", "TM": "Туркмения",
    "AZ": "Азербайджан", "AM": "Армения", "GE": "Грузия", "MD": "Молдавия",
    "JM": "Ямайка", "NF": "остров Норфолк", "GY": "Гайана", "KY": "Каймановы острова",
}
# Where a name repeats within one country, the region (by GeoNames id).
CITY_REGIONS = {
    "548408": "Кировская обл.", "548410": "Калужская обл.", "2026609": "Амурская обл.",
    "576116": "Башкортостан", "463343": "Курская обл.", "1538635": "Красноярский край",
    "1489246": "Челябинская обл.", "481608": "Москва", "501215": "Воронежская обл.",
    "501231": "Воронежская обл.", "464625": "Пензенская обл.", "831165": "Пензенская обл.",
    "1485445": "Свердловская обл.", "6853140": "Свердловская обл.",
    "829005": "Свердловская обл.", "1510205": "Кемеровская обл.",
    "1510203": "Свердловская обл.", "1540356": "Ханты-Мансийский АО",
    "7117885": "Владимирская обл.", "8521440": "Московская обл.", "563705": "Московская обл.",
    "490068": "Калининградская обл.", "490067": "Кировская обл.", "2019951": "Якутия",
    "831129": "Архангельская обл.", "548391": "Мурманская обл.", "548392": "Ленинградская обл.",
    "512053": "Воронежская обл.", "512052": "Санкт-Петербург", "542464": "Саратовская обл.",
    "542463": "Московская обл.", "697593": "Николаевская обл.", "697592": "Луганская обл.",
    "703646": "Донецкая обл.", "695357": "Донецкая обл.", "707752": "Хмельницкая обл.",
    "708313": "Львовская обл.", "1524298": "Павлодарская обл.", "1525462": "Туркестанская обл.",
    "608359": "Актюбинская обл.", "608362": "Атырауская обл.",
}


def position_text(lat, lon, decimals):
    return "%s° %s, %s° %s" % (fixed(abs(lat), decimals), "с. ш." if lat >= 0 else "ю. ш.",
                               fixed(abs(lon), decimals), "в. д." if lon >= 0 else "з. д.")


# GeoNames feature codes of places that are not settlements of their own:
# PPLX a section of a populated place (the districts of Moscow, Saint
# Petersburg and other cities), PPLH a historical populated place.
NOT_A_CITY_FEATURES = {"PPLX", "PPLH"}
# Separate towns that the source files under those codes all the same (by
# GeoNames id): Yurga (Kemerovo region, PPLH at the town's own position),
# Tekeli (Almaty region, a town 40 km from the city it reports to) and
# Razumnoye (an urban settlement of the Belgorod district beside the city).
SEPARATE_TOWNS = {"1485724", "1518296", "502400"}


def city_records(src):
    """The source's rows that are settlements of their own."""
    path = os.path.join(src, "cities", "cities_ru_cis_capitals.csv")
    with open(path, encoding="utf-8") as f:
        records = list(csv.DictReader(f))
    kept = [r for r in records
            if r["feature"] not in NOT_A_CITY_FEATURES or r["geonameid"] in SEPARATE_TOWNS]
    dropped = {}
    for r in records:
        if r not in kept:
            dropped[r["feature"]] = dropped.get(r["feature"], 0) + 1
    print("Cities: %d of %d rows kept; dropped %s" % (
        len(kept), len(records), ", ".join("%d %s" % (n, f) for f, n in sorted(dropped.items()))))
    return kept


def city_lines(src):
    records = city_records(src)
    cities = []
    for rec in records:
        name = clean_text(rec["name_ru"])
        name = RUSSIAN_NAME_FIXES.get(rec["geonameid"], name)
        name = RUSSIAN_SPELLING_FIXES.get(name, name)
        if not name:
            name = RUSSIAN_CITY_NAMES[rec["name_en"]]
        if re.search("[A-Za-z\u0456\u0457\u0454\u0491\u045e\u0406\u0407\u0404\u0490\u040e]", name):
            raise SystemExit("city %s: name not in Russian: %r" % (rec["geonameid"], name))
        january = float(rec["utc_offset_jan2025"])
        july = float(rec["utc_offset_jul2025"])
        cities.append({
            "id": rec["geonameid"], "country": rec["country"], "name": name,
            "lon": float(rec["lon"]), "lat": float(rec["lat"]),
            # The standard offset: daylight saving only ever adds to it, and in
            # the southern hemisphere it is in force in January.
            "zone": min(january, july),
        })
    count = {}
    for c in cities:
        count[c["name"]] = count.get(c["name"], 0) + 1
    per_country = {}
    for c in cities:
        key = (c["name"], c["country"])
        per_country[key] = per_country.get(key, 0) + 1
    regions_used = set()
    for c in cities:
        c["bracket"] = ""
        if count[c["name"]] > 1:
            if c["country"] not in COUNTRY_NAMES:
                raise SystemExit("no Russian name for country %s" % c["country"])
            c["bracket"] = COUNTRY_NAMES[c["country"]]
            if per_country[(c["name"], c["country"])] > 1:
                if c["id"] not in CITY_REGIONS:
                    raise SystemExit("city %s (%s, %s %s): no region to tell it apart" % (
                        c["id"], c["name"], c["lat"], c["lon"]))
                c["bracket"] += ", " + CITY_REGIONS[c["id"]]
                regions_used.add(c["id"])
    if regions_used != set(CITY_REGIONS):
        raise SystemExit("regions given for names that do not repeat: %s" % sorted(
            set(CITY_REGIONS) - regions_used))
    # Places the source lists twice in one region (or whose region is not
    # certain) are told apart by their position.
    for decimals in (2, 3):
        seen = {}
        for c in cities:
            seen[(c["name"], c["bracket"])] = seen.get((c["name"], c["bracket"]), 0) + 1
        for c in cities:
            if c["bracket"] and seen[(c["name"], c["bracket"])] > 1:
                base = c.setdefault("region_bracket", c["bracket"])
                c["bracket"] = base + ", " + position_text(c["lat"], c["lon"], decimals)
    for c in cities:
        if c["bracket"]:
            c["name"] = "%s (%s)" % (c["name"], c["bracket"])
    names = [c["name"] for c in cities]
    if len(set(names)) != len(names):
        raise SystemExit("city names still repeat")
    out = []
    for c in cities:
        fields = [c["name"], general_float(math.radians(c["lon"])),
                  general_float(math.radians(c["lat"])), general_float(c["zone"])]
        out.append("|".join(check_field(x, "city " + c["id"]) for x in fields))
    # The program keeps the list in the ordinal order of whole lines.
    out.sort(key=lambda s: s.encode("utf-16-be"))
    return out


# ---------------------------------------------------------------------------


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sources", required=True, help="folder of the raw catalogue sources")
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "data"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    constellations = load_constellations(args.sources)
    write_list_file(os.path.join(args.out, "Звезды.txt"), star_lines(args.sources, constellations))
    write_list_file(os.path.join(args.out, "Созвездия.txt"), constellation_lines(constellations))
    write_list_file(os.path.join(args.out, "DeltaT.dat"), deltat_lines(args.sources))
    write_list_file(os.path.join(args.out, "Города.txt"), city_lines(args.sources))


if __name__ == "__main__":
    sys.exit(main())
