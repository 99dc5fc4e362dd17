// The stage-3 boss's curving streams, one row each, and their named
// operations: three mirrored pairs whose shots leave 140 px apart, one every
// third call, and hook out along the short, middle and long hooks in ever
// larger shots. They never hit the ship.
#pragma once

#include "enemies/bosses/boss3_state.h"
#include "enemies/shots/curve_hooks.h"
#include "enemies/shots/curve_streams.h"
#include "game/asset_handles.h"

inline constexpr CurveStreamGroup kBoss3CurveStream1 =
    CurveStream(Boss3CurveStream1Pool, Boss3CurveStream1Counter, BossOf(Boss3State), 135, 135, 3, 20, kShortHook,
                CurveHand::kLeft, Still(ImgZeb4, 30, 30), ShipContact::kPassesOver);
inline constexpr CurveStreamGroup kBoss3CurveStream2 =
    CurveStream(Boss3CurveStream2Pool, Boss3CurveStream2Counter, BossOf(Boss3State), 275, 135, 3, 20, kShortHook,
                CurveHand::kRight, Still(ImgZeb4, 30, 30), ShipContact::kPassesOver);
inline constexpr CurveStreamGroup kBoss3CurveStream3 =
    CurveStream(Boss3CurveStream3Pool, Boss3CurveStream3Counter, BossOf(Boss3State), 130, 130, 3, 20, kMiddleHook,
                CurveHand::kLeft, Still(ImgZeb5, 40, 40), ShipContact::kPassesOver);
inline constexpr CurveStreamGroup kBoss3CurveStream4 =
    CurveStream(Boss3CurveStream4Pool, Boss3CurveStream4Counter, BossOf(Boss3State), 270, 130, 3, 20, kMiddleHook,
                CurveHand::kRight, Still(ImgZeb5, 40, 40), ShipContact::kPassesOver);
inline constexpr CurveStreamGroup kBoss3CurveStream5 =
    CurveStream(Boss3CurveStream5Pool, Boss3CurveStream5Counter, BossOf(Boss3State), 125, 105, 3, 20, kLongHook,
                CurveHand::kLeft, Still(ImgZeb6, 50, 50), ShipContact::kPassesOver);
inline constexpr CurveStreamGroup kBoss3CurveStream6 =
    CurveStream(Boss3CurveStream6Pool, Boss3CurveStream6Counter, BossOf(Boss3State), 265, 105, 3, 20, kLongHook,
                CurveHand::kRight, Still(ImgZeb6, 50, 50), ShipContact::kPassesOver);

void ScheduleBoss3CurveStream1();
void DrawBoss3CurveStream1();
void MoveBoss3CurveStream1();
void ScheduleBoss3CurveStream2();
void DrawBoss3CurveStream2();
void MoveBoss3CurveStream2();
void ScheduleBoss3CurveStream3();
void DrawBoss3CurveStream3();
void MoveBoss3CurveStream3();
void ScheduleBoss3CurveStream4();
void DrawBoss3CurveStream4();
void MoveBoss3CurveStream4();
void ScheduleBoss3CurveStream5();
void DrawBoss3CurveStream5();
void MoveBoss3CurveStream5();
void ScheduleBoss3CurveStream6();
void DrawBoss3CurveStream6();
void MoveBoss3CurveStream6();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss3CurveStream1(int slot);
void SpawnBoss3CurveStream2(int slot);
void SpawnBoss3CurveStream3(int slot);
void SpawnBoss3CurveStream4(int slot);
void SpawnBoss3CurveStream5(int slot);
void SpawnBoss3CurveStream6(int slot);
