#include "platform/sdl/held_input.h"

namespace plat::detail {

HeldInput::Holder* HeldInput::HolderOf(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int code = e.key.keysym.scancode;
      return code >= 0 && code < SDL_NUM_SCANCODES ? &keys_[code] : nullptr;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return &buttons_[e.button.button];
    default:
      return nullptr;
  }
}

bool HeldInput::ForGame(const SDL_Event& e) {
  Holder* held = HolderOf(e);
  if (!held) return true;
  if (e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN) {
    if (*held == Holder::kNone) *held = boxUp_ ? Holder::kBox : Holder::kGame;
    // A key held down repeats: the game hears its own key's repeats, but not
    // while a box is up.
    return *held == Holder::kGame && !boxUp_;
  }
  // A release the game never saw the press of (made in another program's
  // window) lifts nothing and goes to it as ever.
  const Holder was = *held;
  *held = Holder::kNone;
  return was != Holder::kBox;
}

}  // namespace plat::detail
