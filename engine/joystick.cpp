/*
 * Reads joysticks through the platform query and turns raw positions and buttons into game input.
 * JoystickCalibrate stores each stick's resting position as its centre, and every direction call
 * compares against it. The edge, hold and analog-ramp calls keep per-stick state in JoystickStates
 * and advance it on each call, scaled by FrameSeconds where timed. Calling one twice in a frame
 * therefore advances it twice.
 */
#include "engine/joystick.h"

#include "engine/convert.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/state.h"
#include "platform/joystick.h"

GAME_STATE std::int32_t JoystickCentreX[kJoysticks];
GAME_STATE std::int32_t JoystickCentreY[kJoysticks];
GAME_STATE JoystickStateRecord JoystickStates[kJoysticks];

namespace {

constexpr int kTrackedButtons = 4;

bool ValidStick(int stick) { return stick >= 0 && stick < kJoysticks; }

// One query; a stick out of range reads as unreadable.
bool Query(int stick, plat::JoyState* state) { return ValidStick(stick) && plat::JoyGetPos(stick, state); }

// Button n is bit n - 1 of the mask, so button 1 is bit 0.
bool Down(const plat::JoyState& state, int button) { return (state.buttons >> (button - 1)) & 1u; }

// -1 at or below half the centre, 1 at or above one and a half times it.
int AxisDirection(std::uint32_t position, std::int32_t centre) {
  // For example, with centre 32768, a position of 16384 or less gives -1, 49152 or more gives 1,
  // and anything between gives 0.
  const long long p = position, half = centre / 2;
  if (p <= half) return -1;
  if (p >= half + centre) return 1;
  return 0;
}

void Out4(int* b1, int* b2, int* b3, int* b4, const int (&values)[kTrackedButtons]) {
  int* outs[kTrackedButtons] = {b1, b2, b3, b4};
  for (int i = 0; i < kTrackedButtons; ++i)
    if (outs[i]) *outs[i] = values[i];
}

void Out2(int* x, int* y, int vx, int vy) {
  if (x) *x = vx;
  if (y) *y = vy;
}

// The key-state machine of the keyboard, with the same gate.
int NextEdge(int previous, bool down) {
  // States are 0 up, 1 pressed this call, 3 still down and 2 released this call. While a
  // transition runs, the scroll window shows or text input is on, the state is forced to 0. A
  // button still held when this ends therefore reads 1 again.
  int next = down ? (previous == 0 ? 1 : 3) : (previous == 1 || previous == 3 ? 2 : 0);
  if (TransitionState.counter != 0 || ScrollWindowShown || TextInputMode) next = 0;
  return next;
}

int UpdateEdge(int stick, int index, bool down) {
  std::int32_t& state = JoystickStates[stick].buttonStates[index];
  state = NextEdge(state, down);
  return state;
}

int UpdateHold(int stick, int index, bool down) {
  JoystickStateRecord& s = JoystickStates[stick];
  float& ramp = s.holdRamps[index];
  if (down) {
    // For example, holdRate 200 at 1/60 s per frame adds about 3.33 per frame and reaches 100
    // after 30 frames. Release drops the ramp straight to 0.
    ramp += FrameSeconds * s.holdRate;
    if (ramp >= 100.0f) ramp = 100.0f;
  } else {
    ramp = 0.0f;
  }
  return TruncToInt(ramp);
}

// The four tracked buttons of one query through one of the per-button updates.
template <typename Update>
void UpdateFour(int stick, int* b1, int* b2, int* b3, int* b4, Update update) {
  plat::JoyState state{};
  int values[kTrackedButtons] = {};
  // A failed query gives four zeros and leaves the stored edge and hold state untouched.
  if (Query(stick, &state))
    for (int i = 0; i < kTrackedButtons; ++i) values[i] = update(stick, i, Down(state, i + 1));
  Out4(b1, b2, b3, b4, values);
}

// With a direction, the ramp moves toward ±100 and clamps there. Without one, it decays toward 0
// by `step` without crossing it; for example, 2 with step 5 gives 0.
float RampStep(float ramp, int direction, float step) {
  if (direction != 0) {
    ramp += static_cast<float>(direction) * step;
    return ramp >= 100.0f ? 100.0f : ramp <= -100.0f ? -100.0f : ramp;
  }
  if (ramp > 0.0f) return ramp - step < 0.0f ? 0.0f : ramp - step;
  if (ramp < 0.0f) return ramp + step > 0.0f ? 0.0f : ramp + step;
  return ramp;
}

}  // namespace

