// nocturnia-cli: the program's computations from the command line.
//
//   nocturnia-cli SUBCOMMAND [--option value ...]
//   nocturnia-cli --help | --version
//
// Exit status: 0 success, 1 a computation reported an error, 2 bad input.
#include <QCoreApplication>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calc_command.h"
#include "cli_output.h"
#include "common/file_writing.h"
#include "common/qt_translation.h"
#include "common/settings_store.h"
#include "cli_options.h"
#include "download_command.h"
#include "events_command.h"
#include "position_command.h"
#include "qr_command.h"
#include "report_command.h"

namespace {

struct TSubcommand {
  const char* name;
  const char* summary;
  int (*run)(const std::vector<std::string>& args);
  const char* const* usage;
};

// Each subcommand is one row; the help lists them in this order.
const TSubcommand kSubcommands[] = {
    {"position", "coordinates of a body at a moment (JSON)", RunPositionCommand, &kPositionUsage},
    {"report", "a report of the Calculations window (text lines)", RunReportCommand, &kReportUsage},
    {"calc", "the educational calculators (the windows' result texts)", RunCalcCommand, &kCalcUsage},
    {"events", "rising, transits and setting on one local day (JSON)", RunEventsCommand, &kEventsUsage},
    {"download", "a theory's coefficient files from a web server", RunDownloadCommand, &kDownloadUsage},
    {"qr", "the QR code of a text (PNG or module matrix)", RunQrCommand, &kQrUsage},
};

void PrintHelp(std::ostream& os) {
  os << "usage: nocturnia-cli SUBCOMMAND [--option value ...]\n"
        "       nocturnia-cli --help | --version\n\nsubcommands:\n";
  for (const TSubcommand& c : kSubcommands) os << "  " << c.name << "  " << c.summary << "\n";
  os << "\n";
  for (const TSubcommand& c : kSubcommands) os << *c.usage << "\n";
}

// The standard output is written in full or the command fails: a full disk,
// a size limit or /dev/full behind it give exit status 1 and a message, never
// a cut result with status 0.
int FinishOutput(const std::string& name, int status) {
  std::cout.flush();
  std::fflush(stdout);
  int why = CheckedStandardOutput().Failure();
  if (why == 0 && std::ferror(stdout)) why = EIO;
  if (why == 0) return status;
  std::cerr << "nocturnia-cli" << (name.empty() ? "" : " " + name)
            << ": cannot write the standard output: " << WriteFailureReason(why).toStdString() << "\n";
  return status == 0 ? 1 : status;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A file-size limit makes a write fail with a message instead of killing
  // the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  QCoreApplication app(argc, argv);
  // Qt set the C locale from the environment; numbers are written by our own
  // text forms, never by the C library in the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  CheckedStandardOutput();
  // The program's names, so that the per-user data folder of the folder rule
  // is the program's own.
  QCoreApplication::setApplicationName(QStringLiteral("Nocturnia"));
  QCoreApplication::setOrganizationName(QStringLiteral("Nocturnia"));
  // The toolkit's texts that reach the user (network errors among them) in
  // the program's language.
  InstallQtRussianTranslation();
  // The program's per-user values are read, never written: no subcommand
  // changes a setting of the program.
  SetUserSettingsReadOnly(true);
  if (argc < 2) {
    PrintHelp(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "help" || name == "--help" || name == "-h") {
    PrintHelp(std::cout);
    return FinishOutput(std::string(), 0);
  }
  if (name == "--version") {
    std::cout << "nocturnia-cli " NOCTURNIA_VERSION "\n";
    return FinishOutput(std::string(), 0);
  }
  if (name.size() > 1 && name[0] == '-') {
    std::cerr << "nocturnia-cli: unknown option '" << name << "'; \"nocturnia-cli --help\" lists the subcommands\n";
    return 2;
  }
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const TSubcommand& c : kSubcommands) {
    if (name != c.name) continue;
    int status = 2;
    try {
      status = c.run(args);
    } catch (const TUsageError& e) {
      std::cerr << "nocturnia-cli " << c.name << ": " << e.what() << "\n";
    }
    return FinishOutput(c.name, status);
  }
  std::cerr << "nocturnia-cli: unknown subcommand '" << name << "'; \"nocturnia-cli --help\" lists the subcommands\n";
  return 2;
}
