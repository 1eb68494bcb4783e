// Connects the number and angle readers of the text formats to the windows:
// their conversion messages open the standard error box, their angle faults
// the program's error dialog.  Called once at start-up.
#pragma once

void InstallTextMessageDialogs();
