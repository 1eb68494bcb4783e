#include "download_command.h"

#include <QDir>

#include <algorithm>
#include <iostream>

#include "cli_options.h"
#include "theory_files/theory_files.h"

const char* const kDownloadUsage =
    "nocturnia-cli download --theory vsop87|vsop2010|vsop2013|elp82b --server URL\n"
    "    --folder DIR [--missing-only] [--timeout SECONDS]\n"
    "  Fetches the theory's files from URL + \"/\" + file name into DIR, one after\n"
    "    the other; a file is replaced only when it arrived whole.  With\n"
    "    --missing-only only the files not in DIR are fetched.  On the program's\n"
    "    own data server (the per-user \"UpdateServer\") the ELP82B files are\n"
    "    asked for with \".dat\".  --timeout: seconds without data before a file\n"
    "    is given up (default 30).\n"
    "  Prints \"OK name\" or \"FAIL name: reason\" per file; exit status 0 when\n"
    "    every file arrived, 1 when any failed.\n";

int RunDownloadCommand(const std::vector<std::string>& given) {
  // "--missing-only" is a switch without a value.
  std::vector<std::string> args = given;
  const auto missingAt = std::find(args.begin(), args.end(), "--missing-only");
  const bool missingOnly = missingAt != args.end();
  if (missingOnly) args.erase(missingAt);
  const TCliOptions options(args, {"theory", "server", "folder", "timeout"});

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

  TTheoryDownload d;
  d.Theory = *theory;
  d.Server = server;
  d.Folder = QDir(folder).absolutePath();
  d.MissingOnly = missingOnly;
  d.Options.StallTimeoutMs = static_cast<int>(timeout * 1000.0);
  bool allArrived = true;
  d.FileDone = [&](int, int, const TTheoryFileOutcome& o) {
    if (o.Result.Ok()) {
      std::cout << "OK " << o.Name.toStdString() << "\n";
    } else {
      allArrived = false;
      std::cout << "FAIL " << o.Name.toStdString() << ": " << DownloadFailureReason(o.Result).toStdString() << "\n";
    }
    std::cout.flush();
  };
  DownloadTheoryFiles(d);
  return allArrived ? 0 : 1;
}
