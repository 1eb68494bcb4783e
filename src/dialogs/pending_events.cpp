/*
 * Runs the queued events, if an application object exists.
 */
#include "dialogs/pending_events.h"

#include <QCoreApplication>

void ProcessPendingEvents() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}
