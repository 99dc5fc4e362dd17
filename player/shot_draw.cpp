/*
 * Draws the player's shots and muzzle flashes for ship type 1, using the low look on play levels 1
 * and 2 and the high look on level 3. The draw order sets the layers: small then large special
 * shots, flash A, pool A, pool B's record 0, flash B, then the rest of pool B. Each flash flag is
 * cleared after its draw point, but the early returns leave both flags set.
 */
#include "engine/blits.h"
#include "engine/convert.h"
#include "game/asset_handles.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "player/power_up_state.h"
#include "player/ship_state.h"
#include "player/shots.h"

namespace {

// The pictures of one look of the shots: levels 1 and 2 share one, level 3
// has its own. Fans are indexed 0 (straight) to 2 (right).
struct ShotLook {
  const int* smallSpecial;
  const int* largeSpecial;
  const int* flashA;
  const int* fanA[3];
  const int* fanB[3];
  const int* flashB;
  const int* wideFlashB;
};
const ShotLook kLookLow = {
    &ImgZeb2,   &ImgZeb1,   &ImgFlhst, {&ImgSflh1, &ImgSflh2, &ImgSflh3}, {&ImgFlw1_3, &ImgFlw2_1, &ImgFlw3_2},
    &ImgFlhst2, &ImgFlhst22};
const ShotLook kLookHigh = {
    &ImgZeb22,  &ImgZeb11,  &ImgFlhst3, {&ImgSflh11, &ImgSflh22, &ImgSflh33}, {&ImgFlw11, &ImgFlw22, &ImgFlw33},
    &ImgFlhst3, &ImgFlhst33};

void PutSquare(int x, int y, int picture, int size) { engDraw::Put(x, y, picture, 0, 0, size, size); }

void DrawPoolBShot(const ShotLook& look, int index) {
  const PlayerShotRecord& shot = ShotPoolB[index];
  if (!shot.active) return;
  int fan = index / kShotFan;
  // Fan 0 of pool B uses a 120-wide picture placed 30 pixels left, so it is centred on the
  // 60-pixel shot.
  if (fan == 0) engDraw::Put(shot.x - 30, shot.y, *look.fanB[0], 0, 0, 120, 60);
  else PutSquare(shot.x, shot.y, *look.fanB[fan], 60);
}

}  // namespace

void DrawPlayerShots() {
  if (ShipType != 1) return;
  const ShotLook* look = nullptr;
  if (PlayLevel == 1 || PlayLevel == 2) look = &kLookLow;
  if (PlayLevel == 3) look = &kLookHigh;
  if (look == nullptr) return;
  int shipX = TruncToInt(PlayerX), shipY = TruncToInt(PlayerY);

  for (int i = 2 * kSpecialGroup; i < kSpecialShotPoolSize; ++i) {
    const SpecialShotRecord& shot = SpecialShotPool[i];
    if (shot.active) PutSquare(shot.x, shot.y, *look->smallSpecial, 20);
  }
  // Large shots occupy groups 0 and 1; their 30-pixel picture sits 5 pixels up and left, centred
  // where a 20-pixel shot would lie.
  for (int i = 0; i < 2 * kSpecialGroup; ++i) {
    const SpecialShotRecord& shot = SpecialShotPool[i];
    if (shot.active) PutSquare(shot.x - 5, shot.y - 5, *look->largeSpecial, 30);
  }

  if (MuzzleFlashA) engDraw::Put(shipX - 5, shipY - 15, *look->flashA, 0, 0, 70, 36);
  MuzzleFlashA = 0;
  for (int i = 0; i < kShotPoolSize; ++i) {
    const PlayerShotRecord& shot = ShotPoolA[i];
    if (shot.active) PutSquare(shot.x, shot.y, *look->fanA[i / kShotFan], 60);
  }

  // Record 0 of pool B goes under the flash, the rest over it.
  DrawPoolBShot(*look, 0);
  if (MuzzleFlashB) {
    engDraw::Put(shipX - 5, shipY - 15, *look->flashB, 0, 0, 70, 36);
    // The wide flash only shows while ShotPower is 1.
    if (ShotPower == 1) engDraw::Put(shipX - 32, shipY - 40, *look->wideFlashB, 0, 0, 124, 70);
  }
  MuzzleFlashB = 0;
  for (int i = 1; i < kShotPoolSize; ++i) DrawPoolBShot(*look, i);
}
