#include "theories/service/theory_slots.h"

// Joining a file theory: include its header and replace its row below by the
// row in the comment above it.  Until then the theory is not offered
// (PlanetTheoryJoined / MoonTheoryJoined are false) and the service computes
// with the Montenbruck–Pfleger series instead.
//
// #include "theories/vsop87/vsop87.h"
// #include "theories/pluto95/pluto95.h"
// #include "theories/vsop2013/vsop2013.h"   (VSOP2010 and VSOP2013)
// #include "theories/elp82b/elp82b.h"

TTheorySlots TheorySlots = {
    // .Vsop87 = {VersionedPlanetSlot<Vsop87Compute>, {"VSOP87", &Vsop87Folder, &Vsop87InMemory, Vsop87LoadAll}},
    .Vsop87 = {nullptr, {"VSOP87", nullptr, nullptr, nullptr}},
    // .Vsop2010 = {PlanetSlotOf<Vsop2010Compute>, {"VSOP2010", &Vsop2010Folder, &Vsop2010InMemory, Vsop2010LoadAll}},
    .Vsop2010 = {nullptr, {"VSOP2010", nullptr, nullptr, nullptr}},
    // .Vsop2013 = {PlanetSlotOf<Vsop2013Compute>, {"VSOP2013", &Vsop2013Folder, &Vsop2013InMemory, Vsop2013LoadAll}},
    .Vsop2013 = {nullptr, {"VSOP2013", nullptr, nullptr, nullptr}},
    // .Pluto95 = {PlutoSlotOf<Pluto95Compute>, {}},
    .Pluto95 = {nullptr, {}},
    // .Elp82b = {MoonSlotOf<Elp82bCompute>, {"ELP82B", &Elp82bFolder, &Elp82bInMemory, Elp82bLoadAll}},
    .Elp82b = {nullptr, {"ELP82B", nullptr, nullptr, nullptr}},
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
