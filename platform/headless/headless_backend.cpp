// The headless back end: no display, no audio device, a clock only the driver moves.
#include <algorithm>
#include <cstdio>

#include "platform/audio.h"

#include "platform/backend.h"
#include "platform/draw_log.h"
#include "platform/headless.h"
#include "platform/headless_state.h"

namespace plat::detail {

// The one record shared by the back end, the headless controls and the audio code. It is built on
// first call; Reset replaces it with a default-constructed one.
HeadlessState& headless_state() {
  static HeadlessState state;
  return state;
}

namespace {

// One vertical blank every 1/60 s of virtual time.
constexpr std::int64_t kVblankPeriodUs = 16667;

// Fake sticks 0 and 1; they stay plugged across back-end starts.
struct FakeStick {
  bool connected;
  JoyState state;
};
// Kept outside HeadlessState, so Reset and Start leave the sticks as they are; only SetJoystick
// and ResetJoysticks change them.
FakeStick g_fakeSticks[kJoystickCount];

class HeadlessBackend final : public Backend {
 public:
  bool Start() override {
    // A start restores every record: clock at 0, empty queue, audio and draw log reset.
    headless::Reset();
    return true;
  }
  void Stop() override { headless_state().windowOpen = false; }

  bool OpenWindow(const WindowDesc&, int& x, int& y) override {
    headless_state().windowOpen = true;
    x = 0;
    y = 0;
    return true;
  }
  void CloseWindow() override { headless_state().windowOpen = false; }
  void ShowWindow(bool) override {}
  void RaiseWindow() override {}

  // Input arrives only through the posting calls below.
  void PumpEvents() override {}
  // No event ever arrives here, so each wait moves the clock by 1 ms, and a loop that waits still
  // sees time pass.
  void WaitEvents(int) override { headless_state().nowUs += 1000; }
  // The driver's step: every idle pass costs one virtual millisecond.
  void IdlePass(int, int) override { headless_state().nowUs += 1000; }

  std::int64_t MicroTime() override { return headless_state().nowUs; }
  void Sleep(std::uint32_t ms) override { headless_state().nowUs += static_cast<std::int64_t>(ms) * 1000; }
  std::time_t CalendarTime() override { return headless_state().calendar; }

  int MessageBox(const char* text, const char* caption, unsigned type) override {
    HeadlessState& s = headless_state();
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    s.boxes.push_back(headless::ShownBox{text, caption, type});
    // The low four bits pick the button set. Yes/No questions return the answer set by
    // SetQuestionAnswer; every other box returns IDOK.
    return (type & 0xF) == MB_YESNO ? s.questionAnswer : IDOK;
  }

  void GetCursorPos(int& x, int& y) override {
    x = headless_state().cursorX;
    y = headless_state().cursorY;
  }
  void SetCursorVisible(bool visible) override { headless_state().cursorVisible = visible; }
  void ClipCursor(const Rect*) override {}
  void SetCursorPos(int x, int y) override {
    headless_state().cursorX = x;
    headless_state().cursorY = y;
  }

  void Present(const Surface& back, const PresentRect& src) override {
    HeadlessState& s = headless_state();
    detail::LogPresent();
    // The source rectangle is clipped to the back surface: src left -10 and right 700 on a
    // 640-wide surface give 0 and 640.
    int left = std::max(0, src.left), top = std::max(0, src.top);
    int right = std::min(back.width, src.right), bottom = std::min(back.height, src.bottom);
    // The present is counted even when no frame is kept or the rectangle is empty.
    s.presents++;
    // When nothing is copied, the previously kept frame stays as it is.
    if (!s.keepFrames || right <= left || bottom <= top || !back.pixels) return;
    s.frameWidth = right - left;
    s.frameHeight = bottom - top;
    s.frame.resize(static_cast<size_t>(s.frameWidth) * s.frameHeight);
    for (int y = top; y < bottom; ++y) {
      // The surface pitch counts pixels. Each row is copied into a packed frame whose row length
      // is frameWidth.
      const std::uint16_t* row = back.pixels + static_cast<size_t>(y) * back.pitch + left;
      std::copy(row, row + s.frameWidth, s.frame.begin() + static_cast<size_t>(y - top) * s.frameWidth);
    }
  }
  void SetVsync(bool) override {}
  void WaitVerticalBlank() override {
    HeadlessState& s = headless_state();
    s.vblankWaits++;
    // Moves the clock to the next multiple of the period, always strictly later: 20000 us becomes
    // 33334, and 16667 also becomes 33334.
    s.nowUs = (s.nowUs / kVblankPeriodUs + 1) * kVblankPeriodUs;
  }

  bool OpenAudioDevice() override { return HeadlessOpenAudio(); }
  void CloseAudioDevice() override {}
  void ChangeAudio(std::uint64_t, std::function<void()> change) override { HeadlessChangeAudio(change); }
  void SyncAudioView() override { HeadlessSyncAudioView(); }
  // Rendered on every pass, between frames: no frame pays for the sound.
  void PollAudio() override { HeadlessCatchUpAudio(); }
  void PrepareSynth() override { HeadlessPrepareSynth(); }
  // The sound plays out in no time: the virtual clock moves by its length.
  void WaitForSound(int, std::int64_t lengthUs) override { headless_state().nowUs += lengthUs; }
  void RecordMciCommand(const char* command) override { HeadlessRecordMci(command); }

