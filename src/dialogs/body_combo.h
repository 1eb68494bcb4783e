// The drop-down lists of solar-system bodies: the names in the one order
// every window uses (core/bodies.h, FillBodyNames).
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// Clears the list and fills it with FillBodyNames(first, excluded,
// withTwilights); selects item `selected` when it is below the item count,
// otherwise leaves the selection as the list sets it.  The item index is not a
// TBody: callers map the chosen text back with BodyFromName.
void FillBodyCombo(QComboBox* combo, const QString& first, int selected, bool withTwilights,
                   const QStringList& excluded = {});
