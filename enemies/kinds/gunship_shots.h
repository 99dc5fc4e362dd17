// The shot groups both gunships carry: one row-maker over a side's ship and pools, so every number stands once.
// In the order the stage reset parks them: AimedFan1, AimedFan2, AimedFan3, DropShot1 ... DropShot5.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Eight groups a side, three fans then five drop groups; GunshipShots fills this with a positional
// brace list, so reordering these members without reordering that list would hand each group to
// the wrong name.
struct GunshipShotSet {
  AimedFanGroup aimedFan1, aimedFan2, aimedFan3;
  DropShotGroup dropShot1, dropShot2, dropShot3, dropShot4, dropShot5;
};

// Builds one side's eight groups from that side's ship pool and eight shot pools, so the two
// constants below differ only in the arrays they pass. The signature fixes the pool sizes: fan1
// takes 25 records, fan2 and fan3 take 15, and each drop pool has kGunshipSlots, as many as the
// ship pool. Being constexpr, it is evaluated at compile time for both constants.
constexpr GunshipShotSet GunshipShots(const EnemyRecord (&ships)[kGunshipSlots], AimedShotRecord (&fan1)[25],
                                      AimedShotRecord (&fan2)[15], AimedShotRecord (&fan3)[15],
                                      DropShotRecord (&drop1)[kGunshipSlots], DropShotRecord (&drop2)[kGunshipSlots],
                                      DropShotRecord (&drop3)[kGunshipSlots], DropShotRecord (&drop4)[kGunshipSlots],
                                      DropShotRecord (&drop5)[kGunshipSlots]) {
  // The three fans differ only in count, picture, x offset and firing steps. The second and third
  // sit 80 either side of the first, at 85 - 80 = 5 and 85 + 80 = 165, with count 3 against the
  // first's 5. In each fan the pool size is five times the count (25 = 5 × 5, 15 = 3 × 5), and 5
  // is also EveryStep's last argument. The five drop groups all fire from (112, 50) and keep their
  // shots on a bomb. Apart from the straight one at 110, they form left/right pairs: 105 with
  // drift 10, then 96 with drift 20.
  return {
      AimedFan<5>(fan1, 2, {ShipsOf(ships), 85, 120, 15, TurnOrder::kAfterPi}, 220, EveryStep(260, 40, 5), kVall302Shot,
                  DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7)),
      AimedFan<3>(fan2, 2, {ShipsOf(ships), 85 - 80, 120, 15, TurnOrder::kAfterPi}, 220, EveryStep(100, 20, 5),
                  kVall301Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7)),
      AimedFan<3>(fan3, 2, {ShipsOf(ships), 85 + 80, 120, 15, TurnOrder::kAfterPi}, 220, EveryStep(100, 20, 5),
                  kVall301Shot, DrawnSlots::kFlying, FanRules(30, 0, 10, kFrameRandom7)),
      DropShots(drop1, ships, kVal11Shot, FallAt(110), Straight(), OnBomb::kKeep).FiredFrom(112, 50),
      DropShots(drop2, ships, kVal11Shot, FallAt(105), DriftLeft(10), OnBomb::kKeep).FiredFrom(112, 50),
      DropShots(drop3, ships, kVal11Shot, FallAt(105), DriftRight(10), OnBomb::kKeep).FiredFrom(112, 50),
      DropShots(drop4, ships, kVal11Shot, FallAt(96), DriftLeft(20), OnBomb::kKeep).FiredFrom(112, 50),
      DropShots(drop5, ships, kVal11Shot, FallAt(96), DriftRight(20), OnBomb::kKeep).FiredFrom(112, 50),
  };
}

// The left side's set, built from the GunshipLeft pools; its members are reached through the named
// references below.
inline constexpr GunshipShotSet kGunshipLeftShotSet =
    GunshipShots(GunshipLeftPool, GunshipLeftAimedFan1Pool, GunshipLeftAimedFan2Pool, GunshipLeftAimedFan3Pool,
                 GunshipLeftDropShot1Pool, GunshipLeftDropShot2Pool, GunshipLeftDropShot3Pool, GunshipLeftDropShot4Pool,
                 GunshipLeftDropShot5Pool);
// The right side's set comes from the same row-maker over the GunshipRight pools, so any number
// changed in GunshipShots changes both sides at once.
inline constexpr GunshipShotSet kGunshipRightShotSet =
    GunshipShots(GunshipRightPool, GunshipRightAimedFan1Pool, GunshipRightAimedFan2Pool, GunshipRightAimedFan3Pool,
                 GunshipRightDropShot1Pool, GunshipRightDropShot2Pool, GunshipRightDropShot3Pool,
                 GunshipRightDropShot4Pool, GunshipRightDropShot5Pool);

