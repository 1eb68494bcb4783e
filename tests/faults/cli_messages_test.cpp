// The command line's messages fit a terminal: a theory's error without the
// window's question "Вы хотите выйти из программы?", a folder or a FIFO in
// place of a coefficient file or a catalogue named as such (never a hang,
// never an abort), and a damaged catalogue told once, by name, without its
// raw bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <string>
#include <sys/stat.h>

namespace {

// Status holds the exit code after a normal exit, -2 after a crash, and stays -1 when the process
// did not finish in time, so neither failure can pass for an expected 0 or 1.
struct TRun {
  int Status = -1;
  QByteArray Out, Error;
};

// Runs the program to its end with `folder` as working directory and collects both streams. A run
// that fails to start or exceeds 60 seconds is recorded as a test failure and returns the default
// TRun, with empty output.
TRun RunCli(const QStringList& args, const QString& folder) {
  QProcess p;
  p.setWorkingDirectory(folder);
  p.start(QStringLiteral(NOCTURNIA_CLI), args);
  TRun r;
  if (!p.waitForFinished(60000)) {
    p.kill();
    // Waits for the killed process to be gone before QProcess is destroyed.
    p.waitForFinished();
    ADD_FAILURE() << "nocturnia-cli " << args.join(u' ').toStdString() << " did not end";
    return r;
  }
  // exitCode() means something only after a normal exit.
  r.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  r.Out = p.readAllStandardOutput();
  r.Error = p.readAllStandardError();
  return r;
}

// True when the bytes decode as UTF-8 and hold no control characters except newline and tab; a
// carriage return or an escape also gives false.
bool IsCleanUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  // The decoding happens in this conversion to QString, so hasError() has to be asked after it.
  const QString text = decoder(bytes);
  if (decoder.hasError()) return false;
  for (QChar c : text)
    if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t') return false;
  return true;
}

// Opening a FIFO for reading blocks while nobody writes to it, which is why RunCli needs its time
// limit.
enum class TKind { Folder, Fifo };

// Puts a folder or a FIFO at `path`. Whatever file is there goes first, since mkdir and mkfifo
// both fail on an existing name. A failed ASSERT here leaves only this helper, not the calling
// test.
void PutNotAFile(const QString& path, TKind kind) {
  QFile::remove(path);
  if (kind == TKind::Folder)
    ASSERT_TRUE(QDir().mkdir(path));
  else
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
}

class NotAFile : public ::testing::TestWithParam<TKind> {};

TEST_P(NotAFile, InPlaceOfACoefficientFileItIsNamedAndTheCommandFails) {
  QTemporaryDir dir;
  const QString theory = dir.filePath(QStringLiteral("elp82b"));
  ASSERT_TRUE(QDir().mkpath(theory));
  // All 36 files are copied, so that ELP7, replaced below, is the only thing wrong with the
  // theory.
  for (int f = 1; f <= 36; ++f)
    ASSERT_TRUE(QFile::copy(QStringLiteral(NOCTURNIA_TEST_DATA "/theories/elp82b/ELP%1").arg(f),
                            theory + QStringLiteral("/ELP%1").arg(f)));
  PutNotAFile(theory + QStringLiteral("/ELP7"), GetParam());
  // Both settings of --fast must give the same refusal.
  for (const char* fast : {"1", "0"}) {
    const TRun r = RunCli({QStringLiteral("position"), QStringLiteral("--body"), QStringLiteral("moon"),
                           QStringLiteral("--jd"), QStringLiteral("2451545"), QStringLiteral("--moon-theory"),
                           QStringLiteral("elp82b"), QStringLiteral("--theory-folder"),
                           QStringLiteral("elp82b=") + theory, QStringLiteral("--fast"), QString::fromLatin1(fast),
                           QStringLiteral("--program-folder"), dir.filePath(QStringLiteral("program"))},
                          dir.path());
    EXPECT_EQ(r.Status, 1) << "--fast " << fast << ": " << r.Error.constData();
    EXPECT_TRUE(r.Error.contains("Не является файлом:")) << r.Error.constData();
    EXPECT_TRUE(r.Error.contains("ELP7")) << r.Error.constData();
    EXPECT_FALSE(r.Error.contains("Вы хотите выйти из программы?")) << r.Error.constData();
    EXPECT_TRUE(r.Out.isEmpty()) << "no position from a half-loaded theory: " << r.Out.constData();
  }
}

