#include "theories/service/load_theories.h"

#include <string>

#include "core/number_text.h"
#include "theories/coefficient_files/theory_settings.h"
#include "theories/service/service_hooks.h"
#include "theories/service/theory_slots.h"
#include "theories/theory_errors.h"

bool LoadingTheories = false;
int ProgressTarget = 0;
TAstroTr LoadedTheories;

namespace {

int g_count = 0;   // theories to hold in memory in this loading
int g_loaded = 0;  // of them already held
// The last loading was cancelled: these theories are not held in memory.
bool g_planetCancelled = false, g_moonCancelled = false;

// Clears the flag however the loading ends.
struct TLoadingGuard {
  TLoadingGuard() { LoadingTheories = true; }
  ~TLoadingGuard() { LoadingTheories = false; }
};

void ShowLoadingText(const std::string& text) {
  const TServiceHooks& h = ServiceHooks();
  if (ProgressTarget == 0) {
    if (h.SplashLabel != nullptr) h.SplashLabel(1, text);
  } else if (h.StatusPanel != nullptr) {
    h.StatusPanel(9, text);
  }
}

// One theory: settings file, folder, and the loader when it is to be held
// in memory.  Returns false when loading must stop (an error was kept, or
// the user cancelled; then cancelled is set).
bool LoadOne(const TTheoryLoaderSlot& slot, bool& cancelled) {
  const std::string& folder = ServiceHooks().ProgramFolder;
  const TTheorySettings s = ReadTheorySettings(TheorySettingsPath(folder, slot.Name));
  // A theory that is not built in cannot be held in memory either.
  const bool joined = slot.Folder != nullptr;
  const bool inMemory = s.InMemory && joined;
  if (!inMemory) --g_count;
  if (s.Folder.empty() || !joined) return true;
  ShowLoadingText(std::string("Загрузка теории \"") + slot.Name + "\"...");
  *slot.Folder = ResolveTheoryFolder(folder, s.Folder);
  if (!inMemory) return true;
  if (slot.InMemory != nullptr && !*slot.InMemory && slot.LoadAll != nullptr) {
    slot.LoadAll(ShowLoadProgress);
    if (LoadCancelled) {
      cancelled = true;
      return false;
    }
    if (!ErrorText.empty()) return false;
  }
  ++g_loaded;
  return true;
}

const TTheoryLoaderSlot* PlanetLoader(TTheoryPlanet t) {
  switch (t) {
    case tpVSOP87: return &TheorySlots.Vsop87.Loader;
    case tpVSOP2010: return &TheorySlots.Vsop2010.Loader;
    case tpVSOP2013: return &TheorySlots.Vsop2013.Loader;
    default: return nullptr;
  }
}

}  // namespace

void LoadTheories() {
  TLoadingGuard guard;
  const TTheoryLoaderSlot* planet = PlanetLoader(LoadedTheories.TheoryPlanet);
  const bool moon = LoadedTheories.TheoryMoon == tmELP82B;
  g_count = (planet != nullptr ? 1 : 0) + (moon ? 1 : 0);
  g_loaded = 0;
  LoadCancelled = false;
  g_planetCancelled = g_moonCancelled = false;
  bool goOn = true;
  if (planet != nullptr) goOn = LoadOne(*planet, g_planetCancelled);
  if (goOn && moon) LoadOne(TheorySlots.Elp82b.Loader, g_moonCancelled);
  // A theory after the cancelled one is not loaded either.
  if (g_planetCancelled && moon) {
    const bool* held = TheorySlots.Elp82b.Loader.InMemory;
    g_moonCancelled = held == nullptr || !*held;
  }

  const TServiceHooks& h = ServiceHooks();
  if (ProgressTarget == 0) {
    if (h.SplashProgress != nullptr) h.SplashProgress(100);
  } else {
    if (h.StatusPanel != nullptr) h.StatusPanel(9, "");
    g_count = 1;
    g_loaded = 0;
    ShowLoadProgress(1.0);
  }
  // A key pressed after the last loader must not stop later computations.
  LoadCancelled = false;
}

void ShowLoadProgress(double fraction) {
  if (g_count == 0) return;
  const double p = (g_loaded + fraction) / g_count * 100.0;
  const TServiceHooks& h = ServiceHooks();
  try {
    std::string text = FixedPointText(p, 2) + "%";
    for (char& c : text)
      if (c == '.') c = h.DecimalSeparator;
    if (ProgressTarget == 0) {
      if (h.SplashLabel != nullptr) h.SplashLabel(2, text);
      if (h.SplashProgress != nullptr) h.SplashProgress(static_cast<int>(p));
    } else if (h.StatusPanel != nullptr) {
      h.StatusPanel(10, text);
    }
  } catch (...) {
    // A window that cannot show the progress must not stop the loading.
  }
  if (h.ProcessEvents != nullptr) h.ProcessEvents();
}

bool LoadingWasCancelled() { return g_planetCancelled || g_moonCancelled; }

bool UseSeriesAfterCancelledLoading(TAstroTr& options) {
  bool changed = false;
  if (g_planetCancelled && options.TheoryPlanet == LoadedTheories.TheoryPlanet && options.TheoryPlanet != tpMP) {
    options.TheoryPlanet = tpMP;
    changed = true;
  }
  if (g_moonCancelled && options.TheoryMoon == LoadedTheories.TheoryMoon && options.TheoryMoon != tmMP) {
    options.TheoryMoon = tmMP;
    changed = true;
  }
  return changed;
}

const char* const kCancelledLoadingText =
    "Загрузка теорий отменена.\r\n\r\nДо следующей загрузки (кнопка \"OK\" в окне \"Основные настройки\") "
    "положения тел, чьи теории не загружены, вычисляются по рядам Монтенбрука - Пфлегера.";
