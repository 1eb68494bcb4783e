#include "theories/service/theory_slots.h"

#include "theories/elp82b/elp82b.h"
#include "theories/pluto95/pluto95.h"
#include "theories/vsop2013/vsop2013.h"
#include "theories/vsop87/vsop87.h"

// One row per file theory: its uniform compute entry and what loading needs.
TTheorySlots TheorySlots = {
    .Vsop87 = {VersionedPlanetSlot<Vsop87Compute>, {"VSOP87", &Vsop87Folder, &Vsop87InMemory, Vsop87LoadAll, Vsop87Clear}},
    .Vsop2010 = {PlanetSlotOf<Vsop2010Compute>, {"VSOP2010", &Vsop2010Folder, &Vsop2010InMemory, Vsop2010LoadAll, Vsop2010Clear}},
    .Vsop2013 = {PlanetSlotOf<Vsop2013Compute>, {"VSOP2013", &Vsop2013Folder, &Vsop2013InMemory, Vsop2013LoadAll, Vsop2013Clear}},
    .Pluto95 = {PlutoSlotOf<Pluto95Compute>, {}},
    .Elp82b = {MoonSlotOf<Elp82bCompute>, {"ELP82B", &Elp82bFolder, &Elp82bInMemory, Elp82bLoadAll, Elp82bClear}},
};

TPlanetComputeSlot PlanetSlot(TTheoryPlanet theory) {
  switch (theory) {
    case tpVSOP87: return TheorySlots.Vsop87.Compute;
    case tpVSOP2010: return TheorySlots.Vsop2010.Compute;
    case tpVSOP2013: return TheorySlots.Vsop2013.Compute;
    case tpPluto95: return TheorySlots.Pluto95.Compute;
    default: return nullptr;
  }
}

bool PlanetTheoryJoined(TTheoryPlanet theory) {
  return theory == tpMP || PlanetSlot(theory) != nullptr;
}

bool MoonTheoryJoined(TTheoryMoon theory) {
  return theory == tmMP || (theory == tmELP82B && TheorySlots.Elp82b.Compute != nullptr);
}

TTheoryLoaderSlot* LoaderSlotByName(const std::string& name) {
  if (name == "vsop87") return &TheorySlots.Vsop87.Loader;
  if (name == "vsop2010") return &TheorySlots.Vsop2010.Loader;
  if (name == "vsop2013") return &TheorySlots.Vsop2013.Loader;
  if (name == "elp82b") return &TheorySlots.Elp82b.Loader;
  return nullptr;
}
