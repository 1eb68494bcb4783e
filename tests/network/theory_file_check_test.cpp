// The check of a downloaded coefficient file: the manifest against the
// published files kept in tests/data (hashed here), the refusals of the
// bodies a misconfigured server sends, and the structural check of the
// VSOP2010 files that are not in the manifest.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "theory_data/theory_file_check.h"
#include "file_bytes.h"

namespace {

// NOCTURNIA_TEST_DATA has to be a string literal, since the preprocessor pastes it to "/theories"
// inside QStringLiteral. The path is only joined here; whether the folder exists shows up when a
// file in it is read.
QString DataFolder(const char* theory) {
  return QDir(QStringLiteral(NOCTURNIA_TEST_DATA "/theories")).filePath(QLatin1String(theory));
}

// Gives a folder only for the two theories whose published files the tests read whole. Any other
// theory yields an empty string, so a new row of kBodyCases or a new theory in the manifest loop
// needs its own case here first.
QString TheoryFolderOf(TFileTheory t) {
  switch (t) {
    case TFileTheory::Vsop87: return DataFolder("vsop87");
    case TFileTheory::Elp82b: return DataFolder("elp82b");
    default: return QString();
  }
}

// Records in the published layout of VSOP2010 and VSOP2013.
std::string Header(const char* theory, int ip, int iv, int it, int nt) {
  // Header("VSOP2010", 4, 1, 0, 3) gives the fields "  4", "  1", "  0" and "      3" right after
  // the theory's name, then the letter A. The variable iv picks its letter from "ALKHQP" by iv -
  // 1, so it must lie in 1 to 6; 5 gives Q.
  char buf[128];
  std::snprintf(buf, sizeof buf, " %s%3d%3d%3d%7d    %-10s VARIABLE %c   *T*%02d\n", theory, ip, iv, it, nt, "PLANET",
                "ALKHQP"[iv - 1], it);
  return buf;
}

// Writes one term record: the rank, seventeen integers, then a sine and a cosine coefficient, each
// a mantissa and a separate signed exponent of at least two digits, so that -8 is printed as
// "-08". With these widths a record takes 117 characters including the line feed, which the case
// CutInsideARecord counts on.
std::string Term(int rank, int multiplier, double sMant, int sExp, double cMant, int cExp) {
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "%5d %3d%3d%3d%3d %3d%3d%3d%3d%3d %4d%4d%4d%4d %6d %3d%3d%3d%20.16f %+03d%20.16f %+03d\n", rank,
                multiplier, 0, -multiplier, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, sMant, sExp, cMant, cExp);
  // A decimal point whatever the locale of the test process.
  for (char* c = buf; *c != '\0'; ++c)
    if (*c == ',') *c = '.';
  return buf;
}

// A well-formed file of a planet: two series of each of the six variables.
std::string GoodSeriesFile(const char* theory, int planet) {
  // The text has 6 variables x 2 powers x (1 header + 3 terms) = 48 lines, and the line numbers
  // expected in SeriesCases() follow from that. A change of the number of series or terms shifts
  // them all.
  std::string text;
  for (int iv = 1; iv <= 6; ++iv)
    for (int it = 0; it <= 1; ++it) {
      text += Header(theory, planet, iv, it, 3);
      for (int j = 1; j <= 3; ++j) text += Term(j, j, -0.7736236063963646, -8, 0.125 * j, -iv);
    }
  return text;
}

// Nothing is copied: the view points into the string, which must stay alive and unchanged while
// the view is used. The size is passed along, so zero bytes, as in the Gzip case, do not end the
// data.
QByteArrayView View(const std::string& s) { return QByteArrayView(s.data(), static_cast<qsizetype>(s.size())); }

