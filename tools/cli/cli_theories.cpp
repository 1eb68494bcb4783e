#include "cli_theories.h"

#include <set>

#include "theories/service/theory_slots.h"
#include "theories/theory_errors.h"

const char* const kTheoryFileOptionsUsage =
    "    [--theory-folder vsop87|vsop2010|vsop2013|elp82b=DIR ...] [--fast 0|1]\n";

std::vector<std::string> TheoryFileOptionNames() { return {"theory-folder*", "fast"}; }

void ApplyTheoryFileOptions(const TCliOptions& opt, const TAstroTr& options) {
  std::set<std::string> names;
  for (const std::string& spec : opt.All("theory-folder")) {
    const size_t eq = spec.find('=');
    if (eq == std::string::npos || eq + 1 == spec.size())
      throw TUsageError("option --theory-folder: '" + spec + "' is not THEORY=DIR");
    const std::string name = spec.substr(0, eq);
    TTheoryLoaderSlot* slot = LoaderSlotByName(name);
    if (slot == nullptr || slot->Folder == nullptr)
      throw TUsageError("option --theory-folder: unknown theory '" + name + "' (vsop87, vsop2010, vsop2013, elp82b)");
    // A new folder invalidates whatever table was loaded from the old one.
    if (slot->Clear != nullptr) slot->Clear();
    *slot->Folder = spec.substr(eq + 1);
    names.insert(name);
  }
  switch (options.TheoryPlanet) {
    case tpVSOP87: names.insert("vsop87"); break;
    case tpVSOP2010: names.insert("vsop2010"); break;
    case tpVSOP2013: names.insert("vsop2013"); break;
    default: break;
  }
  if (options.TheoryMoon == tmELP82B) names.insert("elp82b");

  const bool hasFast = opt.Has("fast");
  const bool fast = opt.Flag("fast", true);
  for (const std::string& name : names) {
    TTheoryLoaderSlot* slot = LoaderSlotByName(name);
    if (slot == nullptr || slot->Folder == nullptr || slot->Folder->empty()) continue;
    if (!ErrorText.empty()) return;
    if (fast) {
      if (slot->InMemory != nullptr && !*slot->InMemory && slot->LoadAll != nullptr) slot->LoadAll(nullptr);
    } else if (hasFast && slot->Clear != nullptr) {
      slot->Clear();
    }
  }
}
