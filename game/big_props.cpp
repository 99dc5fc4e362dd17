/*
 * Three big props share one set of spawn, draw and move code, selected by a BigPropKind row that
 * holds the record, its picture handle and its fall speed. A spawn places an inactive prop at
 * (100, -300). Each move adds speed times FrameSeconds and then loads the kind's speed. Past y 480
 * the record is parked at (-500, 2550) and made inactive.
 */
#include "game/big_props.h"

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/state.h"

GAME_STATE BigPropRecord BigPropA = {}, BigPropB = {}, BigPropC = {};
GAME_STATE int ImgBigPropA = 0, ImgBigPropB = 0, ImgBigPropC = 0;

namespace {

struct BigPropKind {
  BigPropRecord* prop;
  const int* picture;
  float speed;  // taken after the first move
};

const BigPropKind kBigPropA = {&BigPropA, &ImgBigPropA, 180};
const BigPropKind kBigPropB = {&BigPropB, &ImgBigPropB, 220};
const BigPropKind kBigPropC = {&BigPropC, &ImgBigPropC, 220};

void SpawnBigProp(const BigPropKind& kind) {
  BigPropRecord& p = *kind.prop;
  // A spawn while the prop is active is ignored, so a falling prop is never restarted.
  if (p.active != 0) return;
  p.x = 100;
  p.y = -300;
  p.active = 1;
}

void DrawBigProp(const BigPropKind& kind) {
  const BigPropRecord& p = *kind.prop;
  // Draws a 440 by 300 area from the picture's top-left corner.
  if (p.active != 0) engDraw::Put(TruncToInt(p.x), TruncToInt(p.y), *kind.picture, 0, 0, 440, 300);
}

// The first move after a spawn still uses the speed left from before.
void MoveBigProp(const BigPropKind& kind) {
  BigPropRecord& p = *kind.prop;
  if (p.active != 0) {
    p.y += p.speed * FrameSeconds;
    p.speed = kind.speed;
  }
  // The test also runs on inactive records; the parked y of 2550 keeps passing it, so they stay
  // parked until the next spawn.
  if (p.y > 480) {
    p.active = 0;
    p.x = -500;
    p.y = 2550;
  }
}

}  // namespace

void SpawnBigPropA() { SpawnBigProp(kBigPropA); }
void DrawBigPropA() { DrawBigProp(kBigPropA); }
void MoveBigPropA() { MoveBigProp(kBigPropA); }
void SpawnBigPropB() { SpawnBigProp(kBigPropB); }
void DrawBigPropB() { DrawBigProp(kBigPropB); }
void MoveBigPropB() { MoveBigProp(kBigPropB); }
void SpawnBigPropC() { SpawnBigProp(kBigPropC); }
void DrawBigPropC() { DrawBigProp(kBigPropC); }
void MoveBigPropC() { MoveBigProp(kBigPropC); }
