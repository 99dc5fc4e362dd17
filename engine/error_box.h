// The engine's error box and its two general message boxes.
#pragma once
#include <cstddef>
#include <string>

namespace engSystem {
// Shows "operation : message" captioned "エラー発生", sets ErrorFlag; returns 0.
int ErrorBox(const char* operation, const char* message);
// The same for a path that cannot be used, named after the message (its end
// kept when the box cannot hold it all).
int PathErrorBox(const char* operation, const char* message, const std::string& path);
int HasError();
int ShutdownOnError();
void WarningBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
int QuestionBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
}  // namespace engSystem

void ErrorBeep();

// Cuts a UTF-8 text to at most maxBytes without splitting a character.
void CutUtf8(std::string& text, size_t maxBytes);
