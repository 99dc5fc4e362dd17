// Controls of the headless back end, for tests and the playtest driver.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace plat::headless {

// Virtual clock: moves only through these calls, Sleep and the idle passes.
void AdvanceMicroseconds(std::int64_t us);
void AdvanceMilliseconds(std::uint32_t ms);
// Sets the millisecond clock (timeGetTime) to `ms`; the performance counter follows.
void SetMilliseconds(std::uint32_t ms);
std::int64_t NowMicroseconds();

void SetCalendarTime(std::time_t t);
// The folder the program seems to run from (assets are found beside it).
void SetProgramDirectory(const std::string& dir);
// Bits per pixel the desktop reports (16 unless set).
void SetDesktopDepth(int bitsPerPixel);

// Key and mouse input, posted as the SDL back end would post it.
void PostKey(int vk, bool down);
void PostMouseMove(int x, int y);
void PostMouseButton(bool left, bool down, bool doubleClick);
void SetCursorScreenPos(int x, int y);

// Message boxes shown so far (text, caption, type); questions get `answer`.
struct ShownBox {
  std::string text;
  std::string caption;
  unsigned type;
};
const std::vector<ShownBox>& ShownBoxes();
void ClearShownBoxes();
void SetQuestionAnswer(int id);

// Single instance: pretend another copy holds the lock.
void SetOtherInstanceRunning(bool running);
int RaiseRequests();

// Presented frames.
int PresentCount();
int VblankWaits();
// Last presented frame, RGB565, width x height.
const std::vector<std::uint16_t>& LastFrame(int& width, int& height);
// Presents keep a copy of the frame for LastFrame unless a run turns it off.
void SetKeepFrames(bool keep);

bool CursorVisible();
bool WindowOpen();

// Everything back to a fresh start (clock at 0 ms, empty queue, no records).
void Reset();

}  // namespace plat::headless
