/*
 * Decides whether a downloaded coefficient file is acceptable, and if not, says why in Russian and
 * in English. CheckTheoryFile maps the file and passes its bytes to CheckTheoryFileBody, which
 * looks the name up in the manifest. A listed file is accepted only on equal size and SHA-256; the
 * tests after that merely choose the most telling reason for refusal. An unlisted VSOP2010 or
 * VSOP2013 file goes through CheckVsopSeriesFile, which walks its lines with TLines and tests
 * fixed columns. An empty verdict means acceptance. The text helpers work on views into the
 * caller's bytes, which must outlive the check.
 */
#include "theory_data/theory_file_check.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstring>
#include <string_view>

namespace {

const TManifestEntry kManifest[] = {
#include "theory_data/theory_manifest.inc"
};

constexpr qint64 kVsop2010Cap = 128LL * 1024 * 1024;
// Everything else outside the manifest (there is nothing today): the largest
// published coefficient file is under 42 MB.
constexpr qint64 kOtherCap = 64LL * 1024 * 1024;

TBodyVerdict Verdict(const QString& text, const QString& reason) { return {text, reason}; }

QString Article(TFileTheory theory) {
  return theory == TFileTheory::Elp82b ? QStringLiteral("an") : QStringLiteral("a");
}

// The two notes carry the same detail in the two languages; an empty note leaves out its
// parentheses.
TBodyVerdict NotOfTheory(TFileTheory theory, const QString& textNote, const QString& reasonNote) {
  const QString name = FileTheoryName(theory);
  QString text = QStringLiteral("не файл %1").arg(name);
  QString reason = QStringLiteral("not %1 %2 file").arg(Article(theory), name);
  if (!textNote.isEmpty()) text += QStringLiteral(" (%1)").arg(textNote);
  if (!reasonNote.isEmpty()) reason += QStringLiteral(" (%1)").arg(reasonNote);
  return Verdict(text, reason);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only the text is folded to lower case, so the prefix must be given in lower case. The folding
// covers ASCII letters alone and does not depend on the locale.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The kinds of body a misconfigured server sends instead of a file: an empty
// one, a compressed one, a web page.  An empty optional for anything else.
std::optional<TBodyVerdict> ForeignBody(TFileTheory theory, std::string_view body) {
  if (body.empty()) return Verdict(QStringLiteral("пустой файл"), QStringLiteral("empty file"));
  // 1F 8B are the two bytes every gzip stream starts with.
  if (body.size() >= 2 && static_cast<unsigned char>(body[0]) == 0x1F && static_cast<unsigned char>(body[1]) == 0x8B)
    return NotOfTheory(theory, QStringLiteral("сжат gzip?"), QStringLiteral("gzip-compressed?"));
  // A UTF-8 byte order mark and leading blanks may stand before the markup, so they are passed
  // over first. A body of blanks alone leaves nothing to judge here and falls through to the later
  // checks.
  std::size_t i = 0;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  while (i < body.size() && IsBlank(body[i])) ++i;
  const std::string_view rest = body.substr(i);
  if (!rest.empty() && rest[0] == '<')
    return NotOfTheory(theory, QStringLiteral("страница HTML?"), QStringLiteral("HTML page?"));
  if (StartsWithNoCase(rest, "html") || StartsWithNoCase(rest, "<!doctype"))
    return NotOfTheory(theory, QStringLiteral("страница HTML?"), QStringLiteral("HTML page?"));
  return std::nullopt;
}

// The first line, without its line end.
std::string_view FirstLine(std::string_view body) {
  // Without a line end, find gives npos and substr then takes the whole body as the first line.
  const std::size_t end = body.find('\n');
  std::string_view line = body.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Whether the first line is the theory's own: VSOP87 and VSOP2013 files start
// with a series header naming the theory, ELP82B files with a title in
// capital letters.
bool FirstLineFits(TFileTheory theory, std::string_view body) {
  const std::string_view line = FirstLine(body);
  switch (theory) {
    case TFileTheory::Vsop87: return line.substr(0, 8) == " VSOP87 ";
    case TFileTheory::Vsop2010: return line.substr(0, 10) == " VSOP2010 ";
    case TFileTheory::Vsop2013: return line.substr(0, 10) == " VSOP2013 ";
    case TFileTheory::Elp82b:
      if (line.empty()) return false;
      for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E || (c >= 'a' && c <= 'z'))
          return false;
      return true;
  }
  return false;
}

// A right-aligned integer field (columns from 1): blanks, an optional sign,
// at least one digit.  Yields the value when it fits.
bool IntegerField(std::string_view line, int position, int width, long long* value = nullptr) {
  // Columns count from 1, string positions from 0: position 10 with width 3 reads characters 9 to
  // 11. A line that ends inside the field is refused.
  const std::size_t from = static_cast<std::size_t>(position - 1);
  if (line.size() < from + static_cast<std::size_t>(width)) return false;
  const std::string_view field = line.substr(from, static_cast<std::size_t>(width));
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  // Blanks are accepted only before the sign, so "- 5" fails at the digit loop, and a field of
  // blanks or of a lone sign fails at the next test.
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  if (i == field.size()) return false;
  // No overflow test is needed at the widths used here, at most 7 columns. A caller with a field
  // of 19 or more digits would need one.
  long long v = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    v = v * 10 + (field[i] - '0');
  }
  if (value != nullptr) *value = negative ? -v : v;
  return true;
}

// A coefficient of 24 columns: mantissa f20.16 (blanks, optional minus,
// digits, a point, sixteen digits), a blank, an exponent of a sign and two
// digits.
bool CoefficientField(std::string_view line, int position) {
  const std::size_t from = static_cast<std::size_t>(position - 1);
  if (line.size() < from + 24) return false;
  const std::string_view field = line.substr(from, 24);
  const std::size_t point = field.find('.');
  // The point must be character 3 of the field: sixteen digits then fill 4 to 19, the blank is 20,
  // the exponent sign 21 and its digits 22 and 23. "  0.1234567890123456 +01" fits.
  if (point == std::string_view::npos || point + 17 != 20) return false;
  std::size_t i = 0;
  while (i < point && field[i] == ' ') ++i;
  if (i < point && field[i] == '-') ++i;
  if (i == point) return false;
  for (; i < point; ++i)
    if (field[i] < '0' || field[i] > '9') return false;
  for (i = point + 1; i < 20; ++i)
    if (field[i] < '0' || field[i] > '9') return false;
  if (field[20] != ' ' || (field[21] != '+' && field[21] != '-')) return false;
  return field[22] >= '0' && field[22] <= '9' && field[23] >= '0' && field[23] <= '9';
}

// Columns of the term record's integer fields: the rank and the 17 multipliers.
constexpr int kTermIntegers[18][2] = {{1, 5},  {6, 4},  {10, 3}, {13, 3}, {16, 3}, {19, 4}, {23, 3}, {26, 3}, {29, 3},
                                      {32, 3}, {35, 5}, {40, 4}, {44, 4}, {48, 4}, {52, 7}, {59, 4}, {63, 3}, {66, 3}};

// The integer fields cover columns 1 to 68 without gaps and the two coefficients 69 to 92 and 93
// to 116, hence the length of 116. Blanks beyond that are tolerated; a shorter line is refused.
bool TermRecordFits(std::string_view line) {
  std::size_t length = line.size();
  while (length > 116 && line[length - 1] == ' ') --length;
  if (length != 116) return false;
  for (const auto& f : kTermIntegers)
    if (!IntegerField(line, f[0], f[1])) return false;
  return CoefficientField(line, 69) && CoefficientField(line, 93);
}

// Hands out lines one by one as views into the text, without copying. A last line lacking its line
// end is still returned, while a final line end does not produce an extra empty line. Number is
// the line last returned, counted from 1.
class TLines {
 public:
  explicit TLines(std::string_view text) : m_text(text) {}
  bool Next(std::string_view& line) {
    if (m_pos >= m_text.size()) return false;
    const std::size_t end = m_text.find('\n', m_pos);
    const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
    line = m_text.substr(m_pos, stop - m_pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
    ++m_number;
    return true;
  }
  long long Number() const { return m_number; }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
  long long m_number = 0;
};

bool BlankLine(std::string_view line) {
  for (const char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

TBodyVerdict AtLine(TFileTheory theory, long long line, const QString& text, const QString& reason) {
  return NotOfTheory(theory, QStringLiteral("строка %1: %2").arg(line).arg(text),
                     QStringLiteral("line %1: %2").arg(line).arg(reason));
}

std::string_view View(QByteArrayView body) { return std::string_view(body.data(), static_cast<std::size_t>(body.size())); }

}  // namespace

const TManifestEntry* ManifestBegin() { return std::begin(kManifest); }
const TManifestEntry* ManifestEnd() { return std::end(kManifest); }

std::optional<TManifestEntry> FindManifestEntry(const QString& name) {
  for (const TManifestEntry& e : kManifest)
    if (name == QLatin1String(e.Name)) return e;
  return std::nullopt;
}

// For a listed file the limit is its exact size, so any longer body is already known to be wrong.
qint64 TheoryFileSizeLimit(TFileTheory theory, const QString& name) {
  if (const std::optional<TManifestEntry> e = FindManifestEntry(name)) return e->Size;
  return theory == TFileTheory::Vsop2010 ? kVsop2010Cap : kOtherCap;
}

TBodyVerdict CheckVsopSeriesFile(TFileTheory theory, int planet, QByteArrayView bytes) {
  const std::string_view body = View(bytes);
  if (std::optional<TBodyVerdict> foreign = ForeignBody(theory, body)) return *foreign;
  // This array must stay a named local: theoryName points into it throughout the loop.
  const QByteArray name = FileTheoryName(theory).toLatin1();
  const std::string_view theoryName(name.constData(), static_cast<std::size_t>(name.size()));
  TLines lines(body);
  std::string_view line;
  bool seenVariable[7] = {};
  long long lastKey = -1;
  bool anySeries = false;
  while (lines.Next(line)) {
    if (BlankLine(line)) {
      // Blank lines may only end the file.
      const long long at = lines.Number();
      while (lines.Next(line))
        if (!BlankLine(line))
          return AtLine(theory, lines.Number(), QStringLiteral("данные после пустой строки %1").arg(at),
                        QStringLiteral("data after the blank line %1").arg(at));
      break;
    }
    // Kept now because reading the terms moves the line counter, and a cut series is reported at
    // its header.
    const long long headerLine = lines.Number();
    if (line.size() < 25 || line[0] != ' ' || line.substr(1, theoryName.size()) != theoryName) {
      // Before the first series a strange line means a different kind of file; later it is an
      // error at a known line. A term record beyond the declared count also ends up here, since a
      // header is expected in its place.
      if (!anySeries) return NotOfTheory(theory, QString(), QString());
      return AtLine(theory, headerLine, QStringLiteral("нет заголовка ряда"), QStringLiteral("no series header"));
    }
    long long ip = 0, iv = 0, it = 0, nt = 0;
    // The last field ends at column 25, the least length tested above. The range of iv also keeps
    // the index into seenVariable within 1 to 6.
    if (!IntegerField(line, 10, 3, &ip) || !IntegerField(line, 13, 3, &iv) || !IntegerField(line, 16, 3, &it) ||
        !IntegerField(line, 19, 7, &nt) || iv < 1 || iv > 6 || it < 0 || it > 20 || nt < 0)
      return AtLine(theory, headerLine, QStringLiteral("неверный заголовок ряда"), QStringLiteral("bad series header"));
    if (ip != planet)
      return AtLine(theory, headerLine, QStringLiteral("ряд планеты %1 в файле планеты %2").arg(ip).arg(planet),
                    QStringLiteral("series of planet %1 in the file of planet %2").arg(ip).arg(planet));
    // Orders series by variable, then by power: variable 1 with power 20 gives 120, variable 2
    // with power 0 gives 200. Powers stay below 100, so keys cannot collide, and the strict
    // comparison refuses a repeated series as well.
    const long long key = iv * 100 + it;
    if (key <= lastKey)
      return AtLine(theory, headerLine, QStringLiteral("ряды не по порядку"), QStringLiteral("series out of order"));
    lastKey = key;
    seenVariable[iv] = true;
    anySeries = true;
    for (long long j = 0; j < nt; ++j) {
      if (!lines.Next(line))
        return Verdict(QStringLiteral("файл неполный (ряд в строке %1: объявлено членов %2, найдено %3)")
                           .arg(headerLine)
                           .arg(nt)
                           .arg(j),
                       QStringLiteral("cut short (the series at line %1 declares %2 terms, %3 found)")
                           .arg(headerLine)
                           .arg(nt)
                           .arg(j));
      if (!TermRecordFits(line))
        return AtLine(theory, lines.Number(), QStringLiteral("неверная строка члена ряда"),
                      QStringLiteral("bad term record"));
    }
  }
  if (!anySeries) return NotOfTheory(theory, QString(), QString());
  // A file cut exactly between two series has only complete series and passes the loop; a variable
  // left without any series shows the loss.
  for (int v = 1; v <= 6; ++v)
    if (!seenVariable[v])
      return Verdict(QStringLiteral("файл неполный (нет рядов переменной %1)").arg(v),
                     QStringLiteral("cut short (no series of variable %1)").arg(v));
  return {};
}

TBodyVerdict CheckTheoryFileBody(TFileTheory theory, const QString& name, QByteArrayView bytes) {
  const std::string_view body = View(bytes);
  const std::optional<TManifestEntry> entry = FindManifestEntry(name);
  if (!entry) {
    if (theory == TFileTheory::Vsop2010 || theory == TFileTheory::Vsop2013) {
      // "VSOP2010p7.dat": the planet is the digit before ".dat".
      const int dot = static_cast<int>(name.lastIndexOf(u'.'));
      // A missing or leading dot gives -1, as does a character that is not a digit, so the single
      // range test below refuses them all.
      const int planet = dot > 0 ? name.at(dot - 1).digitValue() : -1;
      if (planet < 1 || planet > 9) return NotOfTheory(theory, QStringLiteral("неизвестное имя"), QStringLiteral("unknown name"));
      return CheckVsopSeriesFile(theory, planet, bytes);
    }
    if (std::optional<TBodyVerdict> foreign = ForeignBody(theory, body)) return *foreign;
    return FirstLineFits(theory, body) ? TBodyVerdict{} : NotOfTheory(theory, QString(), QString());
  }
  const qint64 size = static_cast<qint64>(body.size());
  // The size is compared first, so a body of the wrong length is never hashed. toHex gives
  // lowercase digits, as the manifest does.
  if (size == entry->Size &&
      QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == QByteArrayView(entry->Sha256))
    return {};
  // From here on the file is refused in any case. Foreign bodies come before the size tests so
  // that a short web page is named as such and not as a cut file.
  if (std::optional<TBodyVerdict> foreign = ForeignBody(theory, body)) return *foreign;
  if (!FirstLineFits(theory, body)) return NotOfTheory(theory, QString(), QString());
  if (size < entry->Size)
    return Verdict(QStringLiteral("файл неполный (%1 из %2 байт)").arg(size).arg(entry->Size),
                   QStringLiteral("cut short (%1 of %2 bytes)").arg(size).arg(entry->Size));
  if (size > entry->Size)
    return Verdict(QStringLiteral("файл больше опубликованного (%1 байт вместо %2)").arg(size).arg(entry->Size),
                   QStringLiteral("larger than the published file (%1 bytes, not %2)").arg(size).arg(entry->Size));
  return Verdict(QStringLiteral("не совпадает с опубликованным файлом (SHA-256)"),
                 QStringLiteral("differs from the published file (SHA-256)"));
}

TBodyVerdict CheckTheoryFile(TFileTheory theory, const QString& name, const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return Verdict(QStringLiteral("не удалось прочитать скачанный файл"), QStringLiteral("cannot read the downloaded file"));
  // There is nothing to map in an empty file; the empty view lets the body check word the refusal.
  if (f.size() == 0) return CheckTheoryFileBody(theory, name, QByteArrayView());
  // Mapped rather than read, so that a large file costs no memory.
  if (const uchar* data = f.map(0, f.size()))
    return CheckTheoryFileBody(theory, name, QByteArrayView(data, f.size()));
  // Reached when mapping fails; the whole file is then held in memory during the check.
  const QByteArray all = f.readAll();
  return CheckTheoryFileBody(theory, name, all);
}
