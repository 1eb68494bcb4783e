#include "cli_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::optional<double> ParseNumber(const std::string& text) {
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', '.');
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  if (begin != end && *begin == '+') ++begin;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  if (t.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

TCliOptions::TCliOptions(const std::vector<std::string>& args, const std::vector<std::string>& known) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word.rfind("--", 0) != 0 || word.size() == 2)
      throw TUsageError("unexpected argument '" + word + "' (options are written --name value)");
    std::string name = word.substr(2), value;
    const size_t eq = name.find('=');
    bool hasValue = false;
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      hasValue = true;
    }
    const bool repeatable = std::find(known.begin(), known.end(), name + "*") != known.end();
    if (!repeatable && std::find(known.begin(), known.end(), name) == known.end())
      throw TUsageError("unknown option --" + name);
    if (!hasValue) {
      if (i + 1 >= args.size()) throw TUsageError("option --" + name + " needs a value");
      value = args[++i];
    }
    if (repeatable) {
      repeated_[name].push_back(value);
      continue;
    }
    if (values_.count(name) != 0) throw TUsageError("option --" + name + " is given twice");
    values_[name] = value;
  }
}

std::optional<std::string> TCliOptions::Text(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> TCliOptions::All(const std::string& name) const {
  const auto it = repeated_.find(name);
  return it == repeated_.end() ? std::vector<std::string>() : it->second;
}

std::string TCliOptions::Required(const std::string& name) const {
  const auto v = Text(name);
  if (!v) throw TUsageError("missing option --" + name);
  return *v;
}

double TCliOptions::Number(const std::string& name, double fallback) const {
  const auto v = Text(name);
  if (!v) return fallback;
  const auto n = ParseNumber(*v);
  if (!n) throw TUsageError("option --" + name + ": '" + *v + "' is not a number");
  return *n;
}

double TCliOptions::RequiredNumber(const std::string& name) const {
  Required(name);
  return Number(name, 0.0);
}

bool TCliOptions::Flag(const std::string& name, bool fallback) const {
  const auto v = Text(name);
  if (!v) return fallback;
  if (*v == "0") return false;
  if (*v == "1") return true;
  throw TUsageError("option --" + name + ": '" + *v + "' must be 0 or 1");
}
