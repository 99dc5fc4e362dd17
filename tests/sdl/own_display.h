// An X server of a test's own: Xvfb on a free display, twm on it when asked.
// The server and its manager run on one CPU, at the lowest priority: a client
// pinned there too (PinToCpu) runs on while its requests wait, as on a busy
// machine, so races between a client's two connections show.
#pragma once
#include <sys/types.h>

#include <string>

class OwnDisplay {
 public:
  enum class Manager { kNone, kTwm };

  OwnDisplay() = default;
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  // True when `program` is found on PATH.
  static bool Installed(const char* program);
  // Empty when the server (and its manager) runs; otherwise what went wrong.
  std::string Start(Manager manager);
  // ":N", for DISPLAY.
  const std::string& Name() const { return name_; }
  int Cpu() const { return cpu_; }

 private:
  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string name_;
  std::string rc_;  // twm's settings
  int cpu_ = 0;
};

// Keeps the calling process on `cpu`.
void PinToCpu(int cpu);
