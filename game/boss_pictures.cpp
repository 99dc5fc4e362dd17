#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "game/big_props.h"
#include "game/unloaded_pictures.h"

GAME_STATE BossPictureRecord BossPictures[kBossPictureCount] = {};

namespace {

struct BossPictureKind {
  const int* picture;
  int width, height;  // source (0, 0) to (width, height)
  float startX, startY;
  int release;  // counter value that lets it fall
};

const BossPictureKind kBossPictureKinds[kBossPictureCount] = {
    {&ImgBoss11, 440, 360, 100, -360, 10},   {&ImgAltBoss2Body, 440, 380, 100, -380, 400},
    {&ImgBoss31, 460, 380, 90, -380, 800},   {&ImgBoss41, 440, 380, 100, -380, 1200},
    {&ImgBoss51, 380, 460, 130, -460, 1600}, {&ImgBoss61, 440, 400, 100, -460, 2000},
    {&ImgBoss71, 500, 400, 70, -400, 2400},  {&ImgAltBoss5Body, 480, 380, 80, -380, 2800},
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
      const BossPictureKind& kind = kBossPictureKinds[k];
      PutPicture(*kind.picture, TruncToInt(BossPictures[k].x), TruncToInt(BossPictures[k].y), 0, 0, kind.width,
                 kind.height);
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
