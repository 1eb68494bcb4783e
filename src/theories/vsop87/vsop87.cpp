#include "theories/vsop87/vsop87.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "theories/coefficient_files/table_cache.h"
#include "theories/coefficient_files/text_buffer.h"
#include "theories/vsop87/vsop87_series.h"

std::string Vsop87Folder;
bool Vsop87InMemory = false;

namespace {

constexpr int kVersions = 6;  // 0 = elements, 1..5 = A..E
constexpr int kBodyCodes = 10;  // as written in the files: 0 Sun .. 8 Neptune, 9 EMB

// The fast-mode table: the terms of every file loaded, by version and body.
TVsop87Series g_table[kVersions][kBodyCodes];

const char* const kBodyParts[9] = {"sun", "mer", "ven", "ear", "mar", "jup", "sat", "ura", "nep"};

char UpperLetter(char letter) {
  return (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool IsVersionLetter(char letter) { return letter >= 'A' && letter <= 'E'; }

int VersionCode(char letter) { return IsVersionLetter(letter) ? letter - 'A' + 1 : 0; }

double EquinoxOf(char letter, double jd) { return (letter == 'C' || letter == 'D') ? jd : 2451545.0; }

bool ValidCoordinate(int coordinate, int power) {
  if (coordinate >= 1 && coordinate <= 6) return true;
  ReportVsop87Term(coordinate, power);
  return ErrorText.empty();
}

// Turns the sums S[1..9] into the result of the version letter.
// S[i] + low[i] are the sums (see AccumulateVsop87).
TVector3 Finish(char letter, double S[10], const double low[10]) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  // An angle: the high part reduced exactly (fmod), then the low part added.
  const auto reduce = [&](int k) {
    double m = std::fmod(S[k], kTwoPi) + low[k];
    if (m < 0) m += kTwoPi;
    if (m >= kTwoPi) m -= kTwoPi;
    return m;
  };
  for (int k = 1; k <= 3; ++k) {
    const bool angle = ((letter == 'B' || letter == 'D') && k == 1) || (!IsVersionLetter(letter) && k == 2);
    if (!angle) S[k] += low[k];
  }
  TVector3 result;
  if (IsVersionLetter(letter)) {
    for (int k = 4; k <= 6; ++k) S[k] /= 365250.0;
  }
  if (letter == 'B' || letter == 'D') {
    result = VecFromPolar(TSpherical{reduce(1), S[2], S[3]});
  } else {
    if (!IsVersionLetter(letter)) S[2] = reduce(2);
    result = VecFromCartesian(S[1], S[2], S[3]);
  }
  result.vx = S[4];
  result.vy = S[5];
  result.vz = S[6];
  return result;
}

// The letter of a file: the character after the first "VSOP87" of its
// upper-cased name ("." for the elements).
char LetterOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& ch : name) ch = UpperLetter(ch);
  const std::size_t at = name.find("VSOP87");
  if (at == std::string::npos || at + 6 >= name.size()) return '.';
  return name[at + 6];
}

}  // namespace

std::string Vsop87FileName(char letter, int body) {
  if (body < 0 || body > 8) return {};
  letter = UpperLetter(letter);
  std::string name;
  if (IsVersionLetter(letter)) {
    name = std::string("VSOP87") + letter + "." + kBodyParts[body];
  } else {
    name = std::string("VSOP87.") + (body == 3 ? "emb" : kBodyParts[body]);
  }
  return JoinFolder(Vsop87Folder, name);
}

namespace {

// One file into the table; false if it was missing or reading stopped.
bool LoadFileInto(const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    ReportMissingFile(path);
    return false;
  }
  return ParseVsop87Text(text, path, [](const TVsop87Term& t, int, int) {
    if (!ValidCoordinate(t.Coordinate, t.Power)) return false;
    if (t.Coordinate < 1 || t.Coordinate > 6) return true;
    if (t.Version < 0 || t.Version >= kVersions || t.Body < 0 || t.Body >= kBodyCodes) {
      ReportVsop87Term(t.Coordinate, t.Power);
      return ErrorText.empty();
    }
    g_table[t.Version][t.Body].Add(t.Coordinate, t.Power, t.A, t.B, t.C);
    return true;
  });
}

// The prepared table beside the files (see table_cache.h).
std::string CachePath() { return JoinFolder(Vsop87Folder, "VSOP87.nocturnia-table"); }
std::string CacheTag() { return "VSOP87 table 2, " + std::to_string(sizeof(TVsop87Group)) + "-byte groups"; }

bool LoadCache(const std::vector<std::string>& sources) {
  TTableCacheReader r;
  if (!r.Open(CachePath(), CacheTag(), sources)) return false;
  constexpr std::uint64_t kMaxTerms = 10'000'000;
  bool ok = true;
  for (auto& row : g_table) {
    for (auto& p : row) {
      ok = ok && r.GetVector(p.Groups, kMaxTerms) && r.GetVector(p.A, kMaxTerms) && r.GetVector(p.B, kMaxTerms) &&
           r.GetVector(p.C, kMaxTerms) && r.GetVector(p.AC, kMaxTerms) && r.GetValue(p.MaxAbsB) &&
           r.GetValue(p.MaxAbsC);
      if (!ok) break;
      const std::size_t n = p.A.size();
      ok = p.B.size() == n && p.C.size() == n && p.AC.size() == n;
      for (const TVsop87Group& g : p.Groups)
        ok = ok && g.Coordinate >= 1 && g.Coordinate <= 6 && g.Power <= 9 && std::uint64_t{g.First} + g.Count <= n;
    }
  }
  if (ok && r.Finish()) return true;
  for (auto& row : g_table)
    for (auto& series : row) series.Clear();
  return false;
}

