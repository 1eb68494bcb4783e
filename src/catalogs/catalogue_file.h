// Writing a catalogue after an editor's change.  The editors change a copy
// of the list, write it, and take the copy only once the file holds it, so
// the list on screen and the file never part.
#pragma once

#include <QString>

#include "common/list_files.h"

// Writes the list atomically (the old file stays whole if the write fails).
// A file that exists but cannot be read is not written over: its lines were
// never loaded, so the list would replace them with nothing.  Returns the
// empty text on success, else the message for the user.
QString WriteCatalogue(const TStringList& list, const QString& fileName);
