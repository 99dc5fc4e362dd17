// The engine's error box and its two general message boxes.
#pragma once
#include <cstddef>
#include <string>

namespace engSystem {
// Shows "operation : message" captioned "エラー発生", sets ErrorFlag; returns 0.
int ErrorBox(const char* operation, const char* message);
int HasError();
int ShutdownOnError();
void WarningBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
int QuestionBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
}  // namespace engSystem

void ErrorBeep();

// Cuts a UTF-8 text to at most maxBytes without splitting a character.
void CutUtf8(std::string& text, size_t maxBytes);
