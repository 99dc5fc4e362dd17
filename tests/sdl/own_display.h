// An X server of a test's own: Xvfb on a free display, twm on it when asked
// (its settings in a folder under TMPDIR that goes with the display).
// Starved, the server and its manager run on one CPU at the lowest priority
// once the server is up: a client pinned there too (PinThisThread, tests/spin.h) runs on while
// its requests wait, as on a busy machine, so races between a client's two
// connections show. The server starts at full speed either way: started
// starved beside a busy test run, it can take longer than any wait.
#pragma once
#include <sys/types.h>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tests/temp_folder.h"

class OwnDisplay {
 public:
  enum class Manager { kNone, kTwm };
  enum class Load { kShared, kStarved };
  // The screen's size: the usual desktop, or a wide one, where a full-screen
  // picture stands between black columns (both in own_display.cpp).
  enum class Desktop { kUsual, kWide };

  OwnDisplay() = default;
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  // Empty when the server (and its manager) runs; otherwise what went wrong,
  // a missing Xvfb or twm among it.
  std::string Start(Manager manager, Load load = Load::kShared, Desktop desktop = Desktop::kUsual);
  // ":N", for DISPLAY.
  const std::string& Name() const { return name_; }
  // In a child of the test, before it starts SDL or a program: what it shows
  // goes to this display through SDL's X11 driver, with no sound device, and
  // Mesa keeps no shader cache in the user's home for it. The caller's session
  // (its bus, its Wayland display) is not the display's, and is left out. An
  // X error ends it as Xlib ends a program, whatever clients the test had open.
  void SetUpChild() const;
  // Starved: the CPU the server runs on; -1 otherwise.
  int Cpu() const { return cpu_; }
  // The server and its manager: what a child drawing here waits on, whose
  // progress a test's wait for that child watches too (ProgressWait).
  std::vector<pid_t> Processes() const;

 private:
  // True when `program` is found on PATH.
  static bool Installed(const char* program);

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string name_;
  std::optional<TempFolder> settings_;  // twm's
  int cpu_ = -1;                        // starved: the CPU they share
};

// The manager's name, as a test run under each names its cases.
const char* ManagerName(OwnDisplay::Manager manager);
// gtest's name for a manager in its list of cases, found by its type.
void PrintTo(OwnDisplay::Manager manager, std::ostream* out);
