// Internal: the headless back end's records, shared with the common code.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace plat::detail {

struct HeadlessState {
  std::int64_t nowUs = 0;
  std::time_t calendar = 1;
  std::string programDirectory;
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
  bool keepFrames = true;
  bool windowOpen = false;
  bool imeEnabled = true;
  int desktopDepth = 16;
  bool altHeld = false;  // as the keys posted left Alt
  std::vector<std::string> mciLog;
  // Audio: no device, only our mixer rendering into memory as the clock moves.
  bool audioMissing = false;
  bool audioOpen = false;
  std::int64_t audioBaseUs = 0;  // frames are counted from this moment on
  std::int64_t renderedFrames = 0;
  bool capture = false;
  std::vector<std::int16_t> captured;
};

HeadlessState& headless_state();

// The in-memory audio device: opening it starts the count of rendered frames,
// the catch-up renders up to the virtual clock.
bool HeadlessOpenAudio();
void HeadlessCatchUpAudio();
// Changes are made at once, after the catch-up; reads see the mixer itself.
void HeadlessChangeAudio(const std::function<void()>& change);
void HeadlessSyncAudioView();
// The synthesiser is made only while the sound is recorded.
void HeadlessPrepareSynth();
// Keeps the first commands of a run, never more than a bound.
void HeadlessRecordMci(const char* command);

}  // namespace plat::detail
