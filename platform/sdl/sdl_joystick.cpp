#include "platform/sdl/sdl_joystick.h"

#include <cstdint>

namespace plat::detail {
namespace {

// SDL axes run from -32768 to 32767; the engine's from 0 to 65535.
std::uint32_t Axis(SDL_Joystick* j, int axis) {
  if (axis >= SDL_JoystickNumAxes(j)) return 32767;
  return static_cast<std::uint32_t>(static_cast<int>(SDL_JoystickGetAxis(j, axis)) + 32768);
}

}  // namespace

bool SdlJoysticks::Start() {
  // SDL_Quit took the sticks with it.
  if (started_ && !SDL_WasInit(SDL_INIT_JOYSTICK)) {
    started_ = false;
    for (SDL_Joystick*& j : sticks_) j = nullptr;
  }
  if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  return started_;
}

bool SdlJoysticks::Read(int stick, JoyState& state) {
  if (!Start()) return false;
  SDL_JoystickUpdate();
  SDL_Joystick*& j = sticks_[stick];
  if (j && !SDL_JoystickGetAttached(j)) {
    SDL_JoystickClose(j);
    j = nullptr;
  }
  // A stick plugged in later is opened when it is first asked for.
  if (!j && stick < SDL_NumJoysticks()) j = SDL_JoystickOpen(stick);
  if (!j) return false;
  state.x = Axis(j, 0);
  state.y = Axis(j, 1);
  state.buttons = 0;
  int buttons = SDL_JoystickNumButtons(j);
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(j, b)) state.buttons |= 1u << b;
  return true;
}

void SdlJoysticks::Forget() {
  if (!Start()) return;
  for (SDL_Joystick*& j : sticks_) {
    if (j) SDL_JoystickClose(j);
    j = nullptr;
  }
}

}  // namespace plat::detail