TEST(TheoryManifest, HoldsEveryPublishedFileWithItsSizeAndHash) {
  QSet<QString> names;
  for (const TManifestEntry* e = ManifestBegin(); e != ManifestEnd(); ++e) names.insert(QLatin1String(e->Name));
  // The set drops repeated names, so its size equals the number of entries only if each name is
  // there once.
  EXPECT_EQ(names.size(), ManifestEnd() - ManifestBegin()) << "a name twice";
  for (TFileTheory t : {TFileTheory::Vsop87, TFileTheory::Elp82b, TFileTheory::Vsop2013})
    for (const QString& f : TheoryFileNames(t)) EXPECT_TRUE(names.contains(f)) << f.toStdString();
  // The VSOP2010 files are judged by their structure and a general size limit, so none of them may
  // have an entry.
  for (const QString& f : TheoryFileNames(TFileTheory::Vsop2010)) EXPECT_FALSE(names.contains(f)) << f.toStdString();
  // 95 names in all. The loops above find missing names, but an entry under an unknown name would
  // show only in this total.
  EXPECT_EQ(names.size(), 50 + 36 + 9);

  // The files kept in tests/data, hashed here.
  for (TFileTheory t : {TFileTheory::Vsop87, TFileTheory::Elp82b})
    for (const QString& f : TheoryFileNames(t)) {
      SCOPED_TRACE(f.toStdString());
      const QByteArray published = ReadAll(QDir(TheoryFolderOf(t)).filePath(f));
      // An empty array here would make the size and hash comparisons below pointless, so the test
      // stops at once; SCOPED_TRACE names the file in the message.
      ASSERT_FALSE(published.isEmpty());
      const std::optional<TManifestEntry> e = FindManifestEntry(f);
      ASSERT_TRUE(e.has_value());
      EXPECT_EQ(e->Size, published.size());
      // toHex() writes lowercase digits and the comparison is exact, so the manifest must hold its
      // hashes in lowercase too.
      EXPECT_EQ(QByteArray(e->Sha256), QCryptographicHash::hash(published, QCryptographicHash::Sha256).toHex());
      // For a file of the manifest the limit is its exact published size, with no margin.
      EXPECT_EQ(TheoryFileSizeLimit(t, f), published.size());
      EXPECT_TRUE(CheckTheoryFileBody(t, f, published).Accepted());
    }

  // VSOP2013: the authors' hash list and the sizes of the format notice.
  const QStringList sums = QString::fromLatin1(ReadAll(DataFolder("vsop2013") + "/SHA256SUMS")).split(u'\n', Qt::SkipEmptyParts);
  const QString notice = QString::fromUtf8(ReadAll(DataFolder("vsop2013") + "/FORMAT_AND_STATUS.txt"));
  ASSERT_EQ(sums.size(), 9);
  for (const QString& line : sums) {
    // Each line is a hash and a file name. Skipping the empty parts lets any number of spaces
    // stand between them, so parts[0] is the hash and parts[1] the name.
    const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(parts.size(), 2);
    const std::optional<TManifestEntry> e = FindManifestEntry(parts[1]);
    ASSERT_TRUE(e.has_value()) << parts[1].toStdString();
    EXPECT_EQ(QString::fromLatin1(e->Sha256), parts[0]);
    // The name is escaped because its dot would otherwise match any character. The size is the run
    // of digits that follows the name and some white space in the notice.
    const QRegularExpression size(QRegularExpression::escape(parts[1]) + QStringLiteral("\\s+(\\d+)"));
    const QRegularExpressionMatch m = size.match(notice);
    ASSERT_TRUE(m.hasMatch()) << parts[1].toStdString();
    EXPECT_EQ(e->Size, m.captured(1).toLongLong());
  }
  EXPECT_EQ(TheoryFileSizeLimit(TFileTheory::Vsop2010, "VSOP2010p3.dat"), 128LL * 1024 * 1024);
}

// What servers send instead of a published file, each with the reason told.
struct TBodyCase {
  const char* name;
  TFileTheory theory;
  const char* file;
  // Builds the bad body from the published bytes. A plain function pointer is enough because the
  // lambdas of the table capture nothing; those that send a fixed text ignore the argument.
  QByteArray (*make)(const QByteArray& published);
  const char* reason;  // the English reason; "*" for any refusal
  const char* text;    // the start of the Russian one
};

