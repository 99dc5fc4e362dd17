#include "engine/error_box.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/shutdown.h"
#include "platform/messages.h"

namespace {

constexpr int kBoxTextLimit = 255;

// Formats, appends "\r\n" and shows the box with the cursor visible.
int ShowMessageBox(unsigned type, const char* format, va_list args) {
  char text[kBoxTextLimit + 1];
  std::vsnprintf(text, sizeof(text), format, args);
  CutUtf8(text, kBoxTextLimit - 2);
  std::strcat(text, "\r\n");
  if (CursorShown == 0) {
    plat::ShowCursor(true);
    CursorShown = 1;
  }
  MessageBoxUp = 1;
  int answer = plat::MessageBox(WindowHandle, text, "メッセージ", type);
  MessageBoxUp = 0;
  engSystem::ResetFrameClock();
  return answer;
}

}  // namespace

void CutUtf8(char* text, int maxBytes) {
  int len = static_cast<int>(std::strlen(text));
  if (len <= maxBytes) return;
  int cut = maxBytes;
  // Step back over continuation bytes so a character is never split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text[cut] = 0;
}

void ErrorBeep() { plat::MessageBeep(); }

namespace engSystem {

int ErrorBox(const char* operation, const char* message) {
  char text[kBoxTextLimit + 1];
  std::snprintf(text, sizeof(text), "%s : %s", operation ? operation : "", message ? message : "");
  CutUtf8(text, kBoxTextLimit);
  ErrorBeep();
  plat::MessageBox(WindowHandle, text, "エラー発生", plat::MB_SYSTEMMODAL | plat::MB_ICONEXCLAMATION);
  ErrorFlag = 1;
  return 0;
}

int HasError() { return ErrorFlag; }

int ShutdownOnError() {
  if (ErrorFlag) Shutdown();
  return ErrorFlag;
}

void WarningBox(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ShowMessageBox(plat::MB_SYSTEMMODAL | plat::MB_ICONEXCLAMATION, format, args);
  va_end(args);
}

int QuestionBox(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int answer = ShowMessageBox(plat::MB_YESNO | plat::MB_ICONQUESTION, format, args);
  va_end(args);
  return answer == plat::IDYES ? 1 : 0;
}

}  // namespace engSystem
