#include "player/power_up.h"

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/sound_play.h"
#include "game/asset_handles.h"
#include "game/score_state.h"

namespace {

constexpr float kParkedX = -500, kParkedY = 2550;
constexpr int kItemSize = 60;

void FreePowerUp() {
  PowerUp.active = 0;
  PowerUp.x = kParkedX;
  PowerUp.y = kParkedY;
}

}  // namespace

void SpawnPowerUp() {
  if (PowerUp.active) return;
  PowerUp.x = static_cast<float>(FieldLeft + 30 + Rand() % 320);
  PowerUp.y = -60;
  PowerUp.fallSpeed = static_cast<float>(100 + Rand() % 130);
  PowerUp.active = 1;
  PowerUp.collected = 0;
  PowerUpCount += 1;
}

void DrawPowerUp() {
  if (PowerUp.collected <= 0) {
    engDraw::Put(TruncToInt(PowerUp.x), TruncToInt(PowerUp.y), ImgSpower1, 0, 0, kItemSize, kItemSize);
    return;
  }
  // Each step reads the count anew: the first may raise it to 1. An item
  // released before a death (count 0) gives two bombs, as does every item
  // from the third on.
  if (PowerUpCount == 0) {
    ShotPower = 1;
    PowerUpCount = 1;
    BombStock += 1;
  }
  if (PowerUpCount == 1) {
    ShotPower = 1;
    BombStock += 1;
  }
  if (PowerUpCount >= 2) {
    ShotPower = 1;
    BombStock += 1;
  }
  if (PowerUpCount >= 3) {
    ShotPower = 1;
    BombStock += 1;
  }
  PowerUp.collected = 0;
  FreePowerUp();
}

void MovePowerUp() {
  if (PowerUp.active) PowerUp.y += PowerUp.fallSpeed * FrameSeconds;
  if (PowerUp.y > 600) FreePowerUp();
}

void CollectPowerUp() {
  PowerUp.collected = 1;
  engSound::Play(SndBom, -1);
}
