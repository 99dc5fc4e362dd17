// Internal: what each back end provides. Only platform/ includes this.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "platform/joystick.h"
#include "platform/messages.h"
#include "platform/surface.h"
#include "platform/system.h"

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
  // End of one idle pass of the main loop; may sleep at most maxSleepMs (0: a
  // frame is due within the millisecond, in dueUs; negative: messages are waiting).
  virtual void IdlePass(int maxSleepMs, int dueUs) = 0;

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

  // The run's one audio device; false when there is none.
  virtual bool OpenAudioDevice() = 0;
  virtual void CloseAudioDevice() = 0;
  // A change to the mixer or the synthesiser, numbered `serial` (rising).
  // Headless: made at once, after the rendering has caught up with the clock.
  // The programs: handed to the audio thread with the frame's other changes.
  virtual void ChangeAudio(std::uint64_t serial, std::function<void()> change) = 0;
  // Brings the game thread's view of the buffers up to date before it reads it.
  virtual void SyncAudioView() = 0;
  // Each pass of the message loop, before it looks for a tune's end.
  virtual void PollAudio() = 0;
  // The synthesiser in place before a tune loads (the programs make it at start-up).
  virtual void PrepareSynth() = 0;
  // Returns once a sound of `lengthUs` started on `buffer` has played out.
  virtual void WaitForSound(int buffer, std::int64_t lengthUs) = 0;
  // Every MCI command string, as it is sent.
  virtual void RecordMciCommand(const char* command) = 0;

  virtual bool ReadJoystick(int stick, JoyState& state) = 0;
  virtual void JoysticksChanged() = 0;

  // False when another copy holds it and took this one's request to raise its
  // window, or when an end signal came while this one waited for the answer.
  virtual bool AcquireInstanceLock(const char* name) = 0;
  virtual void ReleaseInstanceLock() = 0;

  // Full path of the running program; assets are found beside it.
  virtual std::string ProgramPath() = 0;
  // Calendar time as the local time of day the game shows.
  virtual std::tm LocalTime(std::time_t t) = 0;
  virtual int DesktopDepth() = 0;
};

Backend& Current();
bool HasBackend();
Backend* MakeSdlBackend();
Backend* MakeHeadlessBackend();

// Shared by the back ends: queue a message for the main window.
void Enqueue(const Msg& msg);
// Key-down message for a key: WM_SYSKEYDOWN when Alt is held or for F10 and Alt itself.
void EnqueueKey(int vk, bool down, bool altHeld);
// The pointer moved to (x, y) of the window: as the system does, the window is
// asked for its cursor (WM_SETCURSOR), then told of the move (WM_MOUSEMOVE).
void EnqueuePointerMove(int x, int y);
// Empties the queue, the key table and the window record (back-end start).
void ResetQueue();
// Audio: back to no device, no buffers and a closed sequencer (headless start).
void ResetAudio();
// Game thread: turns a tune's end, flagged by the audio thread, into MM_MCINOTIFY.
void PollAudioNotifications();

}  // namespace plat::detail
