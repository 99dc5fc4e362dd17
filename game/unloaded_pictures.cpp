/*
 * Routes picture draws so that blits from handles no load fills are counted per handle. PutPicture
 * matches the handle's address, not its value, against kUnloadedPictures, since every unloaded
 * handle holds the same 0.
 */
#include "game/unloaded_pictures.h"

#include "engine/blits.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "game/backdrop.h"

const UnloadedPicture kUnloadedPictures[kUnloadedPictureCount] = {
    {"ImgAltBoss2Body", &ImgAltBoss2Body},   {"ImgAltBoss5Body", &ImgAltBoss5Body},
    {"ImgSwayBackdropA", &ImgSwayBackdropA}, {"ImgSwayBackdropB", &ImgSwayBackdropB},
    {"ImgSwayBackdropC", &ImgSwayBackdropC},
};

// 64-bit counters, indexed like kUnloadedPictures.
GAME_STATE long long UnloadedPictureRefusals[kUnloadedPictureCount] = {};

void PutPicture(const int& handle, int x, int y, int sx1, int sy1, int sx2, int sy2) {
  for (int i = 0; i < kUnloadedPictureCount; ++i) {
    // Matching by address means a loaded handle that happens to hold 0 still goes to plain
    // engDraw::Put.
    if (&handle != kUnloadedPictures[i].handle) continue;
    engDraw::PutCountingRefusals(x, y, handle, sx1, sy1, sx2, sy2, UnloadedPictureRefusals[i]);
    return;
  }
  engDraw::Put(x, y, handle, sx1, sy1, sx2, sy2);
}
