#include "platform/joystick.h"

#include <SDL.h>

#include "platform/plat.h"

namespace plat {
namespace {

struct FakeStick {
  bool connected;
  JoyState state;
};
FakeStick g_fake[kJoystickCount];

SDL_Joystick* g_sdl[kJoystickCount];
bool g_sdlStarted = false;

bool StartSdlJoysticks() {
  // SDL_Quit took the sticks with it.
  if (g_sdlStarted && !SDL_WasInit(SDL_INIT_JOYSTICK)) {
    g_sdlStarted = false;
    for (SDL_Joystick*& j : g_sdl) j = nullptr;
  }
  if (!g_sdlStarted) g_sdlStarted = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  return g_sdlStarted;
}

// SDL axes run from -32768 to 32767; the engine's from 0 to 65535.
std::uint32_t Axis(SDL_Joystick* j, int axis) {
  if (axis >= SDL_JoystickNumAxes(j)) return 32767;
  return static_cast<std::uint32_t>(static_cast<int>(SDL_JoystickGetAxis(j, axis)) + 32768);
}

bool ReadSdl(int stick, JoyState* state) {
  if (!StartSdlJoysticks()) return false;
  SDL_JoystickUpdate();
  SDL_Joystick*& j = g_sdl[stick];
  if (j && !SDL_JoystickGetAttached(j)) {
    SDL_JoystickClose(j);
    j = nullptr;
  }
  // A stick plugged in later is opened when it is first asked for.
  if (!j && stick < SDL_NumJoysticks()) j = SDL_JoystickOpen(stick);
  if (!j) return false;
  state->x = Axis(j, 0);
  state->y = Axis(j, 1);
  state->buttons = 0;
  int buttons = SDL_JoystickNumButtons(j);
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(j, b)) state->buttons |= 1u << b;
  return true;
}

}  // namespace

bool JoyGetPos(int stick, JoyState* state) {
  if (stick < 0 || stick >= kJoystickCount || !state) return false;
  if (IsHeadless()) {
    if (!g_fake[stick].connected) return false;
    *state = g_fake[stick].state;
    return true;
  }
  return ReadSdl(stick, state);
}

void JoyConfigChanged() {
  if (IsHeadless() || !StartSdlJoysticks()) return;
  for (SDL_Joystick*& j : g_sdl) {
    if (j) SDL_JoystickClose(j);
    j = nullptr;
  }
}

}  // namespace plat

namespace plat::headless {

void SetJoystick(int stick, bool connected, std::uint32_t x, std::uint32_t y, std::uint32_t buttons) {
  if (stick < 0 || stick >= kJoystickCount) return;
  g_fake[stick] = {connected, {x, y, buttons}};
}

void ResetJoysticks() {
  for (int i = 0; i < kJoystickCount; ++i) SetJoystick(i, false, 0, 0, 0);
}

}  // namespace plat::headless
