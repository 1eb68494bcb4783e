// The prepared tables beside the coefficient files: the checksum does not
// depend on how the content is cut into pieces, a count larger than the copy
// still holds is refused, and a copy written into a full disk or past the
// file-size limit fails, leaves the old copy byte for byte and no temporary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <vector>

#include "theories/coefficient_files/table_cache.h"
#include "theory_test_support.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return in ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) : "<missing>";
}

std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A copy with one vector of n doubles of value v.
bool WriteCopy(const std::string& path, const std::vector<std::string>& sources, std::size_t n, double v) {
  TTableCacheWriter w;
  if (!w.Open(path, "test table 1", sources)) return false;
  w.PutVector(std::vector<double>(n, v));
  return w.Commit();
}

class PreparedTable : public ::testing::Test {
 protected:
  void SetUp() override {
    PreparedTablesEnabled = true;
    sources = {dir.Write("source.dat", "the coefficients")};
    copy = dir.File("table.nocturnia-table");
  }
  void TearDown() override {
    if (mounted) umount(mountPoint.c_str());
    PreparedTablesEnabled = false;
  }
  theory_test::TScratchDir dir;
  std::vector<std::string> sources;
  std::string copy, mountPoint;
  bool mounted = false;
};

TEST(TableChecksum, DoesNotDependOnThePieces) {
  std::mt19937 random(7);
  std::string content(10007, '\0');
  for (char& c : content) c = static_cast<char>(random());
  const std::uint64_t whole = TableChecksum(content.data(), content.size());
  for (int trial = 0; trial < 50; ++trial) {
    TTableChecksum c;
    std::size_t at = 0;
    while (at < content.size()) {
      const std::size_t piece = std::min<std::size_t>(random() % 23, content.size() - at);
      c.Add(content.data() + at, piece);
      at += piece;
    }
    EXPECT_EQ(c.Value(), whole) << trial;
  }
  EXPECT_NE(TableChecksum(content.data(), content.size() - 1), whole);
}

TEST_F(PreparedTable, ACountBeyondTheCopyIsRefusedBeforeAnyMemoryIsTaken) {
  ASSERT_TRUE(WriteCopy(copy, sources, 10, 1.5));
  TTableCacheReader r;
  ASSERT_TRUE(r.Open(copy, "test table 1", sources));
  std::vector<double> v;
  // The copy holds 10 doubles: allowing a billion must not make room for them.
  EXPECT_TRUE(r.GetVector(v, 1'000'000'000));
  EXPECT_EQ(v, std::vector<double>(10, 1.5));
  EXPECT_TRUE(r.Finish());

  // The same copy with its count raised to 2^40.
  std::string bytes = Bytes(copy);
  const std::size_t countAt = bytes.size() - 8 - 10 * sizeof(double) - 8;
  const std::uint64_t huge = std::uint64_t{1} << 40;
  std::memcpy(bytes.data() + countAt, &huge, 8);
  std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
  TTableCacheReader damaged;
  ASSERT_TRUE(damaged.Open(copy, "test table 1", sources));
  EXPECT_FALSE(damaged.GetVector(v, std::uint64_t{1} << 50));
  EXPECT_FALSE(damaged.Finish());
}

TEST_F(PreparedTable, ACopyPastTheSizeLimitFailsAndKeepsTheOldOne) {
  ASSERT_TRUE(WriteCopy(copy, sources, 1000, 1.0));
  const std::string old = Bytes(copy);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit lower = saved;
  lower.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
  const bool written = WriteCopy(copy, sources, 100000, 2.0);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(Bytes(copy), old);
  EXPECT_EQ(Files(dir.Path()), (std::vector<std::string>{"source.dat", "table.nocturnia-table"}));
}

TEST_F(PreparedTable, ACopyIntoAFullDiskFailsAndKeepsTheOldOne) {
  mountPoint = dir.File("disk");
  std::filesystem::create_directory(mountPoint);
  if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=65536") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here (needs root): " << std::strerror(errno);
  mounted = true;
  sources = {theory_test::TScratchDir::WriteIn(mountPoint, "source.dat", "the coefficients")};
  copy = mountPoint + "/table.nocturnia-table";
  ASSERT_TRUE(WriteCopy(copy, sources, 1000, 1.0));
  const std::string old = Bytes(copy);
  EXPECT_FALSE(WriteCopy(copy, sources, 100000, 2.0));
  EXPECT_EQ(Bytes(copy), old);
  EXPECT_EQ(Files(mountPoint), (std::vector<std::string>{"source.dat", "table.nocturnia-table"}));
}

}  // namespace
