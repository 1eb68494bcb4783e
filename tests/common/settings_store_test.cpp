/*
 * Checks the "key=value" settings kept as lines of a list, together with the file name and program
 * folder helpers. The settings tests go from case folding and field splitting through key lookup
 * to typed reads and writes, each building on the lookup rule that the first matching line counts.
 * The folder tests build small directory trees and ask which folder would be used. One test
 * changes the process-wide default locale and has to put it back for the tests after it.
 */
#include "common/settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "common/program_files.h"

TEST(SettingsStore, CodePageCaseFolding) {
  // Full Unicode folding would turn Ǆ into ǆ, and ÿ into Ÿ below; folding here stops at the
  // letters of the code page.
  EXPECT_EQ(FoldCaseLower(QStringLiteral("GeoSch ЁЛКА Ǆ")), QStringLiteral("geosch ёлка Ǆ"));
  EXPECT_EQ(FoldCaseUpper(QStringLiteral("geosch ёлка μ")), QStringLiteral("GEOSCH ЁЛКА μ"));
  // Characters the code page lacks are left alone, and '?' stays '?'.
  EXPECT_EQ(FoldCaseUpper(QStringLiteral("?ÿ")), QStringLiteral("?ÿ"));
}

TEST(SettingsStore, FieldOf) {
  // Fields count from 1, and 0 is taken as 1. An empty field between two bars and a field past the
  // end both compare equal to an empty string, so a caller cannot tell them apart by that.
  const QString four = QStringLiteral("a|b||d");
  EXPECT_EQ(FieldOf(four, 1), QStringLiteral("a"));
  EXPECT_EQ(FieldOf(four, 0), QStringLiteral("a"));
  EXPECT_EQ(FieldOf(four, 3), QString());
  EXPECT_EQ(FieldOf(four, 4), QStringLiteral("d"));
  EXPECT_EQ(FieldOf(QStringLiteral("x|y"), 5), QString());
  EXPECT_EQ(FieldOf(QString(), 1), QString());
}

TEST(SettingsStore, KeyLookupFoldsCaseAndNeedsTheEqualsSignAtOnce) {
  const QStringList list{QStringLiteral("[Программа: Nocturnia]"), QStringLiteral("GEOSCH=0,5"),
                         QStringLiteral("UTC =3"), QStringLiteral("geosch=9")};
  EXPECT_EQ(FindSettingLine(list, QStringLiteral("GeoSch"), 99), 1);
  EXPECT_EQ(ReadSettingString(list, QStringLiteral("GeoSch"), QStringLiteral("d")), QStringLiteral("0,5"));
  // Not found is reported as an index just past the lines searched, not as -1: the list has 4
  // lines, so a limit of 99 gives 4 and a limit of 2 gives 2. Callers have to compare the result
  // with that end before using it as an index.
  EXPECT_EQ(FindSettingLine(list, QStringLiteral("UTC"), 99), 4);
  EXPECT_EQ(FindSettingLine(list, QStringLiteral("UTC"), 2), 2);
  EXPECT_EQ(ReadSettingString(list, QStringLiteral("UTC"), QStringLiteral("d")), QStringLiteral("d"));
  // An empty value is a value, not the default.
  EXPECT_EQ(ReadSettingString(QStringList{QStringLiteral("Equinox=")}, QStringLiteral("Equinox"), QStringLiteral("Now")),
            QString());
}

TEST(SettingsStore, TypedReads) {
  // "0x" has a prefix but no digits and "abc" is no number, so both fall back to the default
  // passed in. For a bool, 7 counts as true, and a stored 0 overrides a default of true.
  const QStringList list{QStringLiteral("Hex=0xFF"), QStringLiteral("Bad=abc"), QStringLiteral("Neg=-12"),
                         QStringLiteral("B=7"), QStringLiteral("Zero=0"), QStringLiteral("X=0x")};
  EXPECT_EQ(ReadSettingInteger(list, QStringLiteral("Hex"), 1), 255);
  EXPECT_EQ(ReadSettingInteger(list, QStringLiteral("Bad"), 42), 42);
  EXPECT_EQ(ReadSettingInteger(list, QStringLiteral("Neg"), 1), -12);
  EXPECT_EQ(ReadSettingInteger(list, QStringLiteral("X"), 5), 5);
  EXPECT_EQ(ReadSettingInteger(list, QStringLiteral("Missing"), 17), 17);
  EXPECT_TRUE(ReadSettingBool(list, QStringLiteral("B"), false));
  EXPECT_FALSE(ReadSettingBool(list, QStringLiteral("Zero"), true));
  EXPECT_TRUE(ReadSettingBool(list, QStringLiteral("Missing"), true));
}

