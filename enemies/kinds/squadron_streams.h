// The squadrons' aimed streams. Each five-ship squadron that comes down or
// rises has two, freed shot by shot and cleared by the bomb; each lockable
// squadron that comes down has two, freed as a whole line once its slot 0 has
// left and kept while the bomb runs. A kind's first stream fires from ship 0
// and its second from ship 1, whichever ship's leg calls it. Each kind's pair
// is in the order the stage reset parks them.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/squadron_shot_pools.h"

// A five-ship squadron's stream: freed shot by shot, cleared by the bomb.
template <std::size_t S>
constexpr AimedStreamGroup SquadronStream(AimedShotRecord (&shots)[S], const LineGun& gun, LineSpeeds speeds) {
  return SingleLine(shots, gun, speeds, LineFreeing::kEachShot, FreedShots::kParked, kVal20241Strip, DrawnSlots::kAll,
                    RightEdge::kField, OnBomb::kClear, kFrameRandom10);
}
// A lockable squadron's stream: freed as a whole line, kept while the bomb runs.
template <std::size_t S>
constexpr AimedStreamGroup LockSquadronStream(AimedShotRecord (&shots)[S], const LineGun& gun, LineSpeeds speeds) {
  return SingleLine(shots, gun, speeds, LineFreeing::kWholeLine, FreedShots::kParked, kVal20241Strip, DrawnSlots::kAll,
                    RightEdge::kField, OnBomb::kKeep, kFrameRandom10);
}

// Rows: pool, gun (ships, ship, x, y, aim offset), speeds.
inline constexpr AimedStreamGroup kSquadronTopLeftAimedStream1 = SquadronStream(
    SquadronTopLeftAimedStream1Pool, ShipGun(SquadronTopLeftPool, 0, 40, 50, 22), {{230, 270, 310, 350}});
inline constexpr AimedStreamGroup kSquadronTopLeftAimedStream2 = SquadronStream(
    SquadronTopLeftAimedStream2Pool, ShipGun(SquadronTopLeftPool, 1, 40, 50, 22), {{200, 230, 260, 290, 340}});
inline constexpr AimedStreamGroup kSquadronTopRightAimedStream1 = SquadronStream(
    SquadronTopRightAimedStream1Pool, ShipGun(SquadronTopRightPool, 0, 40, 50, 22), {{230, 270, 310, 350}});
inline constexpr AimedStreamGroup kSquadronTopRightAimedStream2 = SquadronStream(
    SquadronTopRightAimedStream2Pool, ShipGun(SquadronTopRightPool, 1, 40, 50, 22), {{200, 230, 260, 290, 340}});
inline constexpr AimedStreamGroup kSquadronBottomLeftAimedStream1 = SquadronStream(
    SquadronBottomLeftAimedStream1Pool, ShipGun(SquadronBottomLeftPool, 0, 40, 50, 22), {{80, 100, 120, 140}});
inline constexpr AimedStreamGroup kSquadronBottomLeftAimedStream2 = SquadronStream(
    SquadronBottomLeftAimedStream2Pool, ShipGun(SquadronBottomLeftPool, 1, 40, 50, 22), {{80, 100, 120, 140, 160}});
inline constexpr AimedStreamGroup kSquadronBottomRightAimedStream1 = SquadronStream(
    SquadronBottomRightAimedStream1Pool, ShipGun(SquadronBottomRightPool, 0, 40, 50, 22), {{80, 100, 120, 140}});
inline constexpr AimedStreamGroup kSquadronBottomRightAimedStream2 = SquadronStream(
    SquadronBottomRightAimedStream2Pool, ShipGun(SquadronBottomRightPool, 1, 40, 50, 22), {{80, 100, 120, 140, 160}});
inline constexpr AimedStreamGroup kLockSquadronTopLeftAimedStream1 = LockSquadronStream(
    LockSquadronTopLeftAimedStream1Pool, ShipGun(LockSquadronTopLeftPool, 0, 50, 50, 22), {{260, 280, 300, 320}});
inline constexpr AimedStreamGroup kLockSquadronTopLeftAimedStream2 = LockSquadronStream(
    LockSquadronTopLeftAimedStream2Pool, ShipGun(LockSquadronTopLeftPool, 1, 50, 50, 22), {{260, 280, 300, 320, 340}});
inline constexpr AimedStreamGroup kLockSquadronTopRightAimedStream1 = LockSquadronStream(
    LockSquadronTopRightAimedStream1Pool, ShipGun(LockSquadronTopRightPool, 0, 50, 50, 22), {{260, 280, 300, 320}});
inline constexpr AimedStreamGroup kLockSquadronTopRightAimedStream2 =
    LockSquadronStream(LockSquadronTopRightAimedStream2Pool, ShipGun(LockSquadronTopRightPool, 1, 50, 50, 22),
                       {{260, 280, 300, 320, 340}});

void FireSquadronTopLeftAimedStream1();
void MoveSquadronTopLeftAimedStream1();
void DrawSquadronTopLeftAimedStream1();
void FireSquadronTopLeftAimedStream2();
void MoveSquadronTopLeftAimedStream2();
void DrawSquadronTopLeftAimedStream2();
void FireSquadronTopRightAimedStream1();
void MoveSquadronTopRightAimedStream1();
void DrawSquadronTopRightAimedStream1();
void FireSquadronTopRightAimedStream2();
void MoveSquadronTopRightAimedStream2();
void DrawSquadronTopRightAimedStream2();
void FireSquadronBottomLeftAimedStream1();
void MoveSquadronBottomLeftAimedStream1();
void DrawSquadronBottomLeftAimedStream1();
void FireSquadronBottomLeftAimedStream2();
void MoveSquadronBottomLeftAimedStream2();
void DrawSquadronBottomLeftAimedStream2();
void FireSquadronBottomRightAimedStream1();
void MoveSquadronBottomRightAimedStream1();
void DrawSquadronBottomRightAimedStream1();
void FireSquadronBottomRightAimedStream2();
void MoveSquadronBottomRightAimedStream2();
void DrawSquadronBottomRightAimedStream2();
void FireLockSquadronTopLeftAimedStream1();
void MoveLockSquadronTopLeftAimedStream1();
void DrawLockSquadronTopLeftAimedStream1();
void FireLockSquadronTopLeftAimedStream2();
void MoveLockSquadronTopLeftAimedStream2();
void DrawLockSquadronTopLeftAimedStream2();
void FireLockSquadronTopRightAimedStream1();
void MoveLockSquadronTopRightAimedStream1();
void DrawLockSquadronTopRightAimedStream1();
void FireLockSquadronTopRightAimedStream2();
void MoveLockSquadronTopRightAimedStream2();
void DrawLockSquadronTopRightAimedStream2();
