// Whose each held key and mouse button is, as the game's window is kept from
// input while a message box is up (as the system disables a modal box's
// owner). A press the game heard is the game's until its release, which the
// game hears whenever it comes, a box up or not: no key stays down in its key
// state. A press made while a box is up is the box's, whichever of our
// windows SDL names (it may say the game's holds the keyboard): the game
// hears nothing of it, neither its repeats nor its release, even once the box
// has gone.
#pragma once
#include <SDL.h>

namespace plat::detail {

class HeldInput {
 public:
  void SetBoxUp(bool up) { boxUp_ = up; }
  // Whether the game is to hear `e`; every event but a key's or a mouse
  // button's it does.
  bool ForGame(const SDL_Event& e);

 private:
  enum class Holder : unsigned char { kNone, kGame, kBox };
  // Where `e`'s key or button is kept; nullptr for any other event.
  Holder* HolderOf(const SDL_Event& e);

  bool boxUp_ = false;
  Holder keys_[SDL_NUM_SCANCODES] = {};  // by scancode: one per physical key
  Holder buttons_[256] = {};             // by SDL's button number
};

}  // namespace plat::detail
