// nocturnia-cli's own command line: --version and --help answer on standard
// output with status 0; unknown options, unknown subcommands and stray words
// are refused with a message on standard error and status 2.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <ostream>
#include <string>

namespace {

struct TCliLineCase {
  const char* name;
  QStringList arguments;
  int status;
  const char* outContains;  // nullptr: standard output stays empty
  const char* errContains;  // nullptr: standard error stays empty
};

std::ostream& operator<<(std::ostream& os, const TCliLineCase& c) { return os << c.name; }

const TCliLineCase kCliLineCases[] = {
    {"Version", {QStringLiteral("--version")}, 0, "nocturnia-cli " NOCTURNIA_VERSION_TEXT "\n", nullptr},
    {"LongHelp", {QStringLiteral("--help")}, 0, "subcommands:\n  position", nullptr},
    {"ShortHelp", {QStringLiteral("-h")}, 0, "nocturnia-cli --help | --version", nullptr},
    {"HelpWord", {QStringLiteral("help")}, 0, "usage: nocturnia-cli", nullptr},
    {"NoArguments", {}, 2, nullptr, "usage: nocturnia-cli"},
    {"UnknownOption", {QStringLiteral("--frobnicate")}, 2, nullptr, "unknown option '--frobnicate'"},
    {"ShortV", {QStringLiteral("-v")}, 2, nullptr, "unknown option '-v'"},
    {"UnknownSubcommand", {QStringLiteral("positon")}, 2, nullptr, "unknown subcommand 'positon'"},
    {"StrayWordAfterASubcommand",
     {QStringLiteral("calc"), QStringLiteral("julian"), QStringLiteral("--date"), QStringLiteral("04.10.1957"),
      QStringLiteral("now")},
     2, nullptr, "unexpected argument 'now'"},
};

class CliCommandLine : public ::testing::TestWithParam<TCliLineCase> {};

TEST_P(CliCommandLine, GivesItsStatusAndMessage) {
  const TCliLineCase& c = GetParam();
  QProcess cli;
  cli.start(QString::fromUtf8(NOCTURNIA_CLI), c.arguments);
  ASSERT_TRUE(cli.waitForFinished(30000));
  ASSERT_EQ(cli.exitStatus(), QProcess::NormalExit);
  const QString out = QString::fromUtf8(cli.readAllStandardOutput());
  const QString err = QString::fromUtf8(cli.readAllStandardError());
  EXPECT_EQ(cli.exitCode(), c.status) << err.toStdString();
  if (c.outContains) EXPECT_TRUE(out.contains(QString::fromUtf8(c.outContains))) << out.toStdString();
  else EXPECT_TRUE(out.isEmpty()) << out.toStdString();
  if (c.errContains) EXPECT_TRUE(err.contains(QString::fromUtf8(c.errContains))) << err.toStdString();
  else EXPECT_TRUE(err.isEmpty()) << err.toStdString();
  // A refusal is one short message, not the whole usage.
  if (c.status == 2 && !c.arguments.isEmpty()) {
    EXPECT_LE(err.count(u'\n'), 2) << err.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliCommandLine, ::testing::ValuesIn(kCliLineCases),
                         [](const ::testing::TestParamInfo<TCliLineCase>& info) { return std::string(info.param.name); });

}  // namespace
