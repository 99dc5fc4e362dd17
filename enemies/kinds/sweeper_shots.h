// The shot groups both sweepers carry: one row-maker over a side's ships and pools, so every number stands once.
// In the order the stage reset parks them: AimedShot1, AimedStream1, AimedStream2, DropShot1, DropShot2, DropShot3.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// One row per shot group of a sweeper, in the same order as the header's list. AimedStream1 and
// AimedStream2 are separate groups with separate pools, not two halves of one stream.
struct SweeperShotSet {
  AimedShotGroup aimedShot1;
  AimedStreamGroup aimedStream1, aimedStream2;
  DropShotGroup dropShot1, dropShot2, dropShot3;
};

// Builds one side's six rows from that side's ship pool and its six shot pools. The array sizes
// are fixed by the parameter types: stream1 must hold exactly 4 records to match its four speeds,
// and stream2 must hold 5 to match its five.
constexpr SweeperShotSet SweeperShots(const EnemyRecord (&ships)[kSweeperSlots],
                                      AimedShotRecord (&aimed1)[kSweeperSlots], AimedShotRecord (&stream1)[4],
                                      AimedShotRecord (&stream2)[5], DropShotRecord (&drop1)[kSweeperSlots],
                                      DropShotRecord (&drop2)[kSweeperSlots], DropShotRecord (&drop3)[kSweeperSlots]) {
  // The aimed shot and the three drop rows read the ship pool directly. The two streams fire from
  // a ShipGun built over it. All rows but the aimed shot clear on a bomb.
  return {
      AimedShots(aimed1, ships, kVall302Shot, SpeedFrom(150, 50)).FiredFrom(25, 30).AimedOff(15),
      SingleLine(stream1, ShipGun(ships, 0, 30, 40, 22), {{120, 160, 200, 240}}, LineFreeing::kEachShot,
                 FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField, OnBomb::kClear,
                 kFrameRandom10),
      SingleLine(stream2, ShipGun(ships, 1, 30, 40, 22), {{120, 160, 200, 240, 280}}, LineFreeing::kEachShot,
                 FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField, OnBomb::kClear,
                 kFrameRandom10),
      DropShots(drop1, ships, kVal13Shot, FallFrom(100, 30), Straight(), OnBomb::kClear).FiredFrom(32, 50),
      DropShots(drop2, ships, kVal13Shot, FallFrom(100, 30), DriftLeft(30), OnBomb::kClear).FiredFrom(32, 50),
      DropShots(drop3, ships, kVal13Shot, FallFrom(100, 30), DriftRight(30), OnBomb::kClear).FiredFrom(32, 50),
  };
}

// The two sets differ only in which side's pools they bind. The three drop pools share one type,
// so passing them in the wrong order would compile and silently swap which drift each pool gets.
inline constexpr SweeperShotSet kSweeperLeftShotSet =
    SweeperShots(SweeperLeftPool, SweeperLeftAimedShot1Pool, SweeperLeftAimedStream1Pool, SweeperLeftAimedStream2Pool,
                 SweeperLeftDropShot1Pool, SweeperLeftDropShot2Pool, SweeperLeftDropShot3Pool);
// Built by the same call as the left set. A number changed in SweeperShots moves both sweepers
// together.
inline constexpr SweeperShotSet kSweeperRightShotSet = SweeperShots(
    SweeperRightPool, SweeperRightAimedShot1Pool, SweeperRightAimedStream1Pool, SweeperRightAimedStream2Pool,
    SweeperRightDropShot1Pool, SweeperRightDropShot2Pool, SweeperRightDropShot3Pool);

// The rows by name, each side beside its twin.
inline constexpr const AimedShotGroup& kSweeperLeftAimedShot1 = kSweeperLeftShotSet.aimedShot1;
// These are references into the constexpr sets, so the named rows and the set members are the same
// objects; the .cpp files forward these names.
inline constexpr const AimedShotGroup& kSweeperRightAimedShot1 = kSweeperRightShotSet.aimedShot1;
inline constexpr const AimedStreamGroup& kSweeperLeftAimedStream1 = kSweeperLeftShotSet.aimedStream1;
inline constexpr const AimedStreamGroup& kSweeperRightAimedStream1 = kSweeperRightShotSet.aimedStream1;
inline constexpr const AimedStreamGroup& kSweeperLeftAimedStream2 = kSweeperLeftShotSet.aimedStream2;
inline constexpr const AimedStreamGroup& kSweeperRightAimedStream2 = kSweeperRightShotSet.aimedStream2;
inline constexpr const DropShotGroup& kSweeperLeftDropShot1 = kSweeperLeftShotSet.dropShot1;
inline constexpr const DropShotGroup& kSweeperRightDropShot1 = kSweeperRightShotSet.dropShot1;
inline constexpr const DropShotGroup& kSweeperLeftDropShot2 = kSweeperLeftShotSet.dropShot2;
inline constexpr const DropShotGroup& kSweeperRightDropShot2 = kSweeperRightShotSet.dropShot2;
inline constexpr const DropShotGroup& kSweeperLeftDropShot3 = kSweeperLeftShotSet.dropShot3;
inline constexpr const DropShotGroup& kSweeperRightDropShot3 = kSweeperRightShotSet.dropShot3;

// One Fire, Move and Draw per row, grouped by row with the left twin before the right. Each takes
// no arguments because its row is fixed at compile time.
void FireSweeperLeftAimedShot1();
void MoveSweeperLeftAimedShot1();
void DrawSweeperLeftAimedShot1();
void FireSweeperRightAimedShot1();
void MoveSweeperRightAimedShot1();
void DrawSweeperRightAimedShot1();
void FireSweeperLeftAimedStream1();
void MoveSweeperLeftAimedStream1();
void DrawSweeperLeftAimedStream1();
void FireSweeperRightAimedStream1();
void MoveSweeperRightAimedStream1();
void DrawSweeperRightAimedStream1();
void FireSweeperLeftAimedStream2();
void MoveSweeperLeftAimedStream2();
void DrawSweeperLeftAimedStream2();
void FireSweeperRightAimedStream2();
void MoveSweeperRightAimedStream2();
void DrawSweeperRightAimedStream2();
void FireSweeperLeftDropShot1();
void MoveSweeperLeftDropShot1();
void DrawSweeperLeftDropShot1();
void FireSweeperRightDropShot1();
void MoveSweeperRightDropShot1();
void DrawSweeperRightDropShot1();
void FireSweeperLeftDropShot2();
void MoveSweeperLeftDropShot2();
void DrawSweeperLeftDropShot2();
void FireSweeperRightDropShot2();
void MoveSweeperRightDropShot2();
void DrawSweeperRightDropShot2();
void FireSweeperLeftDropShot3();
void MoveSweeperLeftDropShot3();
void DrawSweeperLeftDropShot3();
void FireSweeperRightDropShot3();
void MoveSweeperRightDropShot3();
void DrawSweeperRightDropShot3();
