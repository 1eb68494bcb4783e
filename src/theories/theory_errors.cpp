#include "theories/theory_errors.h"

std::string ErrorText;

namespace {
TQuitQuestion g_quitQuestion = nullptr;
}

void SetAskQuitOnErrorHandler(TQuitQuestion handler) { g_quitQuestion = handler; }

void AskQuitOnError() {
  ErrorText += "\r\n\r\nВы хотите выйти из программы?";
  if (g_quitQuestion == nullptr) return;
  if (!g_quitQuestion(ErrorText)) ErrorText.clear();
}
