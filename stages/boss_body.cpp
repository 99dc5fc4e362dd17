/*
 * Runs a boss described by a constant row. MoveBoss advances the move clock and applies every
 * keyframe whose range holds the clock. DrawBoss draws the body, burning spots and lock sights,
 * then steps the fire frame. RunBossDefeat plays the explosions and, once the defeat clock passes
 * its end, resets the stage and starts the wipe. All three mutate only the state, flyby and
 * explosion records that the row's info points to.
 */
#include "stages/boss_body.h"

#include "engine/convert.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/midi.h"
#include "engine/random.h"
#include "engine/sound_play.h"
#include "game/stage_reset.h"
#include "game/unloaded_pictures.h"
#include "stages/boss_reset.h"

namespace {

// With a frame of 0.1 s, either clock gains 1 per frame.
constexpr float kClockRate = 10;    // units a second, of the move clock and the defeat clock
constexpr int kDefeatTransition = 3;  // the wipe every boss leaves through

// A body drawn from a handle no load fills may be refused; PutPicture counts
// that apart.
void PutCell(const BossPicture& picture, int cell, int x, int y) {
  // Cells sit side by side: width 60 and cell 3 copy columns 180 to 240.
  const int left = picture.width * cell;
  PutPicture(*picture.handle, x, y, left, 0, left + picture.width, picture.height);
}

bool Holds(const BossKeyframe& key, float t) {
  // An inside end includes its value and an outside one excludes it; with AtMost(171) followed by
  // AtLeast(172), a clock of 171.5 lies in neither range.
  const bool afterFrom = key.from.end == EndValue::kOutside ? t > key.from.value : t >= key.from.value;
  const bool beforeTo = key.to.end == EndValue::kOutside ? t < key.to.value : t <= key.to.value;
  return afterFrom && beforeTo;
}

void ParkFlyby(BossFlyby& flyby) {
  flyby.speed = 0;
  flyby.x = kParkedBossX;
  flyby.y = kParkedBossY;
}

void Act(const BossBody& boss, const KeyMove& move) {
  BossState& state = *boss.info->state;
  BossFlyby* flyby = boss.info->flyby;
  switch (move.action) {
    case KeyAction::kFlybyAt:
      // The flyby is drawn before it moves, so each frame shows where it stood last frame.
      PutCell(boss.flyby, 0, TruncToInt(flyby->x), TruncToInt(flyby->y));
      *flyby = {move.x, move.y, move.speed};
      break;
    case KeyAction::kFlybyRises:
      PutCell(boss.flyby, 0, TruncToInt(flyby->x), TruncToInt(flyby->y));
      flyby->x = move.x;
      // y shrinks as it rises; once above move.y it is parked, and speed 0 keeps later rises from
      // moving it up.
      flyby->y -= flyby->speed * FrameSeconds;
      if (flyby->y < move.y) ParkFlyby(*flyby);
      break;
    case KeyAction::kPlaceAt:
      state.x = move.x;
      state.y = move.y;
      break;
    case KeyAction::kVelocity:
      // Speeds are in pixels per second, scaled by the frame's length.
      state.y += move.y * FrameSeconds;
      state.x += move.x * FrameSeconds;
      break;
  }
}

void DrawSpots(const BossBody& boss, const BossState& state) {
  const int x = TruncToInt(state.x), y = TruncToInt(state.y), f = state.fireFrame;
  for (int i = 0; i < boss.spots.count; ++i) {
    const BurningSpot& spot = boss.spots.spots[i];
    // A boss at 0 hit points or below shows no spots; a spot with maxHitPoints 40 appears from 40
    // down.
    if (state.hitPoints > 0 && state.hitPoints <= spot.maxHitPoints)
      PutCell(spot.picture, f, x + spot.dx, y + spot.dy + spot.dyPerCell * f);
  }
}

void DrawSight(const LockMarkerRecord& point, const BossPicture& sight) {
  if (point.locked != 0) PutCell(sight, 0, point.x, point.y);
}

void DrawSights(const BossBody& boss) {
  const BossLockPoints& lock = boss.info->lock;
  for (int i = 0; i < lock.count; ++i) {
    if (boss.sights == SightOrder::kLeftAndRight) DrawSight(lock.points[kLeftSide][i], assets::kLockSight);
    DrawSight(lock.points[kRightSide][i], assets::kLockSight);
  }
}

// Each explosion shows its next cell where the last call put it, then jumps.
void Explode(BossExplosionRecord* records, int count, const ExplosionArea& area, const BossState& state) {
  for (int i = 0; i < count; ++i) {
    BossExplosionRecord& e = records[i];
    PutCell(area.picture, e.frame, TruncToInt(e.x), TruncToInt(e.y));
    e.frame += 1;
    // Cells run 0 to cells - 1, then wrap.
    if (e.frame > area.cells - 1) e.frame = 0;
    // rangeX and rangeY are modulo divisors and must be positive; a standard big explosion on a
    // 200-wide body lands from 100 left of the corner to 99 right of it.
    e.x = state.x + static_cast<float>(Rand() % area.rangeX + area.dx);
    e.y = state.y + static_cast<float>(Rand() % area.rangeY);
  }
}

// The capture is of the frame drawn so far, and the rest of this frame runs
// on the reset pools.
void EndStage(const BossDefeat& defeat, int nextScene) {
  // The stage pools are reset first because the boss reset continues the random sequence where
  // ResetStageObjects left it.
  ResetStageObjects();
  ResetBosses();
  engDraw::StartSceneTransition(kDefeatTransition, defeat.transitionSteps, nextScene);
}

}  // namespace

