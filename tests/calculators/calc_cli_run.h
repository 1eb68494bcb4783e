// nocturnia-cli from the calculator tests: its exit status, standard output
// and standard error as texts, under a chosen locale.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

#include "run_command.h"

struct TCalcRun {
  int status = -1;
  QString out, err;
};

// The program with the given arguments (already quoted for the shell) under
// LC_ALL=`locale`, its standard error kept in a temporary file.
inline TCalcRun RunCalcCli(const char* locale, const std::string& args) {
  const QTemporaryDir dir;
  const TCommandRun r = RunCommandLine(std::string("LC_ALL=") + locale + " \"" + NOCTURNIA_CLI + "\" " + args,
                                       dir.filePath(QStringLiteral("stderr.txt")).toStdString());
  return TCalcRun{r.status, QString::fromStdString(r.out), QString::fromStdString(r.err)};
}
