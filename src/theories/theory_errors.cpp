#include "theories/theory_errors.h"

std::string ErrorText;
bool LoadCancelled = false;

namespace {
TQuitQuestion g_quitQuestion = nullptr;
bool g_quitChosen = false;
}  // namespace

void SetAskQuitOnErrorHandler(TQuitQuestion handler) { g_quitQuestion = handler; }

void AskQuitOnError() {
  ErrorText += "\r\n\r\nВы хотите выйти из программы?";
  if (g_quitQuestion == nullptr || g_quitChosen) return;
  if (g_quitQuestion(ErrorText)) {
    g_quitChosen = true;
  } else {
    ErrorText.clear();
  }
}

bool QuitChosen() { return g_quitChosen; }

void ResetQuitChosen() { g_quitChosen = false; }