TEST(SettingsStore, FloatsReadEitherSeparatorAndWriteTheLocaleOne) {
  // Copies the current default locale. The checks in the loop are EXPECTs, which do not leave the
  // test, so a failed one still reaches the line that restores it.
  const QLocale saved;
  for (const auto& [language, separator] :
       {std::pair{QLocale::Russian, QStringLiteral("0,5")}, std::pair{QLocale::English, QStringLiteral("0.5")}}) {
    QLocale::setDefault(QLocale(language));
    const QStringList list{QStringLiteral("A=0,25"), QStringLiteral("B=0.75")};
    // Both separators are read under both languages, so a settings file written under one locale
    // stays readable under the other; only the written form follows the locale.
    EXPECT_DOUBLE_EQ(ReadSettingFloat(list, QStringLiteral("A"), 0), 0.25);
    EXPECT_DOUBLE_EQ(ReadSettingFloat(list, QStringLiteral("B"), 0), 0.75);
    EXPECT_DOUBLE_EQ(ReadSettingFloat(list, QStringLiteral("C"), 1.5), 1.5);
    TStringList out;
    WriteSettingFloat(out, QStringLiteral("GeoSch"), QString(), 0.5);
    EXPECT_EQ(out.first(), QStringLiteral("GeoSch=") + separator);
  }
  QLocale::setDefault(saved);
}

