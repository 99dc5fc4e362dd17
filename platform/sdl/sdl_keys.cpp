/*
 * Maps an SDL key symbol to a virtual-key code. Runs of keys that are contiguous in SDL (letters,
 * digits, F1 to F12, keypad 1 to 9) are mapped by offset, and single keys are mapped through a
 * switch. Any other key gives 0.
 */
#include "platform/sdl/sdl_keys.h"

#include "platform/messages.h"

namespace plat::detail {

int VirtualKeyFromSdl(const SDL_Keysym& key) {
  SDL_Keycode k = key.sym;
  // Letters become their upper-case ASCII code: SDLK_c is two past SDLK_a, so it gives 'A' + 2,
  // 'C'.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  // Keypad 3 is two past keypad 1, so it gives VK_NUMPAD0 + 3. SDL places keypad 0 after keypad 9,
  // so it needs its own case in the switch.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_KP_0:
      return VK_NUMPAD0;
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    // Left and right modifiers collapse into one code each, so the caller cannot tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_PAUSE:
      return VK_PAUSE;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_END:
      return VK_END;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    default:
      return 0;
  }
}

}  // namespace plat::detail
