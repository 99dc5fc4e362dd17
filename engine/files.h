// The program's folder, the command line, number files and the debug log.
#pragma once

namespace engSystem {
// The program's folder with a trailing '/', whatever its length; the
// buffer stays valid until the next call.
const char* ModuleDirectory(int useBase);
const char* CommandLine();
void WriteNumberFile(const char* fileName, int value);
void WriteNumberFileEx(const char* fileName, int value);
int ReadNumberFile(const char* fileName);
int ReadNumberFileEx(const char* fileName);
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ReadBaseDirectory(const char* fileName);
}  // namespace engSystem
