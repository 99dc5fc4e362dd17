/*
 * Shows the engine's message boxes and records errors. ErrorBox and PathErrorBox build "operation
 * : message", cut it to 255 bytes on a UTF-8 boundary, beep and set ErrorFlag, which HasError and
 * ShutdownOnError read later. WarningBox and QuestionBox format printf-style text through
 * ShowMessageBox, which makes the cursor visible, marks MessageBoxUp while the box is open and
 * then restarts the frame clock.
 */
#include "engine/error_box.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/shutdown.h"
#include "platform/messages.h"

namespace {

constexpr size_t kBoxTextLimit = 255;

// The size is measured on a copy because the first vsnprintf consumes the list. The buffer holds
// one extra byte for the terminator, which the resize drops. A formatting error or an empty result
// gives an empty string.
std::string FormatText(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(&text[0], text.size(), format, args);
  text.resize(static_cast<size_t>(n));
  return text;
}

// Formats, appends "\r\n" and shows the box with the cursor visible.
int ShowMessageBox(unsigned type, const char* format, va_list args) {
  std::string text = FormatText(format, args);
  // Cut to 253 bytes so that the appended "\r\n" keeps the text within 255.
  CutUtf8(text, kBoxTextLimit - 2);
  text += "\r\n";
  if (CursorShown == 0) {
    plat::ShowCursor(true);
    CursorShown = 1;
  }
  MessageBoxUp = 1;
  int answer = plat::MessageBox(WindowHandle, text.c_str(), "メッセージ", type);
  MessageBoxUp = 0;
  // Time spent waiting on the box is not counted as frame time.
  engSystem::ResetFrameClock();
  return answer;
}

}  // namespace

// Example: "aé" (é as bytes C3 A9) with maxBytes 2 lands on A9, steps back to 1 and keeps "a".
void CutUtf8(std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return;
  size_t cut = maxBytes;
  // Step back over continuation bytes so a character is never split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
}

void ErrorBeep() { plat::MessageBeep(); }

namespace engSystem {

int ErrorBox(const char* operation, const char* message) {
  std::string text = std::string(operation ? operation : "") + " : " + (message ? message : "");
  CutUtf8(text, kBoxTextLimit);
  ErrorBeep();
  plat::MessageBox(WindowHandle, text.c_str(), "エラー発生", plat::MB_SYSTEMMODAL | plat::MB_ICONEXCLAMATION);
  ErrorFlag = 1;
  // Always 0, so callers such as SetWait return it directly as their failure result.
  return 0;
}

int PathErrorBox(const char* operation, const char* message, const std::string& path) {
  std::string text = std::string(message ? message : "") + " : ";
  // The extra 3 is the " : " that ErrorBox inserts. For example, a 30-byte operation and a 10-byte
  // message leave 255 - (13 + 30 + 3) = 209 bytes, so a 300-byte path keeps its last 206 bytes
  // after "...". When room is 3 or less, the path is left out.
  size_t room = kBoxTextLimit - std::min(kBoxTextLimit, text.size() + std::strlen(operation ? operation : "") + 3);
  if (path.size() <= room) {
    text += path;
  } else if (room > 3) {
    // The file's name and the folders nearest it say the most.
    std::string tail = path.substr(path.size() - (room - 3));
    while (!tail.empty() && (static_cast<unsigned char>(tail[0]) & 0xC0) == 0x80) tail.erase(0, 1);
    text += "..." + tail;
  }
  return ErrorBox(operation, text.c_str());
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