// The rows by name, each side beside its twin.
inline constexpr const AimedFanGroup& kGunshipLeftAimedFan1 = kGunshipLeftShotSet.aimedFan1;
inline constexpr const AimedFanGroup& kGunshipRightAimedFan1 = kGunshipRightShotSet.aimedFan1;
inline constexpr const AimedFanGroup& kGunshipLeftAimedFan2 = kGunshipLeftShotSet.aimedFan2;
inline constexpr const AimedFanGroup& kGunshipRightAimedFan2 = kGunshipRightShotSet.aimedFan2;
inline constexpr const AimedFanGroup& kGunshipLeftAimedFan3 = kGunshipLeftShotSet.aimedFan3;
inline constexpr const AimedFanGroup& kGunshipRightAimedFan3 = kGunshipRightShotSet.aimedFan3;
inline constexpr const DropShotGroup& kGunshipLeftDropShot1 = kGunshipLeftShotSet.dropShot1;
inline constexpr const DropShotGroup& kGunshipRightDropShot1 = kGunshipRightShotSet.dropShot1;
inline constexpr const DropShotGroup& kGunshipLeftDropShot2 = kGunshipLeftShotSet.dropShot2;
inline constexpr const DropShotGroup& kGunshipRightDropShot2 = kGunshipRightShotSet.dropShot2;
inline constexpr const DropShotGroup& kGunshipLeftDropShot3 = kGunshipLeftShotSet.dropShot3;
inline constexpr const DropShotGroup& kGunshipRightDropShot3 = kGunshipRightShotSet.dropShot3;
inline constexpr const DropShotGroup& kGunshipLeftDropShot4 = kGunshipLeftShotSet.dropShot4;
inline constexpr const DropShotGroup& kGunshipRightDropShot4 = kGunshipRightShotSet.dropShot4;
inline constexpr const DropShotGroup& kGunshipLeftDropShot5 = kGunshipLeftShotSet.dropShot5;
inline constexpr const DropShotGroup& kGunshipRightDropShot5 = kGunshipRightShotSet.dropShot5;

// Each group has three operations per side, declared left then right. For the fans the first is a
// Schedule, where the drop groups below have a Fire.
void ScheduleGunshipLeftAimedFan1();
void MoveGunshipLeftAimedFan1();
void DrawGunshipLeftAimedFan1();
void ScheduleGunshipRightAimedFan1();
void MoveGunshipRightAimedFan1();
void DrawGunshipRightAimedFan1();
void ScheduleGunshipLeftAimedFan2();
void MoveGunshipLeftAimedFan2();
void DrawGunshipLeftAimedFan2();
void ScheduleGunshipRightAimedFan2();
void MoveGunshipRightAimedFan2();
void DrawGunshipRightAimedFan2();
void ScheduleGunshipLeftAimedFan3();
void MoveGunshipLeftAimedFan3();
void DrawGunshipLeftAimedFan3();
void ScheduleGunshipRightAimedFan3();
void MoveGunshipRightAimedFan3();
void DrawGunshipRightAimedFan3();
// The drop groups' operations follow in numbered order, again three per group with the left side
// before the right.
void FireGunshipLeftDropShot1();
void MoveGunshipLeftDropShot1();
void DrawGunshipLeftDropShot1();
void FireGunshipRightDropShot1();
void MoveGunshipRightDropShot1();
void DrawGunshipRightDropShot1();
void FireGunshipLeftDropShot2();
void MoveGunshipLeftDropShot2();
void DrawGunshipLeftDropShot2();
void FireGunshipRightDropShot2();
void MoveGunshipRightDropShot2();
void DrawGunshipRightDropShot2();
void FireGunshipLeftDropShot3();
void MoveGunshipLeftDropShot3();
void DrawGunshipLeftDropShot3();
void FireGunshipRightDropShot3();
void MoveGunshipRightDropShot3();
void DrawGunshipRightDropShot3();
void FireGunshipLeftDropShot4();
void MoveGunshipLeftDropShot4();
void DrawGunshipLeftDropShot4();
void FireGunshipRightDropShot4();
void MoveGunshipRightDropShot4();
void DrawGunshipRightDropShot4();
void FireGunshipLeftDropShot5();
void MoveGunshipLeftDropShot5();
void DrawGunshipLeftDropShot5();
void FireGunshipRightDropShot5();
void MoveGunshipRightDropShot5();
void DrawGunshipRightDropShot5();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnGunshipLeftAimedFan1(int shot, int first);
void SpawnGunshipRightAimedFan1(int shot, int first);
void SpawnGunshipLeftAimedFan2(int shot, int first);
void SpawnGunshipRightAimedFan2(int shot, int first);
void SpawnGunshipLeftAimedFan3(int shot, int first);
void SpawnGunshipRightAimedFan3(int shot, int first);
