// Options of a nocturnia-cli subcommand: "--name value" or "--name=value"
// pairs, read strictly, with the messages the user sees for bad input.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A usage error: its text goes to stderr and the program exits with 2.
struct TUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TCliOptions {
 public:
  // args: the words after the subcommand; known: the accepted names
  // without "--"; a name ending in "*" may be given several times (read it
  // with All, without the "*").  Throws TUsageError for an unknown or
  // repeated name, a word that is not an option, or a name without its value.
  TCliOptions(const std::vector<std::string>& args, const std::vector<std::string>& known);

  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  std::optional<std::string> Text(const std::string& name) const;
  // Every value of a repeatable option, in the order given.
  std::vector<std::string> All(const std::string& name) const;
  // The value as a required text.
  std::string Required(const std::string& name) const;
  // A finite decimal number ("." or "," as the separator); the default when
  // the option is absent.
  double Number(const std::string& name, double fallback) const;
  double RequiredNumber(const std::string& name) const;
  // "0" or "1".
  bool Flag(const std::string& name, bool fallback) const;

 private:
  std::map<std::string, std::string> values_;
  std::map<std::string, std::vector<std::string>> repeated_;
};

// Strict reader of a decimal number: the whole text must be one finite
// number.  Returns nullopt otherwise.
std::optional<double> ParseNumber(const std::string& text);
