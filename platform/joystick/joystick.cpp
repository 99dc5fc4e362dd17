/*
 * Passes joystick reads and change notices to the current back end, refusing bad stick numbers and
 * null output.
 */
#include "platform/joystick.h"

#include "platform/backend.h"

namespace plat {

bool JoyGetPos(int stick, JoyState* state) {
  if (stick < 0 || stick >= kJoystickCount || !state) return false;
  return detail::Current().ReadJoystick(stick, *state);
}

void JoyConfigChanged() { detail::Current().JoysticksChanged(); }

}  // namespace plat