TEST_P(NotAFile, InPlaceOfACatalogueItIsNamedAndTheCommandGoesOn) {
  QTemporaryDir dir;
  const QString program = dir.filePath(QStringLiteral("program"));
  ASSERT_TRUE(QDir().mkpath(program));
  PutNotAFile(program + QStringLiteral("/DeltaT.dat"), GetParam());
  const TRun r = RunCli({QStringLiteral("position"), QStringLiteral("--body"), QStringLiteral("mars"),
                         QStringLiteral("--jd"), QStringLiteral("2451545"), QStringLiteral("--program-folder"), program},
                        dir.path());
  // Unlike a broken theory, which ends with status 1, a missing ΔT table has a fallback, so the
  // command succeeds and only warns.
  EXPECT_EQ(r.Status, 0) << r.Error.constData();
  EXPECT_TRUE(r.Error.contains("Не является файлом: ")) << r.Error.constData();
  EXPECT_TRUE(r.Error.contains("DeltaT.dat: ΔT is taken as 0 s")) << r.Error.constData();
  EXPECT_FALSE(r.Error.contains("no \"DeltaT.dat\"")) << "a folder is not a missing file: " << r.Error.constData();
}

// Runs each TEST_P above once per kind; the lambda supplies the last part of the test name, as in
// Kinds/NotAFile.<test>/Fifo.
INSTANTIATE_TEST_SUITE_P(Kinds, NotAFile, ::testing::Values(TKind::Folder, TKind::Fifo),
                         [](const ::testing::TestParamInfo<TKind>& info) {
                           return std::string(info.param == TKind::Folder ? "Folder" : "Fifo");
                         });

TEST(CliMessages, ADamagedCatalogueIsToldOnceByNameWithoutItsRawBytes) {
  QTemporaryDir dir;
  const QString program = dir.filePath(QStringLiteral("program"));
  ASSERT_TRUE(QDir().mkpath(program));
  QFile stars(program + QStringLiteral("/Звезды.txt"));
  ASSERT_TRUE(stars.open(QIODevice::WriteOnly));
  QByteArray junk;
  // A repeatable byte pattern: i = 0 gives 13, i = 1 gives 7932 & 0xFF = 252. As 7919 is odd,
  // every 256 steps run through all byte values, including control characters and bytes that UTF-8
  // never uses.
  for (int i = 0; i < 20000; ++i) junk += static_cast<char>((i * 7919 + 13) & 0xFF);
  stars.write(junk);
  // Flushes the buffered bytes to disk before the other process reads them.
  stars.close();
  const TRun r = RunCli({QStringLiteral("report"), QStringLiteral("rise-set"), QStringLiteral("--object"),
                         QStringLiteral("Солнце"), QStringLiteral("--lat"), QStringLiteral("55"),
                         QStringLiteral("--lon"), QStringLiteral("37"), QStringLiteral("--utc"), QStringLiteral("3"),
                         QStringLiteral("--start"), QStringLiteral("01.01.2026"), QStringLiteral("--program-folder"),
                         program},
                        dir.path());
  EXPECT_EQ(r.Status, 0) << r.Error.constData();
  EXPECT_EQ(r.Error.count("Звезды.txt"), 1) << r.Error.constData();
  EXPECT_EQ(r.Error.count("поврежден"), 1) << r.Error.constData();
  // Shown in hex on failure, because the text may then be unprintable.
  EXPECT_TRUE(IsCleanUtf8(r.Error)) << r.Error.toHex().constData();
}

}  // namespace
