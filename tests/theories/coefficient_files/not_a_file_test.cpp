// A folder or a FIFO where a coefficient file should be: every loader refuses
// it at once with "Не является файлом:" and the path (before, a folder gave
// an uncaught std::bad_alloc and a FIFO blocked the loading for ever).
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "theories/elp82b/elp82b.h"
#include "theories/coefficient_files/text_buffer.h"
#include "theories/vsop2013/vsop2013.h"
#include "theories/vsop87/vsop87.h"
#include "theory_test_support.h"

namespace {

enum class TKind { Folder, Fifo };

// FileName must be the file the loader reaches first, since the expected message names that path.
// Load is a plain function pointer, so the lambdas in the table cannot capture.
struct TLoaderCase {
  const char* Name;
  const char* FileName;  // the first file the loader opens
  void (*Load)(const std::string& folder);
};

const TLoaderCase kLoaders[] = {
    {"Vsop87Fast", "VSOP87.mer",
     [](const std::string& folder) {
       Vsop87Folder = folder;
       Vsop87LoadAll(nullptr);
       Vsop87Clear();
     }},
    {"Vsop87FileMode", "VSOP87A.mar",
     [](const std::string& folder) {
       Vsop87Folder = folder;
       // The file-mode cases clear before computing, so that no coefficients loaded earlier can
       // answer without touching the file. The fast cases clear afterwards instead.
       Vsop87Clear();
       double equinox = 0;
       (void)Vsop87Compute('A', 4, 2451545.0, equinox);
     }},
    {"Vsop2013Fast", "VSOP2013p1.dat",
     [](const std::string& folder) {
       Vsop2013Folder = folder;
       Vsop2013LoadAll(nullptr);
       Vsop2013Clear();
     }},
    {"Vsop2010FileMode", "VSOP2010p4.dat",
     [](const std::string& folder) {
       Vsop2010Folder = folder;
       Vsop2010Clear();
       double equinox = 0;
       (void)Vsop2010Compute(4, 2451545.0, equinox);
     }},
    {"Elp82bFast", "ELP1",
     [](const std::string& folder) {
       Elp82bFolder = folder;
       Elp82bLoadAll(nullptr);
       Elp82bClear();
     }},
};

class NotAFile : public ::testing::TestWithParam<std::tuple<int, TKind>> {};

// Opening a FIFO for reading normally blocks until a writer appears, and there is none here, so a
// loader that opened it before checking its kind would hang.
TEST_P(NotAFile, TheLoaderRefusesItByNameWithoutWaiting) {
  const theory_test::TErrorTextGuard guard;
  const theory_test::TScratchDir dir;
  const TLoaderCase& c = kLoaders[std::get<0>(GetParam())];
  const std::string path = dir.File(c.FileName);
  if (std::get<1>(GetParam()) == TKind::Folder)
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  else
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  c.Load(dir.Path() + "/");
  // Cuts the text at the first blank line, leaving the heading and the path; the single line break
  // between them stays.
  EXPECT_EQ(ErrorText.substr(0, ErrorText.find("\r\n\r\n")), "Не является файлом:\r\n" + path);
  // The folders are globals; emptied whichever loader ran, so that later tests do not look in this
  // scratch folder.
  Vsop87Folder.clear();
  Vsop2010Folder.clear();
  Vsop2013Folder.clear();
  Elp82bFolder.clear();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, TKind>>& info) {
  return std::string(kLoaders[std::get<0>(info.param)].Name) +
         (std::get<1>(info.param) == TKind::Folder ? "_Folder" : "_Fifo");
}

// Five loaders times two kinds make ten cases, named like Elp82bFast_Fifo. Range excludes its end,
// so a new row in the table is taken up by itself.
INSTANTIATE_TEST_SUITE_P(LoadersTimesKinds, NotAFile,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kLoaders))),
                                            ::testing::Values(TKind::Folder, TKind::Fifo)),
                         CaseName);

TEST(UnreadFileText, TellsMissingFromNotAFile) {
  const theory_test::TScratchDir dir;
  EXPECT_EQ(UnreadFileText(dir.File("none")), "Отсутствует файл:\r\n" + dir.File("none"));
  EXPECT_EQ(UnreadFileText(dir.Path()), "Не является файлом:\r\n" + dir.Path());
  // Filled beforehand to show that a failed read empties the string rather than leaving old
  // content.
  std::string contents = "x";
  EXPECT_FALSE(ReadWholeFile(dir.Path(), contents));
  EXPECT_TRUE(contents.empty());
}

}  // namespace