  bool ReadJoystick(int stick, JoyState& state) override {
    // The index is not checked here; JoyGetPos checks the range before calling.
    if (!g_fakeSticks[stick].connected) return false;
    state = g_fakeSticks[stick].state;
    return true;
  }
  void JoysticksChanged() override {}

  bool AcquireInstanceLock(const char*) override {
    // The lock is granted unless a test pretends another copy runs; then the raise request is
    // counted and the lock refused.
    if (!headless_state().otherInstanceRunning) return true;
    headless_state().raiseRequests++;
    return false;
  }
  void ReleaseInstanceLock() override {}

  std::string ProgramPath() override {
    const std::string& dir = headless_state().programDirectory;
    // With no directory set, the real executable path is used; otherwise a fixed file name inside
    // that directory.
    return dir.empty() ? ExecutablePath() : dir + "/shooter";
  }
  // Runs must not depend on the machine's time zone.
  std::tm LocalTime(std::time_t t) override {
    std::tm tm{};
    // gmtime_r gives UTC, so local time is the same on every machine.
    gmtime_r(&t, &tm);
    return tm;
  }
  int DesktopDepth() override { return headless_state().desktopDepth; }
};

}  // namespace

Backend* MakeHeadlessBackend() { return new HeadlessBackend(); }

}  // namespace plat::detail

namespace plat::headless {

using detail::headless_state;

void AdvanceMicroseconds(std::int64_t us) { headless_state().nowUs += us; }
// Widened to 64 bits before multiplying: 4294967295 ms becomes 4294967295000 us without overflow.
void AdvanceMilliseconds(std::uint32_t ms) { headless_state().nowUs += static_cast<std::int64_t>(ms) * 1000; }
// Replaces the clock instead of adding to it, so time can also move backward.
void SetMilliseconds(std::uint32_t ms) { headless_state().nowUs = static_cast<std::int64_t>(ms) * 1000; }
std::int64_t NowMicroseconds() { return headless_state().nowUs; }
void SetCalendarTime(std::time_t t) { headless_state().calendar = t; }
void SetProgramDirectory(const std::string& dir) { headless_state().programDirectory = dir; }
void SetDesktopDepth(int bitsPerPixel) { headless_state().desktopDepth = bitsPerPixel; }

// A key pressed or let go while Alt is held comes as the system's, marked, as
// the SDL back end has it from the keyboard.
void PostKey(int vk, bool down) {
  // Alt's own state is tracked; keys posted while it is held are marked as system keys, but Alt
  // itself never is.
  if (vk == VK_MENU) headless_state().altHeld = down;
  detail::EnqueueKey(vk, down, headless_state().altHeld && vk != VK_MENU);
}

void PostMouseMove(int x, int y) { detail::EnqueuePointerMove(x, y); }

void PostMouseButton(bool left, bool down, bool doubleClick) {
  Msg m;
  m.window = 1;
  // doubleClick matters only for a press; a release is always the plain up message.
  if (left) m.message = down ? (doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
  else m.message = down ? (doubleClick ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
  detail::Enqueue(m);
}

void SetCursorScreenPos(int x, int y) {
  headless_state().cursorX = x;
  headless_state().cursorY = y;
}

const std::vector<ShownBox>& ShownBoxes() { return headless_state().boxes; }
void ClearShownBoxes() { headless_state().boxes.clear(); }
void SetQuestionAnswer(int id) { headless_state().questionAnswer = id; }
void SetOtherInstanceRunning(bool running) { headless_state().otherInstanceRunning = running; }
int RaiseRequests() { return headless_state().raiseRequests; }
int PresentCount() { return headless_state().presents; }
int VblankWaits() { return headless_state().vblankWaits; }

// Gives zero sizes and an empty frame until a frame has been kept.
const std::vector<std::uint16_t>& LastFrame(int& width, int& height) {
  width = headless_state().frameWidth;
  height = headless_state().frameHeight;
  return headless_state().frame;
}

void SetKeepFrames(bool keep) { headless_state().keepFrames = keep; }

bool CursorVisible() { return headless_state().cursorVisible; }
bool WindowOpen() { return headless_state().windowOpen; }

void SetJoystick(int stick, bool connected, std::uint32_t x, std::uint32_t y, std::uint32_t buttons) {
  // Stick numbers out of range are ignored.
  if (stick < 0 || stick >= kJoystickCount) return;
  detail::g_fakeSticks[stick] = {connected, {x, y, buttons}};
}

void ResetJoysticks() {
  for (int i = 0; i < kJoystickCount; ++i) SetJoystick(i, false, 0, 0, 0);
}

void Reset() {
  // Reset does not touch the fake sticks, which live outside this state.
  headless_state() = detail::HeadlessState{};
  detail::ResetQueue();
  detail::ResetAudio();
  detail::ResetDrawLog();
}

}  // namespace plat::headless