void MoveBoss(const BossBody& boss) {
  BossState& state = *boss.info->state;
  // Advanced before the tests, so keyframes see this frame's value.
  state.moveClock += kClockRate * FrameSeconds;
  const float t = state.moveClock;
  const KeyframeList& keys = boss.keyframes;
  for (int i = 0; i < keys.count; ++i) {
    if (Holds(keys.rows[i], t)) Act(boss, keys.rows[i].move);
  }
  // Tested after the actions: with loopAt 240 and loopTo 162, a clock of 240.3 first runs any rows
  // holding 240.3, then restarts at 162.
  if (t >= keys.loopAt) state.moveClock = keys.loopTo;
}

void DrawBoss(const BossBody& boss) {
  BossState& state = *boss.info->state;
  PutCell(boss.body, 0, TruncToInt(state.x), TruncToInt(state.y));
  // A hit flagged since the last draw is turned into hitSeen here.
  if (state.hitFlag > 0) {
    state.hitFlag = 0;
    state.hitSeen = 1;
  }
  DrawSpots(boss, state);
  // Advanced after the spots use it, so spot pictures need cells 0 to 9.
  state.fireFrame += 1;
  if (state.fireFrame > 9) state.fireFrame = 0;
  DrawSights(boss);
}

void RunBossDefeat(const BossBody& boss, int nextScene) {
  BossState& state = *boss.info->state;
  // Does nothing while the boss lives; after that, explosions and sound run on every call.
  if (state.hitPoints > 0) return;
  const BossDefeat& defeat = boss.defeat;
  Explode(boss.info->bigExplosions, kBossBigExplosions, defeat.big, state);
  Explode(boss.info->smallExplosions, kBossSmallExplosions, defeat.small, state);
  engSound::Play(SndBom, -1);
  state.defeatClock += kClockRate * FrameSeconds;
  // With the standard window of 50 to 60, StopMidi is called on every frame inside it, not once.
  if (state.defeatClock > defeat.musicStopAfter && state.defeatClock < defeat.musicStopBefore) engSound::StopMidi();
  if (state.defeatClock > defeat.endAfter) EndStage(defeat, nextScene);
}
