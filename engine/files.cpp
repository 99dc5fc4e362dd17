/*
 * Finds the program's folder, optionally moved under a base folder read from a config file, and
 * keeps small number files there. It also returns the saved command line and appends printf-style
 * lines to a debug log. ModuleDirectory(1) applies the base only once ReadBaseDirectory has filled
 * BaseDirectory.
 */
#include "engine/files.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/error_box.h"
#include "engine/globals.h"
#include "platform/system.h"

namespace {

std::string NumberFilePath(const char* fileName) {
  return std::string(engSystem::ModuleDirectory(1)) + (fileName ? fileName : "");
}

}  // namespace

namespace engSystem {

const char* ModuleDirectory(int useBase) {
  // As long as the folder's path is: a cut one would name another folder.
  static std::string buffer;
  std::string path = plat::ModuleFileName();
  // When the path has no '/', rfind gives npos and npos + 1 wraps to 0, so the folder is empty.
  std::string folder = path.substr(0, path.rfind('/') + 1);
  if (useBase && BaseDirectory[0] != 0 && folder.size() >= 2) {
    // Keeps only the last folder: "/opt/game/bin/" with base "/data" becomes "/data/bin/".
    size_t previous = folder.rfind('/', folder.size() - 2);
    if (previous != std::string::npos) {
      folder = std::string(BaseDirectory) + "/" + folder.substr(previous + 1);
    }
  }
  buffer = folder;
  return buffer.c_str();
}

const char* CommandLine() { return CommandLineCopy; }

void WriteNumberFile(const char* fileName, int value) {
  std::FILE* f = std::fopen(NumberFilePath(fileName).c_str(), "wt");
  if (!f) return;
  // Written without a newline. A file that cannot be opened is skipped silently.
  std::fprintf(f, "%d", value);
  std::fclose(f);
}

void WriteNumberFileEx(const char* fileName, int value) { WriteNumberFile(fileName, value); }

// A missing file or one without a number reads as 0, with the error box.
int ReadNumberFile(const char* fileName) {
  std::FILE* f = std::fopen(NumberFilePath(fileName).c_str(), "rt");
  if (!f) {
    ErrorBox("engSystem::ReadNumberFile", "ファイルを開けません");
    return 0;
  }
  int value = 0;
  if (std::fscanf(f, "%d", &value) != 1) {
    value = 0;
    ErrorBox("engSystem::ReadNumberFile", "数値を読み込めません");
  }
  std::fclose(f);
  return value;
}

int ReadNumberFileEx(const char* fileName) { return ReadNumberFile(fileName); }

void DebugLog(const char* format, ...) {
  // A relative name, so the log lands in the current working directory. The file is opened and
  // closed for each line.
  std::FILE* f = std::fopen("DEBUG.TXT", "at");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fputc('\n', f);
  std::fclose(f);
}

void ReadBaseDirectory(const char* fileName) {
  std::string path = plat::SystemConfigDirectory() + "/" + (fileName ? fileName : "");
  // Cleared first, so a missing file or a refused line leaves no base folder.
  BaseDirectory[0] = 0;
  std::FILE* f = std::fopen(path.c_str(), "rt");
  if (!f) return;
  // One byte longer than BaseDirectory, so an over-long line reaches n == sizeof(BaseDirectory)
  // and is refused rather than kept in cut form.
  char line[sizeof(BaseDirectory) + 1] = {};
  if (std::fgets(line, sizeof(line), f)) {
    size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n') line[--n] = 0;
    if (n > 0 && line[n - 1] == '/') line[--n] = 0;
    // A folder longer than any path cannot be used, and a cut one is another folder.
    if (n < sizeof(BaseDirectory)) std::memcpy(BaseDirectory, line, n + 1);
    else PathErrorBox("engSystem::ReadBaseDirectory", "パスが長すぎます", line);
  }
  std::fclose(f);
}

}  // namespace engSystem
