// Message dialogs: an icon of the kind, the platform's alert sound, the text and
// up to three buttons.
#pragma once

#include <QString>

// Kinds of message, in the order of the program's callers.
enum TMessageKind : int {
  mkError = 0,
  mkWarning = 1,
  mkInformation = 2,
  mkQuestion = 3,
  mkPlain = 4,  // no icon, no sound
};

struct TButtonCaptions {
  QString First, Second, Third;
};

// Moves captions left over empty ones; all three empty gives a single "OK".
TButtonCaptions CompactButtonCaptions(const QString& first, const QString& second, const QString& third);

// Plays the platform's alert for the kind (nothing for mkPlain); never fails.
void PlayMessageSound(TMessageKind kind);

// Shows a modal message.  caption: empty for the application title.  Returns
// 1, 2 or 3 for the button pressed (in the order shown), 0 if closed otherwise.
// Controls: "Image1" (icon), "Label1" (text), "Button1".."Button3".
int ShowMessageDialog(const QString& caption, const QString& text, TMessageKind kind,
                      const QString& first = QString(), const QString& second = QString(),
                      const QString& third = QString());

// Kind 0, button "OK".
int ShowError(const QString& caption, const QString& text);
// Kind 1, button "OK".
int ShowWarning(const QString& caption, const QString& text);
// Kind 2, button "OK".
int ShowInfo(const QString& caption, const QString& text);
// Kind 4, button "OK".
int ShowPlain(const QString& caption, const QString& text);
// Kind 3, buttons "Да" and "Нет"; true only for "Да".
bool AskYesNo(const QString& caption, const QString& text);