// The length 10 is given because the header contains zero bytes, at which a C string would end.
// mid(4) drops the four length bytes that qCompress puts before the zlib data.
QByteArray GzipOf(const QByteArray& b) {
  // A gzip member header and deflate-stored data: the magic is what counts.
  return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + qCompress(b).mid(4);
}

// GoogleTest finds this overload through the namespace of the type, so it must stay beside
// TBodyCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const TBodyCase& c, std::ostream* os) { *os << c.name; }

// The expected reasons also fix which one wins when several apply: an HTML page is far shorter
// than the published file, yet must be called a page and not a cut file. Sizes are spelled out
// where the case fixes them, as in 91829 / 2 = 45914 for ELP2.
const TBodyCase kBodyCases[] = {
    {"HtmlPage", TFileTheory::Vsop87, "VSOP87B.ear",
     [](const QByteArray&) { return QByteArray("<!DOCTYPE html>\n<html><body>Not here</body></html>\n"); },
     "not a VSOP87 file (HTML page?)", "не файл VSOP87 (страница HTML?)"},
    {"HtmlPageAfterBlanks", TFileTheory::Elp82b, "ELP3",
     [](const QByteArray&) { return QByteArray("\r\n  <html>moved</html>"); }, "not an ELP82B file (HTML page?)",
     "не файл ELP82B (страница HTML?)"},
    {"Empty", TFileTheory::Elp82b, "ELP1", [](const QByteArray&) { return QByteArray(); }, "empty file", "пустой файл"},
    {"Gzip", TFileTheory::Vsop87, "VSOP87.mer", [](const QByteArray& p) { return GzipOf(p); },
     "not a VSOP87 file (gzip-compressed?)", "не файл VSOP87 (сжат gzip?)"},
    {"CutShort", TFileTheory::Elp82b, "ELP2", [](const QByteArray& p) { return p.left(p.size() / 2); },
     "cut short (45914 of 91829 bytes)", "файл неполный (45914 из 91829 байт)"},
    {"LastByteMissing", TFileTheory::Vsop87, "VSOP87E.sun", [](const QByteArray& p) { return p.chopped(1); },
     "cut short", "файл неполный"},
    {"OneByteMore", TFileTheory::Elp82b, "ELP36", [](const QByteArray& p) { return p + '\n'; },
     "larger than the published file (928 bytes, not 927)", "файл больше опубликованного"},
    {"OneDigitChanged", TFileTheory::Vsop87, "VSOP87A.ear",
     [](const QByteArray& p) {
       QByteArray b = p;
       // Turns 0.99982928833 into 0.98982928833. The length stays the same and the text still
       // looks like a number, so only the hash can tell the difference.
       const qsizetype at = b.indexOf("0.99982928833");
       b[at + 3] = '8';
       return b;
     },
     "differs from the published file (SHA-256)", "не совпадает с опубликованным файлом (SHA-256)"},
    {"AnotherTheorysFile", TFileTheory::Vsop87, "VSOP87C.mar",
     [](const QByteArray&) { return ReadAll(DataFolder("elp82b") + "/ELP1"); }, "not a VSOP87 file", "не файл VSOP87"},
    {"PlainText", TFileTheory::Elp82b, "ELP9", [](const QByteArray&) { return QByteArray("file not found\n"); },
     "not an ELP82B file", "не файл ELP82B"},
};

class TheoryBodyCheck : public ::testing::TestWithParam<TBodyCase> {};

