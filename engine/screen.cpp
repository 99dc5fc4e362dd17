/*
 * Sets up the display. Screen releases any earlier set-up, takes the size, settles the display
 * depth, creates the back surface and the internal objects below kFirstPictureSlot (each the
 * screen's size), then sets the RGB565 pixel format, builds the sine and blend tables, resets the
 * picture slots and starts sound, MIDI, input, fonts and the joystick. The globals defined here
 * are the state the blits read, and ViewRect returns to the whole screen on each set-up.
 */
#include "engine/screen.h"

#include <cstdio>
#include <initializer_list>

#include "engine/cursor.h"
#include "engine/error_box.h"
#include "engine/font_list.h"
#include "engine/globals.h"
#include "engine/joystick.h"
#include "engine/keys.h"
#include "engine/machine.h"
#include "engine/midi.h"
#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/sound_objects.h"
#include "engine/state.h"

GAME_STATE plat::Surface* BackSurface = nullptr;
GAME_STATE int ScreenWidth = 0;
GAME_STATE int ScreenHeight = 0;
GAME_STATE RectI ViewRect = {0, 0, 0, 0};
GAME_STATE int FullScreenDepth = 16;
GAME_STATE int FullScreenDepthFallback1 = 0;
GAME_STATE int FullScreenDepthFallback2 = 0;
GAME_STATE int StretchAvailable = 0;
GAME_STATE RectI PresentSourceRect = {0, 0, 0, 0};
GAME_STATE long long RefusedBlitCount = 0;

namespace {

constexpr const char* kOp = "engDraw::Screen";

struct InternalObject {
  const char* name;
  const char* failure;
};

const InternalObject kInternalObjects[kFirstPictureSlot] = {
    {"内部用１", "Bufferスプライトが生成できません"},
    {"内部用２", "Screenスプライトが生成できません"},
    {"内部用３", "Fontスプライトが生成できません"},
    {"内部用４", "Fontバッファスプライトが生成できません"},
};

// Our display takes any mode of our surfaces' depth and no other.
bool SetDisplayMode() {
  // The requested depth stands if it matches; otherwise the fallbacks are tried in order and a 0
  // ends the list. With depth 32 and fallbacks 16 and 0, the depth becomes 16 and the result is
  // true; with fallbacks 24 and 0, it is left at 24 and the result is false.
  if (FullScreenDepth == kSurfaceDepth) return true;
  for (int fallback : {FullScreenDepthFallback1, FullScreenDepthFallback2}) {
    if (fallback == 0) break;
    FullScreenDepth = fallback;
    if (FullScreenDepth == kSurfaceDepth) return true;
  }
  return false;
}

int MakeInternalObject(int slot, int width, int height) {
  ObjectRecord& r = ObjectTable[slot];
  ResetObjectRecord(r);
  r.surface = plat::CreateSurface(width, height);
  // Screen stops at the first slot that fails, so later slots are not made.
  if (!r.surface) return engSystem::ErrorBox(kOp, kInternalObjects[slot].failure);
  engDraw::SetSurfaceColorKey(r.surface, 0);
  // snprintf cuts the name to the record's buffer and ends it with a terminator.
  std::snprintf(r.name, sizeof(r.name), "%s", kInternalObjects[slot].name);
  r.width = static_cast<std::uint16_t>(width);
  r.height = static_cast<std::uint16_t>(height);
  return 1;
}

}  // namespace

namespace engDraw {

void SetViewRect(int left, int top, int right, int bottom) { ViewRect = {left, top, right, bottom}; }

void SetFullScreenDepth(int depth, int fallback1, int fallback2) {
  FullScreenDepth = depth;
  FullScreenDepthFallback1 = fallback1;
  FullScreenDepthFallback2 = fallback2;
}

int Screen(int width, int height, int) {
  // A second set-up replaces the first instead of leaking it.
  ReleaseAll();
  ErrorFlag = 0;
  if (width == -1) {
    width = DesiredClientWidth;
    height = DesiredClientHeight;
  }
  ScreenWidth = width;
  ScreenHeight = height;
  SetViewRect(0, 0, width, height);
  if (FullScreen) {
    if (!SetDisplayMode()) return engSystem::ErrorBox(kOp, "解像度が変更できません");
  } else {
    // Windowed, the desktop's depth replaces whatever depth was requested.
    FullScreenDepth = engSystem::DesktopDepth();
  }
  BackSurface = plat::CreateSurface(width, height);
  if (!BackSurface) return engSystem::ErrorBox(kOp, "裏画面が生成できません");
  for (int slot = 0; slot < kFirstPictureSlot; ++slot) {
    if (!MakeInternalObject(slot, width, height)) return 0;
  }
  // Software stretching is always there.
  StretchAvailable = 1;
  // The masks give red five bits from bit 11, green six from bit 5 and blue five from bit 0.
  SetPixelFormat(0xF800, 0x07E0, 0x001F);
  BuildSineTable();
  // Our surfaces are RGB565 whatever the desktop is, so the tables every
  // effect reads are always built.
  BuildBlendTables();
  // Only the slots from kFirstPictureSlot on are reset here; each internal slot was reset as it
  // was made.
  for (int slot = kFirstPictureSlot; slot < kObjectSlots; ++slot) ResetObjectRecord(ObjectTable[slot]);
  PresentSourceRect = {0, 0, width, height};
  WindowScreenRect = {WindowOriginX, WindowOriginY, WindowOriginX + width, WindowOriginY + height};
  SoundInit();
  SoundEmptySlots();
  MidiInit();
  engSystem::ResetInput();
  InitFonts();
  JoystickInit();
  if (CursorClipWanted) engSystem::ClipCursorToClient();
  return 1;
}

}  // namespace engDraw
