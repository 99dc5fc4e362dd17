// Internal: what each back end provides. Only platform/ includes this.
#pragma once
#include <cstdint>
#include <ctime>

#include "platform/messages.h"
#include "platform/surface.h"

namespace plat::detail {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Start() = 0;
  virtual void Stop() = 0;

  virtual bool OpenWindow(const WindowDesc& desc, int& clientX, int& clientY) = 0;
  virtual void CloseWindow() = 0;
  virtual void ShowWindow(bool show) = 0;
  virtual void RaiseWindow() = 0;

  // Turns pending device events into queued messages.
  virtual void PumpEvents() = 0;
  // Waits until an event may be pending, at most timeoutMs (negative: no limit).
  virtual void WaitEvents(int timeoutMs) = 0;
  // End of one idle pass of the main loop; may sleep at most maxSleepMs.
  virtual void IdlePass(int maxSleepMs) = 0;

  virtual std::int64_t MicroTime() = 0;  // monotonic
  virtual void Sleep(std::uint32_t ms) = 0;
  virtual std::time_t CalendarTime() = 0;

  virtual int MessageBox(const char* text, const char* caption, unsigned type) = 0;

  virtual void GetCursorPos(int& x, int& y) = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  virtual void ClipCursor(const Rect* rect) = 0;
  virtual void SetCursorPos(int x, int y) = 0;

  virtual void Present(const Surface& back, const PresentRect& src) = 0;
  virtual void SetVsync(bool on) = 0;
  virtual void WaitVerticalBlank() = 0;
};

Backend& Current();
bool HasBackend();
Backend* MakeSdlBackend();
Backend* MakeHeadlessBackend();

// Shared by the back ends: queue a message for the main window.
void Enqueue(const Msg& msg);
// Key-down message for a key: WM_SYSKEYDOWN when Alt is held or for F10 and Alt itself.
void EnqueueKey(int vk, bool down, bool altHeld);
// Empties the queue, the key table and the window record (back-end start).
void ResetQueue();
// Audio: back to no device, no buffers and a closed sequencer (headless start).
void ResetAudio();
// Game thread: turns a piece's end, flagged by the audio thread, into MM_MCINOTIFY.
void PollAudioNotifications();
// Raise requests from a second copy (set from the instance-lock listener).
bool PollInstanceSignal();

}  // namespace plat::detail
