#pragma once
#include <SDL.h>

namespace plat::detail {

// The program behind a box, which goes on hearing from the world while the box is up.
struct BoxOwner {
  SDL_Window* window;  // the box is modal for it; may be none
  // The events of other windows go here, so the game still hears of them
  // (a close, a move, the pointer), and so does every key and mouse button
  // event, the box's own too: the owner keeps whose each held key is, and
  // lets the game hear only the releases of its own (HeldInput).
  void (*forward)(const SDL_Event& event, void* user);
  // A second copy's raise requests arrive on `requests` (-1: none), and
  // `takeRequests` answers them: true when one asked to be shown the game.
  int requests;
  bool (*takeRequests)(void* user);
  void* user;
};

// A modal box drawn with our own fonts, so Japanese texts show on any desktop.
// The keys typed while it is up are its own, whichever of our windows SDL says
// holds the keyboard. Closing with the keyboard, it gives it to the owner's
// window (focus_back.h). Returns IDOK, IDYES or IDNO; -1 when no box window
// could be opened.
int ShowDrawnMessageBox(const char* text, const char* caption, bool question, const BoxOwner& owner);

}  // namespace plat::detail
