// Joysticks 0 and 1 (the system's first and second), read as the multimedia
// joystick call reports them: axes 0 to 65535 (centre about 32767), up to 32
// buttons as bits. Headless runs have a fake device that tests drive.
#pragma once
#include <cstdint>

namespace plat {

constexpr int kJoystickCount = 2;

struct JoyState {
  std::uint32_t x, y;
  std::uint32_t buttons;  // bit n-1 for button n
};

// False for a stick that is missing, unplugged or out of range.
bool JoyGetPos(int stick, JoyState* state);
// The set of sticks may have changed: look for them again.
void JoyConfigChanged();

}  // namespace plat

namespace plat::headless {

// Plugs (or unplugs) fake stick 0 or 1 with its position and button mask.
void SetJoystick(int stick, bool connected, std::uint32_t x, std::uint32_t y, std::uint32_t buttons);
// Both fake sticks unplugged.
void ResetJoysticks();

}  // namespace plat::headless