TEST(SettingsStore, WritesAppendThenReplaceInPlaceAndTouchOnlyTheFirstDuplicate) {
  // The two spellings of Zoom are one key to the lookup. Coordinate is in neither line, so its
  // first write appends a fourth line and its second replaces that line without growing the list.
  TStringList list{QStringLiteral("[h]"), QStringLiteral("Zoom=1"), QStringLiteral("zoom=2")};
  WriteSettingInteger(list, QStringLiteral("Coordinate"), QString(), 2);
  EXPECT_EQ(list.last(), QStringLiteral("Coordinate=2"));
  WriteSettingInteger(list, QStringLiteral("Coordinate"), QString(), 0);
  EXPECT_EQ(list.size(), 4);
  EXPECT_EQ(list.last(), QStringLiteral("Coordinate=0"));
  // The line is rewritten with the caller's spelling of the key, and true is stored as 1. The
  // later duplicate keeps its old value, which does no harm to reads since they stop at the first
  // match.
  WriteSettingBool(list, QStringLiteral("ZOOM"), QString(), true);
  EXPECT_EQ(list[1], QStringLiteral("ZOOM=1"));
  EXPECT_EQ(list[2], QStringLiteral("zoom=2"));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Программа.ini"));
  // Given a path, a single write stores the whole list, including the lines changed by the earlier
  // calls.
  WriteSettingString(list, QStringLiteral("Equinox"), path, QStringLiteral("Now"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("[h]\r\nZOOM=1\r\nzoom=2\r\nCoordinate=0\r\nEquinox=Now\r\n"));
}

TEST(SettingsStore, FileNames) {
  struct Case {
    const char16_t* path;
    const char16_t* folder;
    const char16_t* name;
    const char16_t* extension;
  };
  // Both slash styles separate folders. Only the last dot of the last part starts the extension,
  // so "dir.d/file" has none and "archive.tar.gz" has just "gz".
  const Case cases[] = {
      {u"C:\\Program\\Nocturnia.exe", u"C:\\Program", u"Nocturnia", u"exe"},
      {u"/usr/bin/nocturnia", u"/usr/bin", u"nocturnia", u""},
      {u"dir.d/file", u"dir.d", u"file", u""},
      {u"archive.tar.gz", u"", u"archive.tar", u"gz"},
      {u"name.", u"", u"name", u""},
  };
  for (const Case& c : cases) {
    const TFileNameParts p = SplitFileName(QString::fromUtf16(c.path));
    EXPECT_EQ(p.folder, QString::fromUtf16(c.folder)) << QString::fromUtf16(c.path).toStdString();
    EXPECT_EQ(p.name, QString::fromUtf16(c.name));
    EXPECT_EQ(p.extension, QString::fromUtf16(c.extension));
  }
  EXPECT_EQ(FileNameOf(QStringLiteral("/a/b/Nocturnia.exe"), true), QStringLiteral("Nocturnia.exe"));
  EXPECT_EQ(FileNameOf(QStringLiteral("/a/b/Nocturnia.exe"), false), QStringLiteral("Nocturnia"));
  // Trailing dots are dropped even when the extension is asked for.
  EXPECT_EQ(FileNameOf(QStringLiteral("/a/b/name..."), true), QStringLiteral("name"));
}

TEST(ProgramFolder, ChoiceOrder) {
  QTemporaryDir writable;
  const QString user = QStringLiteral("/home/u/.local/share/nocturnia");
  // The first usable argument wins, in the order given, and a closing slash is removed. The third
  // is passed over when it cannot serve, as with the missing folder under /proc, and the last is
  // the fallback.
  EXPECT_EQ(ChooseProgramFolder(QStringLiteral("/cmd/"), QStringLiteral("/env"), writable.path(), user),
            QStringLiteral("/cmd"));
  EXPECT_EQ(ChooseProgramFolder(QString(), QStringLiteral("/env"), writable.path(), user), QStringLiteral("/env"));
  EXPECT_EQ(ChooseProgramFolder(QString(), QString(), writable.path(), user), writable.path());
  EXPECT_EQ(ChooseProgramFolder(QString(), QString(), QStringLiteral("/proc/no-such-dir"), user), user);
}

// An installed program's bin/ is never its program folder: the catalogues
// are in ../share/nocturnia and the user's copies go to the per-user folder.
TEST(ProgramFolder, InstalledLayoutIsTheOneWithTheDataInShareOnly) {
  struct Case {
    const char* what;
    bool catalogueBesideExecutable;
    bool shareFolder;
    bool catalogueInShare;
    bool installed;
  };
  // Both conditions are needed: data in the share folder and none beside the executable. The third
  // row has data in both places and therefore counts as portable.
  const Case cases[] = {
      {"installed prefix", false, true, true, true},
      {"build tree or portable folder", true, false, false, false},
      {"portable folder that also has a share folder", true, true, true, false},
      {"empty share folder", false, true, false, false},
      {"bare folder", false, false, false, false},
  };
  for (const Case& c : cases) {
    // A new tree for each row keeps the files of one case from deciding the next.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    const QString bin = prefix.path() + QStringLiteral("/bin");
    const QString share = prefix.path() + QStringLiteral("/share/nocturnia");
    // Opening a file does not create its folder, so a row with the catalogue in share must also
    // set shareFolder.
    if (c.shareFolder) QDir().mkpath(share);
    auto touch = [](const QString& path) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    };
    // The two places are marked by different catalogue files, DeltaT.dat beside the executable and
    // the star list in share.
    if (c.catalogueBesideExecutable) touch(bin + QStringLiteral("/DeltaT.dat"));
    if (c.catalogueInShare) touch(share + QStringLiteral("/Звезды.txt"));
    EXPECT_EQ(IsInstalledLayout(bin), c.installed) << c.what;
    // The data folder is derived from the bin path alone, so it is expected even in rows where it
    // was not created. Comparing as QDir leaves the spelling of the path open.
    EXPECT_EQ(QDir(InstalledDataFolder(bin)), QDir(share)) << c.what;
  }
  EXPECT_FALSE(IsInstalledLayout(QString()));
  // Skipping the executable's folder leaves the per-user folder.
  EXPECT_EQ(ChooseProgramFolder(QString(), QString(), QString(), QStringLiteral("/home/u/data")),
            QStringLiteral("/home/u/data"));
}
