#include "theories/service/service_hooks.h"

namespace {
TServiceHooks g_hooks;
}

void SetServiceHooks(const TServiceHooks& hooks) { g_hooks = hooks; }

const TServiceHooks& ServiceHooks() { return g_hooks; }