TEST_P(TheoryBodyCheck, RefusesWithTheReason) {
  const TBodyCase& c = GetParam();
  const QByteArray published = ReadAll(QDir(TheoryFolderOf(c.theory)).filePath(QLatin1String(c.file)));
  // From an empty original, cases such as CutShort would build an empty body and test something
  // else.
  ASSERT_FALSE(published.isEmpty());
  const QByteArray body = c.make(published);
  const TBodyVerdict v = CheckTheoryFileBody(c.theory, QLatin1String(c.file), body);
  EXPECT_FALSE(v.Accepted());
  // Only the beginning is compared, so a row may give a short form such as "cut short" and leave
  // out the byte counts.
  EXPECT_TRUE(v.Reason.startsWith(QString::fromUtf8(c.reason))) << v.Reason.toStdString();
  EXPECT_TRUE(v.Text.startsWith(QString::fromUtf8(c.text))) << v.Text.toStdString();

  // The same from a file on the disk.
  QTemporaryDir dir;
  QFile f(dir.filePath("body"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(body);
  f.close();
  // The file on the disk is called "body", so the theory and the name passed in must decide what
  // it is checked against, not its path. It is closed first, so that the buffered bytes are
  // written out before it is read.
  EXPECT_EQ(CheckTheoryFile(c.theory, QLatin1String(c.file), f.fileName()).Reason, v.Reason);
}

INSTANTIATE_TEST_SUITE_P(Bodies, TheoryBodyCheck, ::testing::ValuesIn(kBodyCases),
                         [](const ::testing::TestParamInfo<TBodyCase>& info) { return std::string(info.param.name); });

// VSOP2010: no manifest entry, so the structure decides.
struct TSeriesCase {
  const char* name;
  std::string body;
  const char* reason;  // "" for accepted
};

void PrintTo(const TSeriesCase& c, std::ostream* os) { *os << c.name; }

// Changes the first occurrence only. If the text is not found, the string comes back unchanged and
// the case would carry the good file.
std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Expects a text that ends in a line feed. The first of the n + 1 searches finds that final line
// feed, and each further one steps back over a line: with n = 1 the 48 lines become 47, the last
// ending in its own line feed.
std::string WithoutLastLines(const std::string& s, int n) {
  std::size_t end = s.size();
  for (int i = 0; i <= n; ++i) end = s.rfind('\n', end - 1);
  return s.substr(0, end + 1);
}

std::vector<TSeriesCase> SeriesCases() {
  const std::string good = GoodSeriesFile("VSOP2010", 4);
  std::string crlf;
  for (const char ch : good) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  return {
      {"Good", good, ""},
      {"GoodWithCrLf", crlf, ""},
      {"GoodWithBlankLinesAtTheEnd", good + "\n  \n", ""},
      {"CutInTheLastSeries", WithoutLastLines(good, 1),
       "cut short (the series at line 45 declares 3 terms, 2 found)"},
      {"CutInsideARecord", good.substr(0, good.size() - 40), "not a VSOP2010 file (line 48: bad term record)"},
      {"WholeVariablesMissing", good.substr(0, good.find(Header("VSOP2010", 4, 5, 0, 3))),
       "cut short (no series of variable 5)"},
      {"DataAfterTheLastSeries", good + "<html>oops</html>\n", "not a VSOP2010 file (line 49: no series header)"},
      {"DataAfterABlankLine", good + "\n" + Term(1, 1, 0.5, 0, 0.5, 0), "not a VSOP2010 file (line 50: data after the blank line 49)"},
      {"CountTooSmall", Replaced(good, Header("VSOP2010", 4, 1, 0, 3), Header("VSOP2010", 4, 1, 0, 2)),
       "not a VSOP2010 file (line 4: no series header)"},
      {"OtherPlanet", Replaced(good, Header("VSOP2010", 4, 3, 1, 3), Header("VSOP2010", 7, 3, 1, 3)),
       "not a VSOP2010 file (line 21: series of planet 7 in the file of planet 4)"},
      {"BadVariable", Replaced(good, Header("VSOP2010", 4, 1, 0, 3), Header("VSOP2010", 4, 1, 0, 3).replace(13, 3, "  9")),
       "not a VSOP2010 file (line 1: bad series header)"},
      {"SeriesOutOfOrder", Header("VSOP2010", 4, 2, 0, 0) + Header("VSOP2010", 4, 1, 0, 0),
       "not a VSOP2010 file (line 2: series out of order)"},
      {"LettersInACoefficient", Replaced(good, "0.1250000000000000", "0.12500000000O0000"),
       "not a VSOP2010 file (line 2: bad term record)"},
      {"VSOP2013Header", GoodSeriesFile("VSOP2013", 4), "not a VSOP2010 file"},
      {"HtmlPage", "<html><body>404</body></html>", "not a VSOP2010 file (HTML page?)"},
      {"Empty", "", "empty file"},
      {"Gzip", std::string("\x1f\x8b\x08\x00", 4) + good, "not a VSOP2010 file (gzip-compressed?)"},
  };
}

class Vsop2010StructureCheck : public ::testing::TestWithParam<TSeriesCase> {};

TEST_P(Vsop2010StructureCheck, AcceptsOnlyAWholeWellFormedFile) {
  const TSeriesCase& c = GetParam();
  const TBodyVerdict v = CheckTheoryFileBody(TFileTheory::Vsop2010, "VSOP2010p4.dat", View(c.body));
  if (*c.reason == '\0') {
    EXPECT_TRUE(v.Accepted()) << v.Reason.toStdString();
  } else {
    // The whole reason is compared here, line numbers included, unlike in TheoryBodyCheck; of the
    // translated text only its presence is checked.
    EXPECT_EQ(v.Reason.toStdString(), c.reason);
    EXPECT_FALSE(v.Text.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, Vsop2010StructureCheck, ::testing::ValuesIn(SeriesCases()),
                         [](const ::testing::TestParamInfo<TSeriesCase>& info) { return std::string(info.param.name); });

// The same bytes pass under one name and fail under another, so the planet must come from the
// name. The parameterised tests run under the prefix "Files/", which keeps these plain tests of
// the same suite name apart from them.
TEST(Vsop2010StructureCheck, TheFileNameGivesThePlanet) {
  const std::string file = GoodSeriesFile("VSOP2010", 9);
  EXPECT_TRUE(CheckTheoryFileBody(TFileTheory::Vsop2010, "VSOP2010p9.dat", View(file)).Accepted());
  EXPECT_EQ(CheckTheoryFileBody(TFileTheory::Vsop2010, "VSOP2010p1.dat", View(file)).Reason.toStdString(),
            "not a VSOP2010 file (line 1: series of planet 9 in the file of planet 1)");
}

// The published VSOP2013 files, when a folder of them is given, pass the same
// structural check (the record layout is the one of VSOP2010).
TEST(Vsop2010StructureCheck, PublishedVsop2013FilesHaveTheLayout) {
  const QByteArray folder = qgetenv("NOCTURNIA_VSOP2013_DATA");
  // An unset variable and an empty one both skip the test.
  if (folder.isEmpty()) GTEST_SKIP() << "NOCTURNIA_VSOP2013_DATA not set";
  int checked = 0;
  for (int planet = 1; planet <= 9; ++planet) {
    QFile f(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("VSOP2013p%1.dat").arg(planet)));
    // The folder may hold only some of the nine files; those that do not open are passed over and
    // not counted.
    if (!f.open(QIODevice::ReadOnly)) continue;
    // Mapping spares reading a large file into memory. The mapping belongs to f, so the view built
    // on it is valid only until f is destroyed at the end of this round.
    const uchar* data = f.map(0, f.size());
    ASSERT_NE(data, nullptr);
    const TBodyVerdict v = CheckVsopSeriesFile(TFileTheory::Vsop2013, planet, QByteArrayView(data, f.size()));
    EXPECT_TRUE(v.Accepted()) << planet << ": " << v.Reason.toStdString();
    // section() takes what follows the last slash, such as VSOP2013p3.dat, as the name to check
    // under. This runs the same file through the check by path as well.
    EXPECT_TRUE(CheckTheoryFile(TFileTheory::Vsop2013, f.fileName().section(u'/', -1), f.fileName()).Accepted());
    ++checked;
  }
  // Without this, a folder with none of the files would count as a pass although nothing was
  // checked.
  if (checked == 0) GTEST_SKIP() << "no unpacked VSOP2013 file in the folder";
}

}  // namespace
