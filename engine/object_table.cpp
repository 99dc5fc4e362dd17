/*
 * Keeps the table of picture objects: each slot holds a surface with its name, size and colour
 * key, and a slot with an empty name is free. LoadObject and CreateObject claim the first free
 * slot from kFirstPictureSlot on, SwapObject reloads a given slot in place, and RestoreSurfaces
 * brings back lost surfaces and reloads named pictures from their files or through PackReloadHook.
 * A new picture takes its key from LoadColorKey or the corner mode, so SetLoadColorKey or
 * SetLoadColorKeyCorner is called before the load it is meant for.
 */
#include "engine/object_table.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/bmp_reader.h"
#include "engine/error_box.h"
#include "engine/files.h"
#include "engine/picture_prefetch.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "platform/surface_blit.h"

GAME_STATE ObjectRecord ObjectTable[kObjectSlots] = {};
// LoadColorKey is a COLORREF; when LoadColorKeyCorner is set, new pictures key on their first
// pixel instead.
GAME_STATE int LoadColorKey = 0;
GAME_STATE int LoadColorKeyCorner = 0;
// RestoreSurfaces calls this for pictures marked as from a pack; when null, those reload through
// SwapObject.
GAME_STATE int (*PackReloadHook)(const char* name, int slot, int kind) = nullptr;

namespace {

constexpr const char* kLoadOp = "engDraw::LoadObject";
constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
constexpr const char* kTooManyObjects = "オブジェクト数が多過ぎます";
constexpr const char* kCannotLoad = "BMPファイルを読み込めません";

void Claim(ObjectRecord& r, const char* name) {
  // The name is cut to the record's field, and the memory kind resets to 2.
  std::snprintf(r.name, sizeof(r.name), "%s", name);
  r.fromPack = 0;
  r.memoryKind = 2;
}

int FirstFreeSlot() {
  for (int i = kFirstPictureSlot; i < kObjectSlots; ++i) {
    // Slots below kFirstPictureSlot are never handed out; 0 means every picture slot is named, and
    // callers take it as failure.
    if (ObjectTable[i].name[0] == 0) return i;
  }
  return 0;
}

// Keys a new picture from the load-time key, after its pixels are in.
void KeyNewPicture(ObjectRecord& r) {
  // A key of -1 makes SurfaceColorValue take the surface's first pixel.
  r.colorKey = LoadColorKeyCorner ? -1 : LoadColorKey;
  engDraw::SetSurfaceColorKey(r.surface, r.colorKey);
}

// Steps shared by the load and the swap: path, bitmap, key.
int LoadIntoSlot(const char* operation, ObjectRecord& r) {
  std::string path = std::string(engSystem::ModuleDirectory(0)) + r.name;
  // Longer than the system takes: the box names it.
  if (path.size() >= PATH_MAX) return engSystem::PathErrorBox(operation, kCannotLoad, path);
  r.surface = engDraw::LoadBitmapSurface(path.c_str(), &r.width, &r.height, r.memoryKind);
  // No program resources to fall back on here: a file that gives no bitmap fails.
  if (!r.surface) return engSystem::ErrorBox(operation, kCannotLoad);
  KeyNewPicture(r);
  return 1;
}

// The pixel value GDI would write for a COLORREF on an RGB565 surface.
std::uint16_t ColorRefPixel(int colorref) {
  // Each channel keeps its top bits, 5 for red and blue and 6 for green: 0x00FF8040 gives (8 <<
  // 11) | (32 << 5) | 31 = 0x441F.
  unsigned red = colorref & 0xFF, green = (colorref >> 8) & 0xFF, blue = (colorref >> 16) & 0xFF;
  return static_cast<std::uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
}

}  // namespace

// Empties a record without destroying its surface; ReleaseAll destroys the surface before calling
// it.
void ResetObjectRecord(ObjectRecord& r) {
  r.surface = nullptr;
  r.name[0] = 0;
  r.fromPack = 0;
  r.memoryKind = 2;
  r.colorKey = 0;
  r.width = r.height = 0;
}

