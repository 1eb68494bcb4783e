// The command line's standard output written in full or the command fails:
// every subcommand with its output sent to /dev/full, into a file under the
// file-size limit, and into a file on a full disk exits with status 1 and
// says why on stderr, instead of leaving a cut result with status 0.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct TCommand {
  const char* Name;
  QStringList Arguments;
  int StatusWhenWritten;  // the command's own status with a working output
};

// Each subcommand with an output of its own.
const TCommand kCommands[] = {
    {"help", {QStringLiteral("help")}, 0},
    {"position", {QStringLiteral("position"), QStringLiteral("--body"), QStringLiteral("mars"), QStringLiteral("--jd"),
                  QStringLiteral("2451545")}, 0},
    {"report",
     {QStringLiteral("report"), QStringLiteral("rise-set"), QStringLiteral("--object"), QStringLiteral("Солнце"),
      QStringLiteral("--lat"), QStringLiteral("55"), QStringLiteral("--lon"), QStringLiteral("37"),
      QStringLiteral("--utc"), QStringLiteral("3"), QStringLiteral("--start"), QStringLiteral("01.01.2026"),
      QStringLiteral("--end"), QStringLiteral("01.12.2026")}, 0},
    {"calc", {QStringLiteral("calc"), QStringLiteral("julian"), QStringLiteral("--jd"), QStringLiteral("2451545")}, 0},
    {"events",
     {QStringLiteral("events"), QStringLiteral("--body"), QStringLiteral("sun"), QStringLiteral("--date"),
      QStringLiteral("01.01.2026"), QStringLiteral("--lat"), QStringLiteral("55"), QStringLiteral("--lon"),
      QStringLiteral("37"), QStringLiteral("--utc"), QStringLiteral("3")}, 0},
    // Nothing listens on port 1: every file fails, and says so on stdout.
    {"download",
     {QStringLiteral("download"), QStringLiteral("--theory"), QStringLiteral("elp82b"), QStringLiteral("--server"),
      QStringLiteral("http://127.0.0.1:1/"), QStringLiteral("--folder"), QStringLiteral("theory")}, 1},
    {"qr", {QStringLiteral("qr"), QStringLiteral("--text"), QStringLiteral("Nocturnia"), QStringLiteral("--matrix")}, 0},
};

enum class TOutput { DevFull, SizeLimit, FullDisk };

struct TRun {
  int Status = -1;
  QByteArray Error;
};

class CliOutput : public ::testing::TestWithParam<std::tuple<int, TOutput>> {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  void TearDown() override {
    if (mounted) umount(QFile::encodeName(dir.filePath(QStringLiteral("disk"))).constData());
  }
  const TCommand& command() const { return kCommands[std::get<0>(GetParam())]; }

  // Runs the command with its output into `out`, the size limit set when
  // limit > 0 (SIGXFSZ ignored, so that the write fails instead of killing).
  TRun Run(const QString& out, rlim_t limit) {
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.setStandardOutputFile(out, QIODevice::Truncate);
    p.setChildProcessModifier([limit] {
      if (limit == 0) return;
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit l{};
      getrlimit(RLIMIT_FSIZE, &l);
      l.rlim_cur = limit;
      setrlimit(RLIMIT_FSIZE, &l);
    });
    QStringList args = command().Arguments;
    if (std::string(command().Name) == "position" || std::string(command().Name) == "report" ||
        std::string(command().Name) == "events")
      args << QStringLiteral("--program-folder") << dir.filePath(QStringLiteral("program"));
    p.start(QStringLiteral(NOCTURNIA_CLI), args);
    TRun r;
    if (!p.waitForFinished(120000)) return r;
    r.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.Error = p.readAllStandardError();
    return r;
  }

  QTemporaryDir dir;
  bool mounted = false;
};

TEST_P(CliOutput, AnOutputNotWrittenInFullIsAFailureWithItsReason) {
  // The whole output once, to know its size.
  const QString whole = dir.filePath(QStringLiteral("whole.txt"));
  const TRun written = Run(whole, 0);
  ASSERT_EQ(written.Status, command().StatusWhenWritten) << written.Error.constData();
  const qint64 size = QFileInfo(whole).size();
  ASSERT_GT(size, 10);

  TRun r;
  const char* reason = "Нет места на диске";
  switch (std::get<1>(GetParam())) {
    case TOutput::DevFull:
      r = Run(QStringLiteral("/dev/full"), 0);
      break;
    case TOutput::SizeLimit:
      r = Run(dir.filePath(QStringLiteral("cut.txt")), static_cast<rlim_t>(size / 2));
      reason = "Превышен допустимый размер файла";
      break;
    case TOutput::FullDisk: {
      const QString disk = dir.filePath(QStringLiteral("disk"));
      ASSERT_TRUE(QDir().mkpath(disk));
      if (mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=4096") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root): " << std::strerror(errno);
      mounted = true;
      // A disk of one page that is already full.
      QFile filler(disk + QStringLiteral("/filler"));
      ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
      filler.write(QByteArray(4096, 'x'));
      filler.close();
      r = Run(disk + QStringLiteral("/out.txt"), 0);
      break;
    }
  }
  EXPECT_EQ(r.Status, 1) << r.Error.constData();
  EXPECT_TRUE(r.Error.contains("cannot write the standard output")) << r.Error.constData();
  EXPECT_TRUE(r.Error.contains(reason)) << r.Error.constData();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, TOutput>>& info) {
  static const char* const kOutputs[] = {"_DevFull", "_SizeLimit", "_FullDisk"};
  return std::string(kCommands[std::get<0>(info.param)].Name) + kOutputs[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(SubcommandsTimesOutputs, CliOutput,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kCommands))),
                                            ::testing::Values(TOutput::DevFull, TOutput::SizeLimit,
                                                              TOutput::FullDisk)),
                         CaseName);

}  // namespace
