// The shot groups both crossers carry: one row-maker over a side's ships and pools, so every number stands once.
// In the order the stage reset parks them: AimedStream1, AimedStream2, AimedStream3, DropShot1, DropShot2,
// DropShot3, AimedFan1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_pictures.h"

// Holds one side's seven shot rows, with the fields in the order the header lists for the stage
// reset. CrosserShots fills a whole set in one call, and the named references below pick single
// fields out of it.
struct CrosserShotSet {
  // Stream 1 fires a line from every ship of the side; streams 2 and 3 each fire one line from a
  // single ship's gun.
  AimedStreamGroup aimedStream1, aimedStream2, aimedStream3;
  // The three drop rows share picture, gun offset and fall; only the drift differs.
  DropShotGroup dropShot1, dropShot2, dropShot3;
  AimedFanGroup aimedFan1;
};

// Takes every pool by array reference, so a pool of the wrong size does not compile. The ships,
// stream 1 and the three drop pools have kCrosserSlots entries, with stream 1 holding kLineShots
// per slot. Stream 2 has 4 records for its four speeds, 120 to 240, and stream 3 has 5 for 120 to
// 280. The fan has 25, five waves of five shots. Being constexpr, the function is evaluated at
// compile time for the two set constants below.
constexpr CrosserShotSet CrosserShots(const EnemyRecord (&ships)[kCrosserSlots],
                                      AimedShotRecord (&stream1)[kCrosserSlots][kLineShots],
                                      AimedShotRecord (&stream2)[4], AimedShotRecord (&stream3)[5],
                                      DropShotRecord (&drop1)[kCrosserSlots], DropShotRecord (&drop2)[kCrosserSlots],
                                      DropShotRecord (&drop3)[kCrosserSlots], AimedShotRecord (&fan1)[25]) {
  // Aggregate initialisation fills the fields in declaration order, so these seven rows must keep
  // the order of CrosserShotSet's fields. ShipGun(ships, 0, ...) and ShipGun(ships, 1, ...) put
  // streams 2 and 3 on ship slots 0 and 1 at x 30, y 50, with aim offset 22. The drop rows get
  // their gun offset 32, 50 through FiredFrom.
  return {
      PerShipLines(stream1, ships, 25, 25, 15, {{260, 280, 300, 320, 340}}, kVall301Shot, RightEdge::kScreen),
      SingleLine(stream2, ShipGun(ships, 0, 30, 50, 22), {{120, 160, 200, 240}}, LineFreeing::kEachShot,
                 FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField, OnBomb::kClear,
                 kFrameRandom10),
      SingleLine(stream3, ShipGun(ships, 1, 30, 50, 22), {{120, 160, 200, 240, 280}}, LineFreeing::kEachShot,
                 FreedShots::kParked, kVal201Strip, DrawnSlots::kAll, RightEdge::kField, OnBomb::kClear,
                 kFrameRandom10),
      DropShots(drop1, ships, kVal12Shot, FallFrom(100, 50), Straight(), OnBomb::kClear).FiredFrom(32, 50),
      DropShots(drop2, ships, kVal12Shot, FallFrom(100, 50), DriftLeft(30), OnBomb::kClear).FiredFrom(32, 50),
      DropShots(drop3, ships, kVal12Shot, FallFrom(100, 50), DriftRight(30), OnBomb::kClear).FiredFrom(32, 50),
      AimedFan<5>(fan1, 2, {ShipsOf(ships), 32, 40, 20, TurnOrder::kAfterPi}, 180, EveryStep(250, 40, 5), kVal1Strip,
                  DrawnSlots::kAll, FanRules(16, 14, 24, kFrameZero)),
  };
}

// Built from CrosserLeftPool and the left shot pools. The right set below is the same call over
// the right pools, so a number changed in CrosserShots changes both sides.
inline constexpr CrosserShotSet kCrosserLeftShotSet = CrosserShots(
    CrosserLeftPool, CrosserLeftAimedStream1Pool, CrosserLeftAimedStream2Pool, CrosserLeftAimedStream3Pool,
    CrosserLeftDropShot1Pool, CrosserLeftDropShot2Pool, CrosserLeftDropShot3Pool, CrosserLeftAimedFan1Pool);