void JoystickInit() {
  plat::JoyConfigChanged();
  JoystickCalibrate();
  for (JoystickStateRecord& s : JoystickStates) s = JoystickStateRecord{};
}

void JoystickCalibrate() {
  for (int stick = 0; stick < kJoysticks; ++stick) {
    plat::JoyState state{};
    const bool read = Query(stick, &state);
    // The stick is taken to be at rest at start-up.
    JoystickCentreX[stick] = read ? static_cast<std::int32_t>(state.x) : 0;
    JoystickCentreY[stick] = read ? static_cast<std::int32_t>(state.y) : 0;
  }
}

void JoystickClearButtons() {
  for (JoystickStateRecord& s : JoystickStates) {
    s.rampX = s.rampY = 0.0f;
    for (float& r : s.holdRamps) r = 0.0f;
  }
}

void JoystickSetRamp(int stick, float axisRate, float holdRate) {
  if (!ValidStick(stick)) return;
  JoystickStates[stick].axisRate = axisRate;
  JoystickStates[stick].holdRate = holdRate;
}

void JoystickGetCentre(int stick, int* x, int* y) {
  if (ValidStick(stick)) Out2(x, y, JoystickCentreX[stick], JoystickCentreY[stick]);
  else Out2(x, y, 0, 0);
}

int JoystickButton(int stick, int n) {
  plat::JoyState state{};
  // Buttons outside 1 to 32 read 0 without a query.
  return n >= 1 && n <= 32 && Query(stick, &state) && Down(state, n) ? 1 : 0;
}

int JoystickButtonEdge(int stick, int n) {
  plat::JoyState state{};
  // Edges and holds track only buttons 1 to 4.
  if (n < 1 || n > kTrackedButtons || !Query(stick, &state)) return 0;
  return UpdateEdge(stick, n - 1, Down(state, n));
}

void JoystickButtons4(int stick, int* b1, int* b2, int* b3, int* b4) {
  UpdateFour(stick, b1, b2, b3, b4, [](int, int, bool down) { return down ? 1 : 0; });
}

void JoystickButtonEdges4(int stick, int* b1, int* b2, int* b3, int* b4) {
  UpdateFour(stick, b1, b2, b3, b4, UpdateEdge);
}

int JoystickButtonHold(int stick, int n) {
  if (!ValidStick(stick) || n < 1 || n > kTrackedButtons) return 0;
  // Makes its own query through JoystickButton. An unreadable stick counts as released and clears
  // the ramp.
  return UpdateHold(stick, n - 1, JoystickButton(stick, n) != 0);
}

void JoystickButtonHolds4(int stick, int* b1, int* b2, int* b3, int* b4) {
  UpdateFour(stick, b1, b2, b3, b4, UpdateHold);
}

void JoystickDirection(int stick, int* dx, int* dy) {
  plat::JoyState state{};
  if (!Query(stick, &state)) return Out2(dx, dy, 0, 0);
  Out2(dx, dy, AxisDirection(state.x, JoystickCentreX[stick]), AxisDirection(state.y, JoystickCentreY[stick]));
}

int JoystickKeypadDirection(int stick) {
  plat::JoyState state{};
  if (!Query(stick, &state)) return 5;
  const int dx = AxisDirection(state.x, JoystickCentreX[stick]);
  // For example, dx 1 and dy -1 give 5 + 1 + 3 = 9, the top-right key. An unreadable stick gives
  // 5.
  const int dy = AxisDirection(state.y, JoystickCentreY[stick]);
  // Rows of the keypad from the top: 7 8 9, 4 5 6, 1 2 3.
  return 5 + dx - 3 * dy;
}

void JoystickPosition(int stick, int* x, int* y) {
  plat::JoyState state{};
  if (!Query(stick, &state)) return Out2(x, y, 0, 0);
  Out2(x, y, static_cast<int>(state.x), static_cast<int>(state.y));
}

void JoystickAnalogRamp(int stick, int* x, int* y) {
  plat::JoyState state{};
  if (!Query(stick, &state)) return Out2(x, y, 0, 0);
  JoystickStateRecord& s = JoystickStates[stick];
  // axisRate is in ramp units per second, scaled by this frame's FrameSeconds.
  const float step = s.axisRate * FrameSeconds;
  s.rampX = RampStep(s.rampX, AxisDirection(state.x, JoystickCentreX[stick]), step);
  s.rampY = RampStep(s.rampY, AxisDirection(state.y, JoystickCentreY[stick]), step);
  Out2(x, y, TruncToInt(s.rampX), TruncToInt(s.rampY));
}
