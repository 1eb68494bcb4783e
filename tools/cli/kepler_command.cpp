#include "kepler_command.h"

#include <QStringList>

#include <iostream>

#include "calculators/kepler_first_law.h"
#include "calculators/kepler_second_law.h"
#include "calculators/kepler_third_law.h"
#include "cli_options.h"


namespace {

template <typename Input, std::size_t N>
void ReadGiven(const TCliOptions& opt, const std::string (&names)[N], Input& in) {
  for (std::size_t i = 0; i < N; ++i) {
    in.Ticked[i] = opt.Has(names[i]);
    in.Value[i] = opt.Number(names[i], 0.0);
  }
}

int Print(const TKeplerSolution& s) {
  if (s.InputFault) throw TUsageError(s.Messages.join(QStringLiteral(" ")).toStdString());
  for (const QString& line : SolutionText(s)) std::cout << line.toStdString() << "\n";
  return s.Unsupported ? 1 : 0;
}

}  // namespace

int RunKeplerCommand(const std::vector<std::string>& args) {
  if (args.empty()) throw TUsageError("which calculator? kepler1, kepler2 or kepler3");
  const std::string which = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (which == "kepler1") {
    static const std::string names[] = {"a", "c", "e", "Q", "q"};
    const TCliOptions opt(rest, std::vector<std::string>(std::begin(names), std::end(names)));
    TFirstLawInput in;
    ReadGiven(opt, names, in);
    return Print(SolveFirstLaw(in));
  }
  if (which == "kepler2") {
    static const std::string names[] = {"M", "E", "e", "theta", "a", "r", "x", "y"};
    const TCliOptions opt(rest, std::vector<std::string>(std::begin(names), std::end(names)));
    TSecondLawInput in;
    ReadGiven(opt, names, in);
    return Print(SolveSecondLaw(in));
  }
  if (which == "kepler3") {
    static const std::string names[] = {"M1", "m1", "M2", "m2", "T1", "T2", "a1", "a2"};
    std::vector<std::string> known(std::begin(names), std::end(names));
    known.insert(known.end(), {"same-sun", "same-planet", "earth"});
    const TCliOptions opt(rest, known);
    TThirdLawInput in;
    ReadGiven(opt, names, in);
    in.SameAsSun = opt.Flag("same-sun", false);
    in.SameAsPlanet = opt.Flag("same-planet", false);
    in.Earth = opt.Flag("earth", false);
    if (in.SameAsSun && in.SameAsPlanet) throw TUsageError("--same-sun and --same-planet exclude each other");
    return Print(SolveThirdLaw(in));
  }
  throw TUsageError("unknown calculator '" + which + "' (kepler1, kepler2 or kepler3)");
}