inline constexpr CrosserShotSet kCrosserRightShotSet = CrosserShots(
    CrosserRightPool, CrosserRightAimedStream1Pool, CrosserRightAimedStream2Pool, CrosserRightAimedStream3Pool,
    CrosserRightDropShot1Pool, CrosserRightDropShot2Pool, CrosserRightDropShot3Pool, CrosserRightAimedFan1Pool);

// The rows by name, each side beside its twin.
inline constexpr const AimedStreamGroup& kCrosserLeftAimedStream1 = kCrosserLeftShotSet.aimedStream1;
// Each name binds a reference to a field of a set constant rather than copying it, so the name and
// the set reach the same row. The two sets must be defined before these lines.
inline constexpr const AimedStreamGroup& kCrosserRightAimedStream1 = kCrosserRightShotSet.aimedStream1;
inline constexpr const AimedStreamGroup& kCrosserLeftAimedStream2 = kCrosserLeftShotSet.aimedStream2;
inline constexpr const AimedStreamGroup& kCrosserRightAimedStream2 = kCrosserRightShotSet.aimedStream2;
inline constexpr const AimedStreamGroup& kCrosserLeftAimedStream3 = kCrosserLeftShotSet.aimedStream3;
inline constexpr const AimedStreamGroup& kCrosserRightAimedStream3 = kCrosserRightShotSet.aimedStream3;
inline constexpr const DropShotGroup& kCrosserLeftDropShot1 = kCrosserLeftShotSet.dropShot1;
inline constexpr const DropShotGroup& kCrosserRightDropShot1 = kCrosserRightShotSet.dropShot1;
inline constexpr const DropShotGroup& kCrosserLeftDropShot2 = kCrosserLeftShotSet.dropShot2;
inline constexpr const DropShotGroup& kCrosserRightDropShot2 = kCrosserRightShotSet.dropShot2;
inline constexpr const DropShotGroup& kCrosserLeftDropShot3 = kCrosserLeftShotSet.dropShot3;
inline constexpr const DropShotGroup& kCrosserRightDropShot3 = kCrosserRightShotSet.dropShot3;
inline constexpr const AimedFanGroup& kCrosserLeftAimedFan1 = kCrosserLeftShotSet.aimedFan1;
inline constexpr const AimedFanGroup& kCrosserRightAimedFan1 = kCrosserRightShotSet.aimedFan1;

// Defined in crosser_shots.cpp over the references above; streams and drops have Fire, Move and
// Draw.
void FireCrosserLeftAimedStream1();
void MoveCrosserLeftAimedStream1();
void DrawCrosserLeftAimedStream1();
void FireCrosserRightAimedStream1();
void MoveCrosserRightAimedStream1();
void DrawCrosserRightAimedStream1();
void FireCrosserLeftAimedStream2();
void MoveCrosserLeftAimedStream2();
void DrawCrosserLeftAimedStream2();
void FireCrosserRightAimedStream2();
void MoveCrosserRightAimedStream2();
void DrawCrosserRightAimedStream2();
void FireCrosserLeftAimedStream3();
void MoveCrosserLeftAimedStream3();
void DrawCrosserLeftAimedStream3();
void FireCrosserRightAimedStream3();
void MoveCrosserRightAimedStream3();
void DrawCrosserRightAimedStream3();
void FireCrosserLeftDropShot1();
void MoveCrosserLeftDropShot1();
void DrawCrosserLeftDropShot1();
void FireCrosserRightDropShot1();
void MoveCrosserRightDropShot1();
void DrawCrosserRightDropShot1();
void FireCrosserLeftDropShot2();
void MoveCrosserLeftDropShot2();
void DrawCrosserLeftDropShot2();
void FireCrosserRightDropShot2();
void MoveCrosserRightDropShot2();
void DrawCrosserRightDropShot2();
void FireCrosserLeftDropShot3();
void MoveCrosserLeftDropShot3();
void DrawCrosserLeftDropShot3();
void FireCrosserRightDropShot3();
void MoveCrosserRightDropShot3();
void DrawCrosserRightDropShot3();
// Each fan has Schedule where the other groups have Fire.
void ScheduleCrosserLeftAimedFan1();
void MoveCrosserLeftAimedFan1();
void DrawCrosserLeftAimedFan1();
void ScheduleCrosserRightAimedFan1();
void MoveCrosserRightAimedFan1();
void DrawCrosserRightAimedFan1();
