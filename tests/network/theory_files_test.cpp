// The theories' file lists, settings files and folder rules, and the
// download of a theory's files from a loopback server.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/list_files.h"
#include "theory_data/theory_files.h"
#include "tests/network/loopback_http_server.h"
#include "tests/network/theory_test_bodies.h"
#include "file_bytes.h"

namespace {

// What the server holds for a file name: the published file for VSOP87 and
// ELP82B (kept in tests/data), a well-formed VSOP2010 file, and for VSOP2013,
// whose 300 MB are not kept, a text that is refused.
QByteArray BodyOf(const QString& name) {
  if (name.startsWith(u"VSOP2013")) return "coefficients of " + name.toLatin1() + '\n';
  return theory_test::PublishedBody(name);
}


// Serves every file of the theory under `folder` of the server.
void Serve(TLoopbackHttpServer& server, TFileTheory theory, const QString& folder, const QString& suffix = QString()) {
  for (const QString& name : TheoryFileNames(theory)) server.SetFile(folder + u'/' + name + suffix, BodyOf(name));
}

TEST(TheoryFiles, ListsHoldTheFilesInDownloadOrder) {
  const QStringList v87 = TheoryFileNames(TFileTheory::Vsop87);
  ASSERT_EQ(v87.size(), 50);
  EXPECT_EQ(v87.mid(0, 8), (QStringList{"VSOP87.emb", "VSOP87.jup", "VSOP87.mar", "VSOP87.mer", "VSOP87.nep",
                                         "VSOP87.sat", "VSOP87.ura", "VSOP87.ven"}));
  EXPECT_EQ(v87.mid(8, 9), (QStringList{"VSOP87A.ear", "VSOP87A.emb", "VSOP87A.jup", "VSOP87A.mar", "VSOP87A.mer",
                                         "VSOP87A.nep", "VSOP87A.sat", "VSOP87A.ura", "VSOP87A.ven"}));
  EXPECT_EQ(v87[17], "VSOP87B.ear");
  EXPECT_EQ(v87[24], "VSOP87B.ven");
  EXPECT_EQ(v87[41], "VSOP87E.ear");
  EXPECT_EQ(v87.mid(46), (QStringList{"VSOP87E.sat", "VSOP87E.sun", "VSOP87E.ura", "VSOP87E.ven"}));
  QStringList unique = v87;
  EXPECT_EQ(unique.removeDuplicates(), 0);

  EXPECT_EQ(TheoryFileNames(TFileTheory::Vsop2010),
            (QStringList{"VSOP2010p1.dat", "VSOP2010p2.dat", "VSOP2010p3.dat", "VSOP2010p4.dat", "VSOP2010p5.dat",
                         "VSOP2010p6.dat", "VSOP2010p7.dat", "VSOP2010p8.dat", "VSOP2010p9.dat"}));
  EXPECT_EQ(TheoryFileNames(TFileTheory::Vsop2013).last(), "VSOP2013p9.dat");
  const QStringList elp = TheoryFileNames(TFileTheory::Elp82b);
  ASSERT_EQ(elp.size(), 36);
  EXPECT_EQ(elp.first(), "ELP1");
  EXPECT_EQ(elp.last(), "ELP36");

  for (TFileTheory t : kFileTheories) EXPECT_EQ(FileTheoryFromName(FileTheoryName(t).toLower()), t);
  EXPECT_FALSE(FileTheoryFromName("VSOP88").has_value());
}

TEST(TheoryFiles, DefaultSettingsNameBothServers) {
  EXPECT_EQ(TheoryDefaultSettings(TFileTheory::Vsop87, "http://own.example/my_program/nocturnia/", "https://arch.example"),
            (QStringList{"", "1", "http://own.example/my_program/nocturnia/VSOP87",
                         "https://arch.example/pub/ephem/planets/vsop87"}));
  EXPECT_EQ(TheoryDefaultSettings(TFileTheory::Vsop2013, "http://own.example/my_program/nocturnia", "https://arch.example")
                .mid(1),
            (QStringList{"0", "http://own.example/my_program/nocturnia/VSOP2013",
                         "https://arch.example/pub/ephem/planets/vsop2013"}));
  EXPECT_EQ(TheoryDefaultSettings(TFileTheory::Elp82b, "http://own.example/my_program/nocturnia", "https://arch.example")
                .last(),
            "https://arch.example/pub/ephem/moon/elp82b");
  EXPECT_TRUE(PublisherArchive().startsWith("https://"));
}

TEST(TheoryFiles, ShortSettingsFilesKeepFolderAndModeAndGetTheDefaultServers) {
  QTemporaryDir dir;
  const QStringList defaults = {"", "1", "http://own/VSOP87", "https://arch/vsop87"};
  const QString file = dir.filePath("VSOP87.ini");
  struct {
    QStringList written;  // empty list: no file
    bool noFile;
    QStringList expected;
    bool completed;
  } const kCases[] = {
      {{}, true, defaults, true},
      {{}, false, defaults, true},
      {{"D:\\Data\\VSOP87"}, false, {"D:\\Data\\VSOP87", "", "http://own/VSOP87", "https://arch/vsop87"}, true},
      {{"data", "1"}, false, {"data", "1", "http://own/VSOP87", "https://arch/vsop87"}, true},
      {{"data", "", "http://mine/v"}, false, {"data", "", "http://mine/v"}, false},
  };
  for (const auto& c : kCases) {
    QFile::remove(file);
    if (!c.noFile) {
      ASSERT_TRUE(SaveListFile(c.written, file));
    }
    bool completed = false;
    const TStringList list = LoadTheorySettings(TFileTheory::Vsop87, file, defaults, &completed);
    EXPECT_EQ(QStringList(list), c.expected) << c.written.join('|').toStdString();
    EXPECT_EQ(completed, c.completed);
  }
  // Written back atomically, and read the same way.
  const TStringList made = MakeTheorySettings("VSOP87", true, {"http://a", "https://b"});
  ASSERT_TRUE(SaveTheorySettings(made, file));
  const TStringList again = LoadTheorySettings(TFileTheory::Vsop87, file, defaults);
  EXPECT_EQ(TheorySettingsFolder(again), "VSOP87");
  EXPECT_TRUE(TheorySettingsFast(again));
  EXPECT_EQ(TheorySettingsServers(again), (QStringList{"http://a", "https://b"}));
  EXPECT_FALSE(TheorySettingsFast(MakeTheorySettings("x", false, {})));
  EXPECT_EQ(TheorySettingsServers(QStringList{"f", "1", "", "  ", "http://c"}), QStringList{"http://c"});
}

TEST(TheoryFiles, FolderRules) {
  EXPECT_EQ(ResolveTheoryFolder(QString("/opt/prog"), QString("VSOP87")), "/opt/prog/VSOP87");
  EXPECT_EQ(ResolveTheoryFolder(QString("/opt/prog/"), QString("data/ELP82B")), "/opt/prog/data/ELP82B");
  EXPECT_EQ(ResolveTheoryFolder(QString("/opt/prog"), QString("/srv/VSOP87")), "/srv/VSOP87");
  EXPECT_EQ(ResolveTheoryFolder(QString("/opt/prog"), QString("D:\\VSOP87")), "D:\\VSOP87");
  EXPECT_EQ(ResolveTheoryFolder(QString("/opt/prog"), QString()), "");

  EXPECT_EQ(BrowsedTheoryFolder("/opt/prog/data", "VSOP87", "/opt/prog"), "data/VSOP87");
  EXPECT_EQ(BrowsedTheoryFolder("/opt/prog", "VSOP87", "/opt/prog/"), "VSOP87");
  // A folder whose name only begins like the program folder is not inside it.
  EXPECT_EQ(BrowsedTheoryFolder("/opt/program2", "VSOP87", "/opt/prog"), "/opt/program2/VSOP87");
  EXPECT_EQ(BrowsedTheoryFolder("/srv/", "ELP82B", "/opt/prog"), "/srv/ELP82B");
}

TEST(TheoryFiles, UrlRules) {
  EXPECT_EQ(TrimServerText("http://s/VSOP87/"), "http://s/VSOP87");
  EXPECT_EQ(TrimServerText("http://s/VSOP87"), "http://s/VSOP87");
  EXPECT_TRUE(IsOwnDataServer("http://Own.Example/x/ELP82B", "https://own.example/my_program/nocturnia"));
  EXPECT_FALSE(IsOwnDataServer("https://ftp.elsewhere/pub", "https://own.example/my_program/nocturnia"));
  EXPECT_FALSE(IsOwnDataServer("", "https://own.example"));
  EXPECT_EQ(TheoryFileUrl(TFileTheory::Elp82b, "http://s/ELP82B/", "ELP7", true), QUrl("http://s/ELP82B/ELP7.dat"));
  EXPECT_EQ(TheoryFileUrl(TFileTheory::Elp82b, "http://s/ELP82B", "ELP7", false), QUrl("http://s/ELP82B/ELP7"));
  EXPECT_EQ(TheoryFileUrl(TFileTheory::Vsop87, "http://s/V/", "VSOP87.ear", true), QUrl("http://s/V/VSOP87.ear"));
}

// Every theory: one request per file, in list order, each file arriving
// under its own name; a trailing "/" of the server gives no doubled "/".
TEST(TheoryFiles, DownloadsEveryFileOfEachTheoryInOrder) {
  TLoopbackHttpServer server;
  for (TFileTheory t : kFileTheories) {
    const QString name = FileTheoryName(t);
    SCOPED_TRACE(name.toStdString());
    Serve(server, t, "/pub/" + name);
    server.ClearRequests();
    QTemporaryDir dir;
    TTheoryDownload d;
    d.Theory = t;
    d.Server = server.Root() + "/pub/" + name + "/";
    d.Folder = dir.filePath(name);
    d.OwnServerFolder = "https://own.example/my_program/nocturnia";
    int started = 0;
    d.FileStarted = [&](int index, int count, const QString&) {
      EXPECT_EQ(index, started++);
      EXPECT_EQ(count, TheoryFileNames(t).size());
    };
    const QList<TTheoryFileOutcome> outcomes = DownloadTheoryFiles(d);
    const QStringList files = TheoryFileNames(t);
    ASSERT_EQ(outcomes.size(), files.size());
    QStringList expected;
    for (const QString& f : files) expected << "/pub/" + name + "/" + f;
    EXPECT_EQ(server.Requests(), expected);
    if (t == TFileTheory::Vsop2013) {
      // Not the published files: each is refused and none is written.
      for (const TTheoryFileOutcome& o : outcomes) {
        EXPECT_EQ(o.Result.Status, TDownloadStatus::Refused) << o.Name.toStdString();
        EXPECT_EQ(DownloadFailureReason(o.Result), "not a VSOP2013 file") << o.Name.toStdString();
      }
      EXPECT_EQ(MissingTheoryFiles(files, d.Folder).size(), files.size());
      EXPECT_TRUE(QDir(d.Folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
      continue;
    }
    for (const TTheoryFileOutcome& o : outcomes) {
      EXPECT_TRUE(o.Result.Ok()) << o.Name.toStdString() << ": " << DownloadFailureReason(o.Result).toStdString();
      EXPECT_EQ(ReadAll(QDir(d.Folder).filePath(o.Name)), BodyOf(o.Name));
    }
    EXPECT_TRUE(MissingTheoryFiles(files, d.Folder).isEmpty());
    EXPECT_EQ(QDir(d.Folder).entryList(QDir::Files | QDir::Hidden).size(), files.size());
  }
}

TEST(TheoryFiles, MissingOnlyFetchesTheMissingFilesAndKeepsTheOthers) {
  TLoopbackHttpServer server;
  Serve(server, TFileTheory::Vsop2010, "/v");
  QTemporaryDir dir;
  const QStringList files = TheoryFileNames(TFileTheory::Vsop2010);
  for (int i : {0, 3, 8}) WriteAll(dir.filePath(files[i]), "kept");
  EXPECT_EQ(MissingTheoryFiles(files, dir.path()).size(), 6);
  TTheoryDownload d;
  d.Theory = TFileTheory::Vsop2010;
  d.Server = server.Root() + "/v";
  d.Folder = dir.path();
  d.MissingOnly = true;
  const QList<TTheoryFileOutcome> outcomes = DownloadTheoryFiles(d);
  EXPECT_EQ(outcomes.size(), 6);
  QStringList expected;
  for (int i : {1, 2, 4, 5, 6, 7}) expected << "/v/" + files[i];
  EXPECT_EQ(server.Requests(), expected);
  for (int i : {0, 3, 8}) EXPECT_EQ(ReadAll(dir.filePath(files[i])), QByteArray("kept"));
  EXPECT_TRUE(MissingTheoryFiles(files, dir.path()).isEmpty());
}

// A server typed without "http://" names no file that can be fetched: the
// first file says so and the others are not tried, so the user hears it once.
TEST(TheoryFiles, AnAddressWithoutSchemeStopsAtTheFirstFile) {
  QTemporaryDir dir;
  for (const char* server : {"127.0.0.1/v", "www.example.org/vsop87", "ftp://127.0.0.1/v"}) {
    SCOPED_TRACE(server);
    TTheoryDownload d;
    d.Theory = TFileTheory::Vsop87;
    d.Server = QString::fromLatin1(server);
    d.Folder = dir.path();
    int started = 0;
    d.FileStarted = [&started](int, int, const QString&) { ++started; };
    const QList<TTheoryFileOutcome> outcomes = DownloadTheoryFiles(d);
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].Result.Status, TDownloadStatus::BadUrl);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(MissingTheoryFiles(TheoryFileNames(TFileTheory::Vsop87), dir.path()).size() ==
                TheoryFileNames(TFileTheory::Vsop87).size());
  }
}

// The own data server keeps the ELP82B files with ".dat"; the files keep
// their bare names.  Other servers are asked for the bare names.
TEST(TheoryFiles, OwnServerGivesElpFilesTheDatExtension) {
  TLoopbackHttpServer server;
  Serve(server, TFileTheory::Elp82b, "/my_program/nocturnia/ELP82B", ".dat");
  QTemporaryDir dir;
  TTheoryDownload d;
  d.Theory = TFileTheory::Elp82b;
  d.Server = server.Root() + "/my_program/nocturnia/ELP82B";
  d.Folder = dir.path();
  d.OwnServerFolder = server.Root() + "/my_program/nocturnia";
  const QList<TTheoryFileOutcome> own = DownloadTheoryFiles(d);
  ASSERT_EQ(own.size(), 36);
  for (const TTheoryFileOutcome& o : own) EXPECT_TRUE(o.Result.Ok()) << o.Name.toStdString();
  EXPECT_EQ(server.Requests().first(), "/my_program/nocturnia/ELP82B/ELP1.dat");
  EXPECT_EQ(server.Requests().last(), "/my_program/nocturnia/ELP82B/ELP36.dat");
  EXPECT_EQ(ReadAll(dir.filePath("ELP1")), BodyOf("ELP1"));
  EXPECT_FALSE(QFile::exists(dir.filePath("ELP1.dat")));

  server.ClearRequests();
  d.OwnServerFolder = "https://own.example/my_program/nocturnia";
  const QList<TTheoryFileOutcome> other = DownloadTheoryFiles(d);
  EXPECT_EQ(server.Requests().first(), "/my_program/nocturnia/ELP82B/ELP1");
  // That server has no bare names: every file fails with 404, and the
  // files fetched before are still there, byte for byte.
  for (const TTheoryFileOutcome& o : other) EXPECT_EQ(o.Result.HttpStatus, 404) << o.Name.toStdString();
  EXPECT_EQ(ReadAll(dir.filePath("ELP36")), BodyOf("ELP36"));
}

// Every hostile answer for every file of ELP82B: each file refused with its
// reason, the old files byte for byte as they were, no temporary file left.
class TheoryFilesHostile : public ::testing::TestWithParam<theory_test::THostileAnswer> {};

TEST_P(TheoryFilesHostile, KeepsTheOldFilesAndTellsWhy) {
  const theory_test::THostileAnswer& answer = GetParam();
  TLoopbackHttpServer server;
  const QStringList files = TheoryFileNames(TFileTheory::Elp82b);
  for (const QString& f : files) server.SetRoute("/e/" + f, answer.Route(BodyOf(f)));
  QTemporaryDir dir;
  for (const QString& f : files) WriteAll(dir.filePath(f), "the old " + f.toLatin1());
  TTheoryDownload d;
  d.Theory = TFileTheory::Elp82b;
  d.Server = server.Root() + "/e";
  d.Folder = dir.path();
  d.Options.StallTimeoutMs = 10000;
  d.Options.DeadlineMs = answer.DeadlineMs;
  const QList<TTheoryFileOutcome> outcomes = DownloadTheoryFiles(d);
  ASSERT_EQ(outcomes.size(), files.size());
  const QString reason = theory_test::Expected(answer.Reason, "ELP82B", true);
  const QString text = theory_test::Expected(answer.Text, "ELP82B", false);
  for (const TTheoryFileOutcome& o : outcomes) {
    EXPECT_FALSE(o.Result.Ok()) << o.Name.toStdString();
    EXPECT_TRUE(DownloadFailureReason(o.Result).startsWith(reason))
        << o.Name.toStdString() << ": " << DownloadFailureReason(o.Result).toStdString();
    EXPECT_TRUE(DownloadFailureText(o.Result).startsWith(text))
        << o.Name.toStdString() << ": " << DownloadFailureText(o.Result).toStdString();
  }
  for (const QString& f : files) EXPECT_EQ(ReadAll(dir.filePath(f)), "the old " + f.toLatin1()) << f.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), files.size());
}

INSTANTIATE_TEST_SUITE_P(Answers, TheoryFilesHostile, ::testing::ValuesIn(theory_test::HostileAnswers()),
                         [](const ::testing::TestParamInfo<theory_test::THostileAnswer>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