void SaveCache(const std::vector<std::string>& sources) {
  TTableCacheWriter w;
  if (!w.Open(CachePath(), CacheTag(), sources)) return;
  for (const auto& row : g_table) {
    for (const auto& p : row) {
      w.PutVector(p.Groups);
      w.PutVector(p.A);
      w.PutVector(p.B);
      w.PutVector(p.C);
      w.PutVector(p.AC);
      w.PutValue(p.MaxAbsB);
      w.PutValue(p.MaxAbsC);
    }
  }
  w.Commit();
}

}  // namespace

void Vsop87LoadFile(const std::string& path) { LoadFileInto(path); }

void Vsop87Clear() {
  for (auto& row : g_table)
    for (auto& series : row) series.Clear();
  Vsop87InMemory = false;
}

void Vsop87LoadAll(TProgressCallback progress) {
  Vsop87Clear();
  Vsop87InMemory = true;
  const char letters[6] = {'.', 'A', 'B', 'C', 'D', 'E'};
  std::vector<std::string> sources;
  for (char letter : letters)
    for (int body = 1; body <= 8; ++body) sources.push_back(Vsop87FileName(letter, body));
  sources.push_back(JoinFolder(Vsop87Folder, "VSOP87A.emb"));
  sources.push_back(JoinFolder(Vsop87Folder, "VSOP87E.sun"));
  if (LoadCache(sources)) {
    if (progress != nullptr) progress(1.0);
    return;
  }
  bool complete = true;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (!ErrorText.empty()) return;
    complete &= LoadFileInto(sources[i]);
    if (progress != nullptr) progress(i + 2 < sources.size() ? (i + 1) / 50.0 : i + 1 == sources.size() ? 1.0 : 0.98);
    if (LoadCancelled) {
      Vsop87Clear();
      return;
    }
  }
  if (!ErrorText.empty()) return;
  if (complete) SaveCache(sources);
}

TVector3 Vsop87EvaluateFile(const std::string& path, double jd, double& equinoxJd) {
  const char letter = LetterOfPath(path);
  equinoxJd = EquinoxOf(letter, jd);
  std::string text;
  if (!ReadWholeFile(path, text)) {
    ReportMissingFile(path);
    return {};
  }
  TVsop87Series series;
  series.A.reserve(text.size() / 132 + 1);
  series.B.reserve(text.size() / 132 + 1);
  series.C.reserve(text.size() / 132 + 1);
  series.AC.reserve(text.size() / 132 + 1);
  const bool read = ParseVsop87Text(text, path, [&series](const TVsop87Term& t, int coordinate, int power) {
    if (!ValidCoordinate(coordinate, power)) return false;
    if (coordinate >= 1 && coordinate <= 6) series.Add(coordinate, power, t.A, t.B, t.C);
    return true;
  });
  if (!read && !ErrorText.empty()) return {};
  const double t = (jd - 2451545.0) / 365250.0;
  double S[10] = {}, low[10] = {};
  if (!AccumulateVsop87(series, t, IsVersionLetter(letter), S, low)) return {};
  return Finish(letter, S, low);
}

TVector3 Vsop87Compute(char letter, int body, double jd, double& equinoxJd) {
  letter = UpperLetter(letter);
  equinoxJd = EquinoxOf(letter, jd);
  if (body <= 0 || body > 8) return {};
  // No folder is no data: say which file is missing rather than hand back a
  // zero vector that would pass for a position.
  if (Vsop87Folder.empty()) {
    ReportMissingFile(Vsop87FileName(letter, body));
    return {};
  }
  if (!Vsop87InMemory) return Vsop87EvaluateFile(Vsop87FileName(letter, body), jd, equinoxJd);
  const char version = IsVersionLetter(letter) ? letter : '.';
  const double t = (jd - 2451545.0) / 365250.0;
  double S[10] = {}, low[10] = {};
  if (!AccumulateVsop87(g_table[VersionCode(version)][body], t, IsVersionLetter(version), S, low)) return {};
  return Finish(version, S, low);
}

std::size_t Vsop87TermCount() {
  std::size_t n = 0;
  for (const auto& row : g_table)
    for (const auto& series : row) n += series.Terms();
  return n;
}

std::size_t Vsop87BodyTermCount(char letter, int body) {
  letter = UpperLetter(letter);
  if (body <= 0 || body > 8) return 0;
  return g_table[VersionCode(IsVersionLetter(letter) ? letter : '.')][body].Terms();
}

std::size_t Vsop87MemoryBytes() {
  std::size_t n = 0;
  for (const auto& row : g_table)
    for (const auto& series : row) n += series.Bytes();
  return n;
}
