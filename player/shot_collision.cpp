#include "player/shot_collision.h"

#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "game/score.h"
#include "player/power_up.h"
#include "player/ship_state.h"
#include "player/shots.h"
#include "player/target_test.h"

namespace {

constexpr int kShotTopOut = -60;  // a shot above this has left the field
constexpr int kPickUpReach = 60;
constexpr float kPickUpFrom = 50;  // an item this high is not picked up yet
constexpr int kPickUpPoints = 500;
constexpr float kPathTimeRate = 20;

// The curve of the special shots: one step per frame while the path time
// lies in a segment; between segments the shot stands.
struct PathSegment {
  float from, to;
  int dx, dy;  // dx for the left-first groups; mirrored for the others
};
constexpr PathSegment kLargePath[] = {{0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},  {10, 12, -3, -6},
                                      {13, 15, 0, -6}, {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 24, 3, -6},
                                      {25, 27, 4, -6}, {28, 200, 5, -6}};
constexpr PathSegment kSmallPath[] = {{0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},  {10, 12, -3, -6},
                                      {13, 15, 0, -6}, {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 250, 3, -6}};

void PickUpPowerUp() {
  if (!PowerUp.active || !(PowerUp.y > kPickUpFrom)) return;
  int px = TruncToInt(PlayerX), py = TruncToInt(PlayerY);
  int ix = TruncToInt(PowerUp.x), iy = TruncToInt(PowerUp.y);
  if (ix - kPickUpReach <= px && px <= ix + kPickUpReach && iy - kPickUpReach <= py && py <= iy + kPickUpReach) {
    CollectPowerUp();
    AddScore(kPickUpPoints);
  }
}

// The shot's `active` is cleared when a boss uses it up; it is still tested
// against the rows that follow.
void HitBoss(const BossInfo& boss, ShotPass pass, int* active) {
  boss.mark();
  PayTarget(boss.box, pass);
  if (pass == kPassSpecial) {
    boss.state->hitPoints -= kBossDrainPerSpecial * FrameSeconds;
  } else {
    *active = 0;
    boss.state->hitPoints -= kBossDrainPerShot * FrameSeconds;
  }
}

void TestShot(ShotPass pass, int sx, int sy, int* active) {
  TestTargets(pass, sx, sy, [&](const BossInfo& boss) { HitBoss(boss, pass, active); });
}

void ProcessShotPool(PlayerShotRecord* pool, ShotPass pass) {
  for (int i = 0; i < kShotPoolSize; ++i) {
    PlayerShotRecord& shot = pool[i];
    if (!shot.active) continue;
    int fan = i / kShotFan;
    shot.y -= shot.dy;
    if (fan == 1) shot.x -= shot.dx;
    if (fan == 2) shot.x += shot.dx;
    if (shot.y < kShotTopOut) shot.active = 0;
    TestShot(pass, shot.x, shot.y, &shot.active);
  }
}

// One step along the curve; false once the path time is past its end.
template <int N>
bool StepAlongPath(const PathSegment (&path)[N], SpecialShotRecord& shot, int side) {
  for (const PathSegment& segment : path) {
    if (segment.from <= shot.pathTime && shot.pathTime <= segment.to) {
      shot.x += side * segment.dx;
      shot.y += segment.dy;
      return true;
    }
  }
  return !(shot.pathTime > path[N - 1].to);
}

void ProcessSpecialShots() {
  for (int i = 0; i < kSpecialShotPoolSize; ++i) {
    SpecialShotRecord& shot = SpecialShotPool[i];
    if (!shot.active) continue;
    int group = i / kSpecialGroup;
    int side = (group == 1 || group == 3) ? -1 : 1;
    shot.pathTime += kPathTimeRate * FrameSeconds;
    bool onPath = group < 2 ? StepAlongPath(kLargePath, shot, side) : StepAlongPath(kSmallPath, shot, side);
    // A shot past the end of its curve would stand still for good.
    if (!onPath || shot.y < kShotTopOut) {
      shot.active = 0;
      shot.pathTime = 0;
    }
    int unused = 1;  // special shots are not used up by a boss
    TestShot(kPassSpecial, shot.x, shot.y, &unused);
  }
}

}  // namespace

void ProcessPlayerShots() {
  PickUpPowerUp();
  ProcessShotPool(ShotPoolB, kPassB);
  ProcessShotPool(ShotPoolA, kPassA);
  ProcessSpecialShots();
}
