// The picture object table: every picture lives in one slot, addressed by index.
#pragma once
#include <cstdint>

#include "platform/surface.h"

struct ObjectRecord {
  plat::Surface* surface;
  char name[32];  // empty: free slot; "*": blank picture
  int fromPack;
  int memoryKind;
  int colorKey;  // COLORREF the key was made from; -1 the top-left pixel
  std::uint16_t width, height;
};

constexpr int kObjectSlots = 500;
constexpr int kFirstPictureSlot = 4;
constexpr int kObjectNameLimit = 30;

extern ObjectRecord ObjectTable[kObjectSlots];
extern int LoadColorKey;
extern int LoadColorKeyCorner;
// Reloads a picture that came from a pack into its slot (set by the pack loader).
extern int (*PackReloadHook)(const char* name, int slot, int kind);

// A free slot: no surface, empty name, memory kind 2, key and size 0.
void ResetObjectRecord(ObjectRecord& r);

namespace engDraw {
int LoadObject(const char* name, int kind);
int CreateObject(int width, int height, int kind);
int SwapObject(const char* name, int slot, int kind);
void ReleaseObject(int slot);
// Releases every picture object and the display surfaces.
int ReleaseAll();
void RestoreSurfaces();
void SetLoadColorKey(int colorref);
void SetLoadColorKeyCorner();
void SetObjectColorKey(int slot, int colorref);
void SetObjectColorKeyCorner(int slot);
void CopyColorKey(int destination, int source);
int SurfaceColorValue(plat::Surface* surface, int colorref);
void SetSurfaceColorKey(plat::Surface* surface, int colorref);
plat::Surface* LoadBitmapSurface(const char* path, std::uint16_t* width, std::uint16_t* height, int kind);
// The object's surface, or nullptr for a bad slot or one without a picture.
plat::Surface* ObjectSurface(int slot);
}  // namespace engDraw
