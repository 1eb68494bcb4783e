#include "download_command.h"

#include <QDir>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>

#include "cli_options.h"
#include "theory_data/theory_files.h"

const char* const kDownloadUsage =
    "nocturnia-cli download --theory vsop87|vsop2010|vsop2013|elp82b --server URL\n"
    "    --folder DIR [--missing-only] [--timeout SECONDS] [--deadline SECONDS]\n"
    "  Fetches the theory's files from URL + \"/\" + file name into DIR, one after\n"
    "    the other; a file is replaced only when it arrived whole and is the\n"
    "    published file (its size and SHA-256 as recorded in the program; a\n"
    "    VSOP2010 file, not recorded, must be a well-formed series file).  A body\n"
    "    larger than the file may be stops the transfer at once.  With\n"
    "    --missing-only only the files not in DIR are fetched.  On the program's\n"
    "    own data server (the per-user \"UpdateServer\") the ELP82B files are\n"
    "    asked for with \".dat\".  --timeout: seconds without data before a file\n"
    "    is given up (default 30); --deadline: seconds one file may take in all\n"
    "    (default 1800).\n"
    "  Prints \"OK name\" or \"FAIL name: reason\" per file; exit status 0 when\n"
    "    every file arrived, 1 when any failed.  The file being fetched and, on a\n"
    "    terminal, the bytes received go to standard error; Ctrl+C stops the\n"
    "    transfer (the file being fetched is not kept) with exit status 130.\n";

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) { g_interrupted = 1; }

}  // namespace

int RunDownloadCommand(const std::vector<std::string>& given) {
  // "--missing-only" is a switch without a value.
  std::vector<std::string> args = given;
  const auto missingAt = std::find(args.begin(), args.end(), "--missing-only");
  const bool missingOnly = missingAt != args.end();
  if (missingOnly) args.erase(missingAt);
  const TCliOptions options(args, {"theory", "server", "folder", "timeout", "deadline"});

  const std::string theoryName = options.Required("theory");
  const std::optional<TFileTheory> theory = FileTheoryFromName(QString::fromStdString(theoryName));
  if (!theory) throw TUsageError("unknown theory '" + theoryName + "' (vsop87, vsop2010, vsop2013 or elp82b)");
  const QString server = QString::fromStdString(options.Required("server"));
  const QUrl serverUrl(TrimServerText(server));
  const QString scheme = serverUrl.scheme().toLower();
  if (!serverUrl.isValid() || serverUrl.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
    throw TUsageError("--server must be an http or https URL");
  const QString folder = QString::fromStdString(options.Required("folder"));
  if (folder.isEmpty()) throw TUsageError("--folder must not be empty");
  const double timeout = options.Number("timeout", 30.0);
  if (!(timeout > 0.0) || timeout > 86400.0) throw TUsageError("--timeout must be between 0 and 86400 seconds");
  const double deadline = options.Number("deadline", 1800.0);
  if (!(deadline > 0.0) || deadline > 86400.0) throw TUsageError("--deadline must be between 0 and 86400 seconds");

  TTheoryDownload d;
  d.Theory = *theory;
  d.Server = server;
  d.Folder = QDir(folder).absolutePath();
  d.MissingOnly = missingOnly;
  d.Options.StallTimeoutMs = std::max(1, static_cast<int>(timeout * 1000.0));
  d.Options.DeadlineMs = std::max(1, static_cast<int>(deadline * 1000.0));
  // Ctrl+C ends the transfer through the download's own cancel, so that the
  // partial file is removed and the previous one stays as it was.
  g_interrupted = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  struct sigaction previous {};
  sigaction(SIGINT, &action, &previous);
  d.Options.Cancelled = [] { return g_interrupted != 0; };
  const bool terminal = isatty(STDERR_FILENO) != 0;
  qint64 shown = -1;
  d.FileStarted = [&](int index, int count, const QString& name) {
    shown = -1;
    std::cerr << "[" << index + 1 << "/" << count << "] " << name.toStdString() << "\n";
  };
  if (terminal) {
    d.Options.Progress = [&](qint64 received, qint64 total) {
      // A line rewritten in place, at most once per 256 KiB.
      if (shown >= 0 && received - shown < 262144 && received != total) return;
      shown = received;
      std::cerr << "\r  " << received / 1024 << " KiB";
      if (total > 0) std::cerr << " of " << total / 1024 << " KiB (" << received * 100 / total << "%)";
      std::cerr << "\033[K" << std::flush;
    };
  }
  bool allArrived = true;
  d.FileDone = [&](int, int, const TTheoryFileOutcome& o) {
    if (terminal && shown >= 0) std::cerr << "\n";
    if (o.Result.Ok()) {
      std::cout << "OK " << o.Name.toStdString() << "\n";
    } else {
      allArrived = false;
      std::cout << "FAIL " << o.Name.toStdString() << ": " << DownloadFailureReason(o.Result).toStdString() << "\n";
    }
    std::cout.flush();
  };
  DownloadTheoryFiles(d);
  sigaction(SIGINT, &previous, nullptr);
  if (g_interrupted != 0) {
    std::cerr << "nocturnia-cli download: interrupted\n";
    return 130;
  }
  return allArrived ? 0 : 1;
}
