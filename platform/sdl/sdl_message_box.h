#pragma once
#include <SDL.h>

namespace plat::detail {

// Events for other windows that arrive while the box is up go here, so the
// game still sees them (key releases above all).
using ForwardEvent = void (*)(const SDL_Event& event, void* user);

// A modal box drawn with our own fonts, so Japanese texts show on any desktop.
// Returns IDOK, IDYES or IDNO; -1 when no box window could be opened.
int ShowDrawnMessageBox(SDL_Window* owner, const char* text, const char* caption, bool question, ForwardEvent forward,
                        void* user);

}  // namespace plat::detail
