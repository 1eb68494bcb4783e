// Lets waiting window messages through during a long computation on the
// user-interface thread (status texts stay current, timers tick).
#pragma once

void ProcessPendingEvents();
