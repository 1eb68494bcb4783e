// The prepared table beside the VSOP87 files: the fast mode gives the same
// numbers from it as from the text, and a damaged or outdated table is
// replaced by a new one made from the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "theories/coefficient_files/table_cache.h"
#include "theories/coefficient_files/theory_test_support.h"
#include "theories/vsop87/vsop87.h"

namespace {

namespace fs = std::filesystem;

struct TPositions {
  std::vector<double> values;
  bool operator==(const TPositions&) const = default;
};

TPositions Evaluate() {
  TPositions p;
  for (char letter : {' ', 'A', 'C', 'E'}) {
    for (int body : {0, 1, 3, 5, 8}) {
      for (double jd : {2451545.0, 2305447.5, 2816787.5}) {
        double eq = 0;
        const TVector3 r = Vsop87Compute(letter, body, jd, eq);
        p.values.insert(p.values.end(), {r.x, r.y, r.z, eq});
      }
    }
  }
  return p;
}

fs::file_time_type TableTime(const std::string& folder) {
  return fs::last_write_time(fs::path(folder) / "VSOP87.nocturnia-table");
}

TEST(Vsop87Prepared, SameNumbersFromTheTableAndANewTableWhenDamagedOrOutdated) {
  theory_test::TErrorTextGuard guard;
  theory_test::TScratchDir dir;
  for (const auto& e : fs::directory_iterator(std::string(NOCTURNIA_TEST_DATA) + "/theories/vsop87"))
    fs::copy_file(e.path(), fs::path(dir.Path()) / e.path().filename());
  Vsop87Folder = dir.Path();
  const std::string table = dir.File("VSOP87.nocturnia-table");

  // Without the program's permission nothing is written beside the files.
  Vsop87LoadAll(nullptr);
  EXPECT_FALSE(fs::exists(table));
  const TPositions fromText = Evaluate();

  PreparedTablesEnabled = true;
  Vsop87LoadAll(nullptr);
  ASSERT_TRUE(fs::exists(table));
  EXPECT_EQ(Evaluate(), fromText);
  const auto written = TableTime(dir.Path());
  const std::uintmax_t size = fs::file_size(table);

  // Read from the table: the same numbers, the table untouched.
  Vsop87Clear();
  Vsop87LoadAll(nullptr);
  EXPECT_EQ(TableTime(dir.Path()), written);
  EXPECT_EQ(Evaluate(), fromText);
  EXPECT_EQ(ErrorText, "");

  // One byte changed in the middle of the coefficients: the text is read
  // again and a sound table written.
  {
    std::fstream f(table, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(size / 2));
    f.put('\x5A');
  }
  fs::last_write_time(table, written - std::chrono::hours(1));
  Vsop87Clear();
  Vsop87LoadAll(nullptr);
  EXPECT_EQ(Evaluate(), fromText);
  EXPECT_NE(TableTime(dir.Path()), written - std::chrono::hours(1));

  // A table cut short, and a source file with another time: the same.
  fs::resize_file(table, size - 9);
  Vsop87Clear();
  Vsop87LoadAll(nullptr);
  EXPECT_EQ(fs::file_size(table), size);
  EXPECT_EQ(Evaluate(), fromText);
  const auto before = TableTime(dir.Path()) - std::chrono::hours(1);
  fs::last_write_time(table, before);
  fs::last_write_time(dir.File("VSOP87C.jup"), fs::last_write_time(dir.File("VSOP87C.jup")) + std::chrono::seconds(5));
  Vsop87Clear();
  Vsop87LoadAll(nullptr);
  EXPECT_NE(TableTime(dir.Path()), before);
  EXPECT_EQ(Evaluate(), fromText);

  // A missing source: no table is used; the file is reported missing.
  fs::remove(dir.File("VSOP87E.sun"));
  Vsop87Clear();
  int missing = 0;
  static int* counter;
  counter = &missing;
  SetAskQuitOnErrorHandler([](const std::string&) {
    ++*counter;
    return false;
  });
  Vsop87LoadAll(nullptr);
  SetAskQuitOnErrorHandler(nullptr);
  EXPECT_EQ(missing, 1);

  PreparedTablesEnabled = false;
  Vsop87Clear();
  Vsop87Folder.clear();
  ErrorText.clear();
}

}  // namespace
