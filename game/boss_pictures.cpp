#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/state.h"
#include "game/asset_table.h"
#include "game/big_props.h"
#include "game/unloaded_pictures.h"

GAME_STATE BossPictureRecord BossPictures[kBossPictureCount] = {};

namespace {

struct BossPictureKind {
  assets::AssetRow picture;  // drawn from (0, 0) to its size
  float startX, startY;
  int release;  // counter value that lets it fall
};

// Only its top left width x height.
constexpr assets::AssetRow Cut(assets::AssetRow picture, int width, int height) {
  return {picture.path, picture.handle, width, height, picture.look, picture.variant, picture.kind};
}

// Two show less than their bosses draw: 440 of spare boss 4's 460 columns, 380 of spare boss 5's 400 rows.
const BossPictureKind kBossPictureKinds[kBossPictureCount] = {
    {assets::kBoss1Body, 100, -360, 10},   {assets::kAltBoss2Body, 100, -380, 400},
    {assets::kBoss5Body, 90, -380, 800},   {assets::kBoss3Body, 100, -380, 1200},
    {assets::kBoss4Body, 130, -460, 1600}, {Cut(assets::kAltBoss4Body, 440, 400), 100, -460, 2000},
    {assets::kBoss2Body, 70, -400, 2400},  {Cut(assets::kAltBoss5Body, 480, 380), 80, -380, 2800},
};

constexpr float kBossPictureSpeed = 178;

}  // namespace

void ScheduleBossPictures() {
  for (BossPictureRecord& record : BossPictures) {
    record.counter += 1;
    for (int k = 0; k < kBossPictureCount; ++k) {
      BossPictureRecord& released = BossPictures[k];
      if (record.counter != kBossPictureKinds[k].release || released.active != 0) continue;
      released.x = kBossPictureKinds[k].startX;
      released.y = kBossPictureKinds[k].startY;
      released.active = 1;
    }
    if (record.counter == kBossPictureCycle) record.counter = 0;
  }
}

// Every active record draws the whole set, so a visible picture is drawn once
// per active record.
void DrawBossPictures() {
  for (const BossPictureRecord& record : BossPictures) {
    if (record.active == 0) continue;
    for (int k = 0; k < kBossPictureCount; ++k) {
      const assets::AssetRow& picture = kBossPictureKinds[k].picture;
      PutPicture(*picture.handle, TruncToInt(BossPictures[k].x), TruncToInt(BossPictures[k].y), 0, 0, picture.width,
                 picture.height);
    }
  }
}

void MoveBossPictures() {
  for (BossPictureRecord& record : BossPictures) {
    if (record.active != 0) {
      record.y += record.speed * FrameSeconds;
      record.speed = kBossPictureSpeed;
    }
    if (record.y > 480) {
      record.active = 0;
      record.x = -500;
      record.y = 2550;
    }
  }
}
