/*
 * Paces the main loop and measures frame time. FrameTimerStart sets a 1 ms timer period and calls
 * FramePacerInit. FramePacerInit uses the performance counter when one exists, otherwise the
 * millisecond clock, and sets a period of one frame in that clock's ticks. FramePacerReady then
 * accepts at most one frame per period and sets FrameSeconds. A separate loop clock and ten caller
 * wait slots run on the millisecond clock.
 */
#include "engine/frame_pacer.h"

#include "engine/end_frame.h"
#include "engine/error_box.h"
#include "engine/state.h"
#include "platform/clock.h"

GAME_STATE FramePacerRecord FramePacer = {};
GAME_STATE float FrameSeconds = 0.0f;
GAME_STATE std::uint32_t LoopClockStamp = 0;
GAME_STATE std::uint32_t WaitSlots[kWaitSlotCount] = {};
GAME_STATE std::int32_t WaitSlotArmed[kWaitSlotCount] = {};

namespace {

float CappedSeconds(std::uint32_t ms) {
  float s = static_cast<float>(ms) / 1000.0f;
  return s > kMaxFrameSeconds ? kMaxFrameSeconds : s;
}

std::uint32_t MillisecondClock() { return FramePacer.UseTimeGetTime ? plat::TimeGetTime() : plat::GetTickCount(); }

std::int64_t GateClock() {
  if (FramePacer.UsePerformanceCounter) {
    std::int64_t c = 0;
    plat::QueryPerformanceCounter(c);
    return c;
  }
  return static_cast<std::int64_t>(MillisecondClock());
}

}  // namespace

int FramePacerInit(int framesPerSecond) {
  FramePacer.FramesPerSecond = framesPerSecond;
  unsigned minPeriod = plat::TimerMinPeriod();
  // timeGetTime is used only when the timer resolution is finer than 10 ms; otherwise the tick
  // count is used.
  FramePacer.UseTimeGetTime = (minPeriod > 0 && minPeriod < 10) ? 1 : 0;
  std::int64_t freq = 0;
  if (plat::QueryPerformanceFrequency(freq) && freq > 0) {
    FramePacer.UsePerformanceCounter = 1;
    FramePacer.CounterFrequency = freq;
    // For example, 10,000,000 ticks per second at 60 frames gives 166,666 ticks per frame.
    FramePacer.FramePeriod = framesPerSecond > 0 ? freq / framesPerSecond : 0;
    std::int64_t now = 0;
    plat::QueryPerformanceCounter(now);
    FramePacer.LastAcceptedTick = now;
  } else {
    FramePacer.UsePerformanceCounter = 0;
    // The millisecond period truncates: 1000 / 60 = 16 ms, so this path runs at about 62.5 frames.
    FramePacer.FramePeriod = framesPerSecond > 0 ? 1000 / framesPerSecond : 0;
    FramePacer.LastAcceptedTick = static_cast<std::int64_t>(MillisecondClock());
  }
  FramePacer.LastFrameMs = plat::TimeGetTime();
  return 1;
}

namespace {

// The gate's rule at `tick`: with pacing on, a frame is due once a whole frame period has passed.
bool FrameDueAt(std::int64_t tick) {
  return !(FramePacer.PacingOn && tick - FramePacer.LastAcceptedTick < FramePacer.FramePeriod);
}

}  // namespace

int FramePacerReady() {
  FramePacer.CurrentTick = GateClock();
  std::int64_t elapsed = FramePacer.CurrentTick - FramePacer.LastAcceptedTick;
  bool due = FrameDueAt(FramePacer.CurrentTick);
  // A clock that went backwards re-anchors the gate. With pacing on, such a tick is never due, so
  // the next frame waits a whole period from here.
  if (elapsed < 0) FramePacer.LastAcceptedTick = FramePacer.CurrentTick;
  if (!due) return 0;
  FramePacer.LastAcceptedTick = FramePacer.CurrentTick;
  std::uint32_t ms = MillisecondClock();
  // Capped, so a 250 ms stall reports 0.1 s.
  FrameSeconds = CappedSeconds(ms - FramePacer.LastFrameMs);
  FramePacer.LastFrameMs = plat::TimeGetTime();
  return 1;
}

int FramePacerDue() { return FrameDueAt(GateClock()) ? 1 : 0; }

void SetFramePacing(int on) {
  FramePacer.PacingOn = on;
  // Vsync waiting is always set to the opposite of pacing.
  engDraw::SetVsyncWait(on == 0 ? 1 : 0);
}

int FramePacerIdleUs() {
  if (!FramePacer.PacingOn || !FramePacer.UsePerformanceCounter || FramePacer.CounterFrequency <= 0) return 0;
  std::int64_t now = 0;
  plat::QueryPerformanceCounter(now);
  std::int64_t remaining = FramePacer.FramePeriod - (now - FramePacer.LastAcceptedTick);
  if (remaining <= 0) return 0;
  // For example, 83,333 ticks left at 10 MHz give 8,333 µs.
  return static_cast<int>(remaining * 1000000 / FramePacer.CounterFrequency);
}

void FrameTimerStart() {
  plat::TimeBeginPeriod(1);
  FramePacerInit(60);
  SetFramePacing(1);
}

namespace engSystem {

void ResetFrameClock() {
  FrameSeconds = 0.0f;
  LoopClockStamp = plat::TimeGetTime();
}

void TickFrameClock() {
  FrameSeconds = CappedSeconds(plat::TimeGetTime() - LoopClockStamp);
  LoopClockStamp = plat::TimeGetTime();
}

int SetWait(int slot, int milliseconds) {
  // Returns ErrorBox's 0 for a slot outside 1 to 10.
  if (slot < 1 || slot > 10) return ErrorBox("engSystem::SetWait", "ウェイトNoが範囲外です");
  WaitSlots[slot] = plat::TimeGetTime() + static_cast<std::uint32_t>(milliseconds);
  WaitSlotArmed[slot] = 1;
  return 1;
}

int InitWait(int slot) {
  if (slot < 1 || slot > 10) return ErrorBox("engSystem::InitWait", "ウェイトNoが範囲外です");
  WaitSlots[slot] = kWaitIdle;
  WaitSlotArmed[slot] = 0;
  return 1;
}

// Deadlines are compared by signed difference, so the 32-bit wrap of the
// millisecond clock cannot misfire. An idle slot (not armed) never fires,
// however long the clock runs.
int CheckWait(int slot) {
  if (slot < 1 || slot >= kWaitSlotCount) return 0;
  std::uint32_t now = plat::TimeGetTime();
  if (!WaitSlotArmed[slot]) return 0;
  return static_cast<std::int32_t>(now - WaitSlots[slot]) >= 0 ? 1 : 0;
}

void Delay(int milliseconds) {
  WaitSlots[11] = plat::TimeGetTime() + static_cast<std::uint32_t>(milliseconds);
  while (static_cast<std::int32_t>(plat::TimeGetTime() - WaitSlots[11]) <= 0) plat::Sleep(1);
  ResetFrameClock();
}

}  // namespace engSystem
