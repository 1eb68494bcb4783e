// The dialog "Точное значение координат": a coordinate pair typed either in
// sexagesimal form (masked fields) or in radians.
#pragma once

#include "common/form_coordinate.h"

// Edits c.  Returns true after "OK" with valid texts: AlfaStr/BetaStr then
// hold the radian texts, AlfaReal/BetaReal their values and Fokus is set.
// "Отмена" or close returns false and leaves c as it was.
// Controls: "NameLabel1", "NameLabel2", "MaskEdit1", "MaskEdit2" (sexagesimal),
// "Edit1", "Edit2" (radians), "Label1", "Label2" (radians shown in
// sexagesimal form), "OKButton", "CancelButton".
bool ExactCoordinates(TFormCoordinate& c);