namespace engDraw {

plat::Surface* ObjectSurface(int slot) {
  // A slot outside the table gives null.
  if (slot < 0 || slot >= kObjectSlots) return nullptr;
  return ObjectTable[slot].surface;
}

int LoadObject(const char* name, int) {
  // An over-long name fails before any slot is claimed.
  if (std::strlen(name) > kObjectNameLimit) return engSystem::ErrorBox(kLoadOp, kNameTooLong);
  int slot = FirstFreeSlot();
  if (slot == 0) return engSystem::ErrorBox(kLoadOp, kTooManyObjects);
  Claim(ObjectTable[slot], name);
  if (!LoadIntoSlot(kLoadOp, ObjectTable[slot])) return 0;
  return slot;
}

int CreateObject(int width, int height, int) {
  int slot = FirstFreeSlot();
  if (slot == 0) return engSystem::ErrorBox("engDraw::CreateObject", kTooManyObjects);
  ObjectRecord& r = ObjectTable[slot];
  Claim(r, "*");
  // The record keeps the sides in 16 bits.
  r.width = static_cast<std::uint16_t>(width);
  r.height = static_cast<std::uint16_t>(height);
  r.surface = plat::CreateSurface(width, height);
  if (!r.surface) return engSystem::ErrorBox("engDraw::CreateObject", "スプライトを作成できません");
  KeyNewPicture(r);
  return slot;
}

int SwapObject(const char* name, int slot, int) {
  if (std::strlen(name) > kObjectNameLimit) return engSystem::ErrorBox("engDraw::SwapObject", kNameTooLong);
  if (slot < 0 || slot >= kObjectSlots) return 0;
  ObjectRecord& r = ObjectTable[slot];
  // The old surface is destroyed before the new one is read.
  plat::DestroySurface(r.surface);
  r.surface = nullptr;
  // The name may be the slot's own (a reload): copy it before writing.
  char copy[32];
  std::snprintf(copy, sizeof(copy), "%s", name);
  Claim(r, copy);
  return LoadIntoSlot("engDraw::SwapObject", r);
}

void ReleaseObject(int slot) {
  if (slot < 0 || slot >= kObjectSlots || !ObjectTable[slot].surface) return;
  ObjectRecord& r = ObjectTable[slot];
  plat::DestroySurface(r.surface);
  r.surface = nullptr;
  r.name[0] = 0;
  r.colorKey = 0;
  r.width = r.height = 0;
}

int ReleaseAll() {
  for (ObjectRecord& r : ObjectTable) {
    if (!r.surface) continue;
    plat::DestroySurface(r.surface);
    ResetObjectRecord(r);
  }
  // The back surface is destroyed along with every picture.
  plat::DestroySurface(BackSurface);
  BackSurface = nullptr;
  return 1;
}

void RestoreSurfaces() {
  if (BackSurface && BackSurface->lost) plat::RestoreSurface(*BackSurface);
  // Slots below kFirstPictureSlot only get their surfaces restored; created pictures, named "*",
  // are restored but not reloaded.
  for (int i = 0; i < kFirstPictureSlot; ++i) {
    if (ObjectTable[i].surface && ObjectTable[i].surface->lost) plat::RestoreSurface(*ObjectTable[i].surface);
  }
  for (int i = kFirstPictureSlot; i < kObjectSlots; ++i) {
    ObjectRecord& r = ObjectTable[i];
    if (r.name[0] == 0 || !r.surface) continue;
    if (r.surface->lost) plat::RestoreSurface(*r.surface);
    if (r.name[0] == '*') continue;
    // The load key is set to the record's own key so the reload keys it as before; a corner-keyed
    // picture stores -1, which again keys on its first pixel.
    SetLoadColorKey(r.colorKey);
    if (r.fromPack && PackReloadHook) {
      PackReloadHook(r.name, i, r.memoryKind);
    } else {
      // SwapObject copies the name first, since the record's own name is passed here.
      SwapObject(r.name, i, r.memoryKind);
    }
  }
}

void SetLoadColorKey(int colorref) {
  LoadColorKey = colorref;
  // Setting a colour ends corner mode.
  LoadColorKeyCorner = 0;
}

void SetLoadColorKeyCorner() { LoadColorKeyCorner = 1; }

void SetObjectColorKey(int slot, int colorref) {
  if (slot < 0 || slot >= kObjectSlots) return;
  ObjectTable[slot].colorKey = colorref;
  SetSurfaceColorKey(ObjectTable[slot].surface, colorref);
}

void SetObjectColorKeyCorner(int slot) { SetObjectColorKey(slot, -1); }

void CopyColorKey(int destination, int source) {
  plat::Surface* to = ObjectSurface(destination);
  plat::Surface* from = ObjectSurface(source);
  // Only the surfaces' pixel keys are copied; the records' colorKey fields stay as they were.
  if (to && from) to->colorKey = from->colorKey;
}

int SurfaceColorValue(plat::Surface* surface, int colorref) {
  // -1 stands for no surface.
  if (!surface) return -1;
  // Writing the colour into a pixel and reading it back gives GDI's value.
  return colorref == -1 ? surface->pixels[0] : ColorRefPixel(colorref);
}

void SetSurfaceColorKey(plat::Surface* surface, int colorref) {
  // A null surface is left alone.
  if (surface) surface->colorKey = SurfaceColorValue(surface, colorref);
}

// The picture records keep a surface's sides in 16 bits.
static_assert(plat::kMaxSurfaceSide <= UINT16_MAX, "a surface's sides fit a picture record");

plat::Surface* LoadBitmapSurface(const char* path, std::uint16_t* width, std::uint16_t* height, int) {
  // A picture read ahead at start-up is taken; a failed one is read again here.
  plat::Surface* s = TakePrefetchedPicture(path);
  if (!s) s = LoadBmpFile(path);
  // When neither the prefetch nor the file gives a surface, the outputs are not written.
  if (!s) return nullptr;
  *width = static_cast<std::uint16_t>(s->width);
  *height = static_cast<std::uint16_t>(s->height);
  return s;
}

}  // namespace engDraw
