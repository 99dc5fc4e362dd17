// The SDL back end's joysticks: opened when first asked for, read as the
// multimedia joystick call reports them.
#pragma once
#include <SDL.h>

#include "platform/joystick.h"

namespace plat::detail {

class SdlJoysticks {
 public:
  bool Read(int stick, JoyState& state);
  // Closes every open stick; the next read looks for them again.
  void Forget();

 private:
  bool Start();
  SDL_Joystick* sticks_[kJoystickCount] = {};
  bool started_ = false;
};

}  // namespace plat::detail
