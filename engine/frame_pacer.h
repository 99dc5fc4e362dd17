// The frame gate (60 frames per second), the loop clock and the wait slots.
#pragma once
#include <cstdint>

struct FramePacerRecord {
  std::int32_t UsePerformanceCounter;
  std::int32_t UseTimeGetTime;
  std::int32_t PacingOn;
  std::int64_t CounterFrequency;
  std::int64_t FramePeriod;
  std::int64_t LastAcceptedTick;
  std::int64_t CurrentTick;
  std::int64_t FramesPerSecond;
  std::uint32_t LastFrameMs;
};

extern FramePacerRecord FramePacer;
extern float FrameSeconds;
extern std::uint32_t LoopClockStamp;

constexpr int kWaitSlotCount = 12;  // slots 1 to 10 for callers, 11 for engSystem::Delay
constexpr std::uint32_t kWaitIdle = 999999999u;
extern std::uint32_t WaitSlots[kWaitSlotCount];
extern std::int32_t WaitSlotArmed[kWaitSlotCount];

// A long stall must not move stage clocks past their windows in one step.
constexpr float kMaxFrameSeconds = 0.1f;

int FramePacerInit(int framesPerSecond);
int FramePacerReady();
// 1 when FramePacerReady would accept a frame now; takes nothing.
int FramePacerDue();
void SetFramePacing(int on);
// Microseconds the gate will certainly keep refusing (0 when a frame may be due).
int FramePacerIdleUs();

// The frame timer's start-up: timer resolution, 60 frames per second, pacing on.
// Each entry point calls it once, after the back end has started.
void FrameTimerStart();

namespace engSystem {
void ResetFrameClock();
void TickFrameClock();
int SetWait(int slot, int milliseconds);
int InitWait(int slot);
int CheckWait(int slot);
void Delay(int milliseconds);
}  // namespace engSystem
