// Whose held keys and buttons are, around a message box: each case a run of
// events as SDL reads them, a box coming and going between them, and which
// of them the game hears.
#include "platform/sdl/held_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Steps kBoxUp and kBoxGone are not events: they only turn the box on or off. kRepeat is a
// key-down with its repeat flag set, and the kOther steps use a second key, so two keys can be
// held at once.
enum class Step { kBoxUp, kBoxGone, kDown, kRepeat, kUp, kButtonDown, kButtonUp, kOtherDown, kOtherUp };

// Only event steps count in heard, so box steps get no letter: the case "a key pressed again after
// a box" has six steps and four letters.
struct Case {
  const char* name;
  std::vector<Step> steps;
  std::string heard;  // one letter for each event: y heard, n not
};

// The default branch covers kButtonUp; box steps never reach this function.
SDL_Event EventOf(Step step) {
  SDL_Event e{};
  switch (step) {
    case Step::kDown:
    case Step::kRepeat:
    case Step::kOtherDown:
      e.type = SDL_KEYDOWN;
      break;
    case Step::kUp:
    case Step::kOtherUp:
      e.type = SDL_KEYUP;
      break;
    case Step::kButtonDown:
      e.type = SDL_MOUSEBUTTONDOWN;
      break;
    default:
      e.type = SDL_MOUSEBUTTONUP;
      break;
  }
  e.key.repeat = step == Step::kRepeat;
  // Every key step other than kOtherDown and kOtherUp uses Return, so kDown, kRepeat and kUp all
  // press and release the same key.
  e.key.keysym.scancode =
      step == Step::kOtherDown || step == Step::kOtherUp ? SDL_SCANCODE_LSHIFT : SDL_SCANCODE_RETURN;
  // This is set last because e.key and e.button share SDL_Event's union, so the button value is
  // the one that stays for mouse events.
  if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) e.button.button = SDL_BUTTON_LEFT;
  return e;
}

using S = Step;
// As an example, "the game's key, let go in a box" traces like this: kDown with no box gives y,
// kRepeat inside the box gives n, and kUp in the box still gives y, because the game held that key
// down before the box came up.
const Case kCases[] = {
    {"a key with no box", {S::kDown, S::kRepeat, S::kUp}, "yyy"},
    {"a click with no box", {S::kButtonDown, S::kButtonUp}, "yy"},
    {"a key pressed and let go in a box", {S::kBoxUp, S::kDown, S::kRepeat, S::kUp, S::kBoxGone}, "nnn"},
    {"a click in a box", {S::kBoxUp, S::kButtonDown, S::kButtonUp, S::kBoxGone}, "nn"},
    {"a key pressed in a box, held past it", {S::kBoxUp, S::kDown, S::kBoxGone, S::kRepeat, S::kUp}, "nnn"},
    {"a click begun in a box", {S::kBoxUp, S::kButtonDown, S::kBoxGone, S::kButtonUp}, "nn"},
    {"the game's key, let go in a box", {S::kDown, S::kBoxUp, S::kRepeat, S::kUp, S::kBoxGone}, "yny"},
    {"the game's key, held through a box", {S::kDown, S::kBoxUp, S::kRepeat, S::kBoxGone, S::kRepeat, S::kUp}, "ynyy"},
    {"the game's button, let go in a box", {S::kButtonDown, S::kBoxUp, S::kButtonUp, S::kBoxGone}, "yy"},
    {"a key pressed again after a box", {S::kBoxUp, S::kDown, S::kUp, S::kBoxGone, S::kDown, S::kUp}, "nnyy"},
    {"another key, the game's, in a box", {S::kOtherDown, S::kBoxUp, S::kDown, S::kOtherUp, S::kUp}, "ynyn"},
    {"a release never seen pressed", {S::kUp, S::kBoxUp, S::kUp}, "yy"},
};

TEST(HeldInput, TheGameHearsItsOwnKeysAndNoneOfABoxs) {
  for (const Case& c : kCases) {
    // Each case gets a fresh HeldInput, so no held key or button carries over from an earlier
    // case.
    plat::detail::HeldInput held;
    std::string heard;
    for (Step step : c.steps) {
      if (step == Step::kBoxUp || step == Step::kBoxGone) {
        held.SetBoxUp(step == Step::kBoxUp);
      } else {
        heard += held.ForGame(EventOf(step)) ? 'y' : 'n';
      }
    }
    EXPECT_EQ(heard, c.heard) << c.name;
  }
}

TEST(HeldInput, TheGameHearsEveryOtherEventWithABoxUp) {
  plat::detail::HeldInput held;
  held.SetBoxUp(true);
  // While a box is up, events that are neither key nor button events are still passed on to the
  // game.
  for (Uint32 type : {SDL_WINDOWEVENT, SDL_MOUSEMOTION, SDL_QUIT, SDL_MOUSEWHEEL}) {
    SDL_Event e{};
    e.type = type;
    EXPECT_TRUE(held.ForGame(e)) << "event type " << type;
  }
}

}  // namespace
