// Internal: the headless back end's records, shared with the common code.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace plat::detail {

struct HeadlessState {
  std::int64_t nowUs = 0;
  std::time_t calendar = 1;
  std::string programDirectory;
  headless::IdleHook queueEmptyHook = nullptr;
  int cursorX = 0, cursorY = 0;
  bool cursorVisible = true;
  std::vector<headless::ShownBox> boxes;
  int questionAnswer = 7;  // No
  bool otherInstanceRunning = false;
  int raiseRequests = 0;
  int presents = 0;
  int vblankWaits = 0;
  std::vector<std::uint16_t> frame;
  int frameWidth = 0, frameHeight = 0;
  bool windowOpen = false;
  bool imeEnabled = true;
  int desktopDepth = 16;
  bool insideHook = false;
};

HeadlessState& headless_state();

}  // namespace plat::detail
