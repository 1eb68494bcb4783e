/*
 * Feeds small settings files, written byte for byte into a scratch folder, to the settings reader
 * and compares the flag, folder and memory mode it returns. The table of cases covers line ends,
 * encodings and empty lines. Two plain tests then fix what a missing file gives and how a folder
 * from the settings is joined to the program's folder.
 */
#include "theories/coefficient_files/theory_settings.h"

#include <gtest/gtest.h>

#include "theories/coefficient_files/theory_test_support.h"

namespace {

using theory_test::TScratchDir;

// `name` becomes the suffix of the test's name, so it must be unique and hold only letters, digits
// or underscores.
struct TSettingsCase {
  const char* name;
  std::string bytes;
  bool found;
  std::string folder;
  bool inMemory;
};

class TheorySettingsTest : public ::testing::TestWithParam<TSettingsCase> {};

TEST_P(TheorySettingsTest, ReadsFolderAndMemoryMode) {
  const TSettingsCase& c = GetParam();
  TScratchDir dir;
  dir.Write("VSOP87.ini", c.bytes);
  const TTheorySettings s = ReadTheorySettings(TheorySettingsPath(dir.Path(), "VSOP87"));
  EXPECT_EQ(s.Found, c.found);
  EXPECT_EQ(s.Folder, c.folder);
  EXPECT_EQ(s.InMemory, c.inMemory);
}

// Only the first character of the second line decides the mode, so "10" gives true, while "0" and
// an empty line give false. The UTF-16 case passes its length, 12 (2 bytes of mark, 8 of "a/" with
// CR LF, 2 of "1"), because the constructor would otherwise stop at the first zero byte. Its
// literal is split so that neither the "a" nor the "1" is absorbed by the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TheorySettingsTest,
    ::testing::Values(
        TSettingsCase{"FastCrLf", "VSOP87\r\n1\r\nhttp://a/b\r\n", true, "VSOP87", true},
        TSettingsCase{"SlowEmptyLine", "D:\\Data\\VSOP87\r\n\r\nhttp://a\r\n", true, "D:\\Data\\VSOP87", false},
        TSettingsCase{"OnlyFirstCharacterCounts", "x\n10\n", true, "x", true},
        TSettingsCase{"ZeroIsSlow", "x\n0\n", true, "x", false},
        TSettingsCase{"EmptyFile", "", true, "", false},
        TSettingsCase{"EmptyFolderLine", "\r\n1\r\n", true, "", true},
        // "Теории" in Windows-1251.
        TSettingsCase{"Cp1251", "\xD2\xE5\xEE\xF0\xE8\xE8\r\n1\r\n", true, "Теории", true},
        TSettingsCase{"Utf8Bom", "\xEF\xBB\xBFТеории\r\n1\r\n", true, "Теории", true},
        TSettingsCase{"Utf16LeBom", std::string("\xFF\xFE" "a\0/\0\r\0\n\0" "1\0", 12), true, "a/", true}),
    [](const ::testing::TestParamInfo<TSettingsCase>& info) { return info.param.name; });

// An empty file counts as found, so `Found` is what tells it from a missing one.
TEST(TheorySettings, MissingFileIsNotFoundWithEmptyFolder) {
  TScratchDir dir;
  const TTheorySettings s = ReadTheorySettings(dir.File("ELP82B.ini"));
  EXPECT_FALSE(s.Found);
  EXPECT_EQ(s.Folder, "");
  EXPECT_FALSE(s.InMemory);
}

// A trailing slash is not doubled, a drive letter marks a path as absolute just as a leading slash
// does, and an empty folder stays empty instead of becoming the program's folder.
TEST(TheorySettings, RelativeFoldersLieInTheProgramFolder) {
  EXPECT_EQ(ResolveTheoryFolder("/opt/nocturnia", "VSOP87"), "/opt/nocturnia/VSOP87");
  EXPECT_EQ(ResolveTheoryFolder("/opt/nocturnia/", "VSOP87"), "/opt/nocturnia/VSOP87");
  EXPECT_EQ(ResolveTheoryFolder("/opt/nocturnia", "/data/VSOP87"), "/data/VSOP87");
  EXPECT_EQ(ResolveTheoryFolder("/opt/nocturnia", "D:\\VSOP87"), "D:\\VSOP87");
  EXPECT_EQ(ResolveTheoryFolder("/opt/nocturnia", ""), "");
  EXPECT_EQ(TheorySettingsPath("/opt/nocturnia", "ELP82B"), "/opt/nocturnia/ELP82B.ini");
}

}  // namespace
