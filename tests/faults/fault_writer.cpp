// Helper of the write-fault tests: one of the program's writers puts a
// version of its file over PATH, under a fault the test chooses.
//
//   fault_writer WRITER PATH VERSION [--fsize BYTES] [--drop-root] [--loop]
//
// WRITER: settings, list, catalogue, theory-ini, report, download, cli-qr,
//         report-pdf, whole-file, map-png, map-svg, map-pdf (the program's
//         --export-map, with its program folder "program" beside PATH's
//         folder).
// --fsize   lowers the file-size limit (SIGXFSZ ignored, so the write fails
//           with EFBIG instead of killing the process).
// --drop-root  when run as root, becomes "nobody" first, so that a folder
//           without write permission refuses the write as it would for a user.
// --loop    writes version VERSION, then the other, and so on until killed,
//           printing "b" before and "e" after each write.
// Exit status: 0 the writer reported success, 1 it reported a failure, or the
// command line's status for cli-qr (exec'd with the faults in place).
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "calculations/report_file.h"
#include "calculations/report_print.h"
#include "catalogs/catalogue_file.h"
#include "common/file_writing.h"
#include "common/list_files.h"
#include "common/settings_store.h"
#include "network/download_file.h"
#include "network/loopback_http_server.h"
#include "theory_data/theory_files.h"

namespace {

// Lines of a version, large enough (about 1 MB) that a kill often lands in
// the middle of a write.
QStringList Lines(int version, int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i)
    lines << QStringLiteral("%1|Строка %2 версии %3|%4").arg(i).arg(i * 7 + version).arg(version).arg(i * 0.001, 0, 'f', 6);
  return lines;
}

bool Write(const std::string& writer, const QString& path, int version, TLoopbackHttpServer* server) {
  if (writer == "settings") {
    TStringList list(Lines(version, 20000));
    return WriteSettingInteger(list, QStringLiteral("Coordinate"), path, version);
  }
  if (writer == "list") return SaveListFile(TStringList(Lines(version, 20000)), path);
  if (writer == "catalogue") return WriteCatalogue(TStringList(Lines(version, 20000)), path).isEmpty();
  if (writer == "theory-ini") {
    QStringList servers;
    for (int i = 0; i < 20000; ++i) servers << QStringLiteral("https://example.org/%1/v%2/").arg(i).arg(version);
    return SaveTheorySettings(MakeTheorySettings(QStringLiteral("/данные/теория"), version == 1, servers), path);
  }
  if (writer == "report") return SaveReportFile(Lines(version, 20000), path);
  if (writer == "report-pdf") return SaveReportPdf(QStringLiteral("Отчет"), Lines(version, 400), path).isEmpty();
  if (writer == "whole-file") return WriteWholeFile(path, JoinListText(Lines(version, 20000), ListFileEncoding::Utf8Bom)).isEmpty();
  if (writer == "download") {
    const QUrl url(server->Root() + QStringLiteral("/v%1").arg(version));
    return DownloadFile(url, path).Ok();
  }
  std::fprintf(stderr, "unknown writer %s\n", writer.c_str());
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string writer = argv[1];
  const QString path = QString::fromLocal8Bit(argv[2]);
  const int version = std::atoi(argv[3]);
  bool loop = false;
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fsize") == 0 && i + 1 < argc) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = std::strtoull(argv[++i], nullptr, 10);
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    } else if (std::strcmp(argv[i], "--drop-root") == 0) {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    } else if (std::strcmp(argv[i], "--loop") == 0) {
      loop = true;
    }
  }
  if (writer.rfind("map-", 0) == 0) {
    // The map of the program's stored settings, at a size of each version.
    const std::string out = path.toStdString();
    const std::string program = QFileInfo(QFileInfo(path).absolutePath() + QStringLiteral("/../program"))
                                    .absoluteFilePath().toStdString();
    const char* size = version == 0 ? "900x700" : "1000x800";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(NOCTURNIA_APP, NOCTURNIA_APP, "--program-folder", program.c_str(), "--export-map", out.c_str(), "--size",
          size, nullptr);
    return 4;
  }
  if (writer == "cli-qr") {
    // The command line's own writer, with the faults set above inherited.
    const std::string out = path.toStdString();
    const char* text = version == 0 ? "первая версия" : "вторая версия, длиннее первой";
    execl(NOCTURNIA_CLI, NOCTURNIA_CLI, "qr", "--text", text, "--scale", "40", "--out", out.c_str(), nullptr);
    return 4;
  }
  // The PDF pages need fonts, so a GUI application for every writer, on the
  // off-screen platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  TLoopbackHttpServer* server = nullptr;
  if (writer == "download") {
    server = new TLoopbackHttpServer;
    for (int v = 0; v < 2; ++v) {
      TLoopbackRoute route;
      route.Body = JoinListText(Lines(v, 20000), ListFileEncoding::Windows1251);
      server->SetRoute(QStringLiteral("/v%1").arg(v), route);
    }
  }
  int status = 0;
  for (int n = 0;; ++n) {
    const int v = (version + n) % 2;
    if (loop) {
      std::printf("b%d\n", v);
      std::fflush(stdout);
    }
    status = Write(writer, path, v, server) ? 0 : 1;
    if (!loop) break;
    std::printf("e%d\n", v);
    std::fflush(stdout);
  }
  delete server;
  return status;
}
