// The stage-2 boss's falling blocks: three heavy drops that kill the ship
// and six slant drops that drift sideways over it without harm, one row
// each, and their named operations. Only level 3 arms them.
#pragma once

#include "enemies/bosses/boss2_state.h"
#include "enemies/shots/set_drops.h"
#include "game/asset_handles.h"

namespace boss2 {

// Every block row is placed through this one owner, the boss's state, the same owner the boss's
// fan guns are placed through.
inline constexpr ShotOwner kBlockOwner = BossOf(Boss2State);
// One fall value for all nine blocks. A slant drop gets it as its fall and again, signed, as its
// sideways drift, so -143 and 143 send the two slant drops of a group opposite ways at equal
// slopes.
inline constexpr float kBlockFall = 143;
// Empty box for the slant drops, which also call PassesOverShip; only the three heavy drops get a
// box with values.
inline constexpr PlayerBox kNoBox = {};

}  // namespace boss2

// Heavy drop 1 is the centre block, a 120 by 120 picture at (190, 126). Like every row here, it
// runs on kBlockBeat and clears on a bomb.
inline constexpr SetDropGroup kBoss2HeavyDrop1 =
    SetDrops<1>(Boss2HeavyDrop1Pool, BlockAt(boss2::kBlockOwner, 190, 126), kBlockBeat, Falling(boss2::kBlockFall),
                InPlaceOrder(Still(ImgValarm70, 120, 120)), SetRules({-90, 30, -80, 30}, OnBomb::kClear));
// Slant drops 1 and 2 share heavy drop 1's x but start at y 150, 24 lower, and differ from each
// other only in drift sign and picture.
inline constexpr SetDropGroup kBoss2SlantDrop1 =
    SetDrops<1>(Boss2SlantDrop1Pool, BlockAt(boss2::kBlockOwner, 190, 150), kBlockBeat,
                Slanting(boss2::kBlockFall, -143), InPlaceOrder(Still(ImgValarm71, 120, 120)),
                SetRules(boss2::kNoBox, OnBomb::kClear))
        .PassesOverShip();
inline constexpr SetDropGroup kBoss2SlantDrop2 =
    SetDrops<1>(Boss2SlantDrop2Pool, BlockAt(boss2::kBlockOwner, 190, 150), kBlockBeat,
                Slanting(boss2::kBlockFall, 143), InPlaceOrder(Still(ImgValarm72, 120, 120)),
                SetRules(boss2::kNoBox, OnBomb::kClear))
        .PassesOverShip();
// Heavy drop 2 is the left block, a 60 by 120 picture at (30, 66). Its box's first value is -30
// where heavy drop 1's is -90.
inline constexpr SetDropGroup kBoss2HeavyDrop2 =
    SetDrops<1>(Boss2HeavyDrop2Pool, BlockAt(boss2::kBlockOwner, 30, 66), kBlockBeat, Falling(boss2::kBlockFall),
                InPlaceOrder(Still(ImgValarm73, 60, 120)), SetRules({-30, 30, -80, 30}, OnBomb::kClear));
// Slant drops 3 and 4 start at (30, 90), again 24 below their heavy drop, with 60 by 60 pictures.
inline constexpr SetDropGroup kBoss2SlantDrop3 =
    SetDrops<1>(Boss2SlantDrop3Pool, BlockAt(boss2::kBlockOwner, 30, 90), kBlockBeat, Slanting(boss2::kBlockFall, -143),
                InPlaceOrder(Still(ImgValarm74, 60, 60)), SetRules(boss2::kNoBox, OnBomb::kClear))
        .PassesOverShip();
inline constexpr SetDropGroup kBoss2SlantDrop4 =
    SetDrops<1>(Boss2SlantDrop4Pool, BlockAt(boss2::kBlockOwner, 30, 90), kBlockBeat, Slanting(boss2::kBlockFall, 143),
                InPlaceOrder(Still(ImgValarm75, 60, 60)), SetRules(boss2::kNoBox, OnBomb::kClear))
        .PassesOverShip();
// Heavy drop 3 repeats heavy drop 2 at x 410 with the same picture and box.
inline constexpr SetDropGroup kBoss2HeavyDrop3 =
    SetDrops<1>(Boss2HeavyDrop3Pool, BlockAt(boss2::kBlockOwner, 410, 66), kBlockBeat, Falling(boss2::kBlockFall),
                InPlaceOrder(Still(ImgValarm73, 60, 120)), SetRules({-30, 30, -80, 30}, OnBomb::kClear));
// Slant drops 5 and 6 repeat 3 and 4 at x 410, picture for picture and sign for sign.
inline constexpr SetDropGroup kBoss2SlantDrop5 =
    SetDrops<1>(Boss2SlantDrop5Pool, BlockAt(boss2::kBlockOwner, 410, 90), kBlockBeat,
                Slanting(boss2::kBlockFall, -143), InPlaceOrder(Still(ImgValarm74, 60, 60)),
                SetRules(boss2::kNoBox, OnBomb::kClear))
        .PassesOverShip();
inline constexpr SetDropGroup kBoss2SlantDrop6 =
    SetDrops<1>(Boss2SlantDrop6Pool, BlockAt(boss2::kBlockOwner, 410, 90), kBlockBeat, Slanting(boss2::kBlockFall, 143),
                InPlaceOrder(Still(ImgValarm75, 60, 60)), SetRules(boss2::kNoBox, OnBomb::kClear))
        .PassesOverShip();

// Declared in row order, three per block, with Spawn set apart below.
void DrawBoss2HeavyDrop1();
void ScheduleBoss2HeavyDrop1();
void MoveBoss2HeavyDrop1();
void DrawBoss2SlantDrop1();
void ScheduleBoss2SlantDrop1();
void MoveBoss2SlantDrop1();
void DrawBoss2SlantDrop2();
void ScheduleBoss2SlantDrop2();
void MoveBoss2SlantDrop2();
void DrawBoss2HeavyDrop2();
void ScheduleBoss2HeavyDrop2();
void MoveBoss2HeavyDrop2();
void DrawBoss2SlantDrop3();
void ScheduleBoss2SlantDrop3();
void MoveBoss2SlantDrop3();
void DrawBoss2SlantDrop4();
void ScheduleBoss2SlantDrop4();
void MoveBoss2SlantDrop4();
void DrawBoss2HeavyDrop3();
void ScheduleBoss2HeavyDrop3();
void MoveBoss2HeavyDrop3();
void DrawBoss2SlantDrop5();
void ScheduleBoss2SlantDrop5();
void MoveBoss2SlantDrop5();
void DrawBoss2SlantDrop6();
void ScheduleBoss2SlantDrop6();
void MoveBoss2SlantDrop6();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss2HeavyDrop1(int slot, int first);
void SpawnBoss2SlantDrop1(int slot, int first);
void SpawnBoss2SlantDrop2(int slot, int first);
void SpawnBoss2HeavyDrop2(int slot, int first);
void SpawnBoss2SlantDrop3(int slot, int first);
void SpawnBoss2SlantDrop4(int slot, int first);
void SpawnBoss2HeavyDrop3(int slot, int first);
void SpawnBoss2SlantDrop5(int slot, int first);
void SpawnBoss2SlantDrop6(int slot, int first);
