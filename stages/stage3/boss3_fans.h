// The stage-3 boss's aimed fans and rings, one row each, and their named
// operations: fans of 3 to 15 large shots, one of each size from the boss's
// middle and two from points either side of it; two fans of 3 small shots;
// and two rings of 12 that nothing arms.
#pragma once

#include <cstddef>

#include "enemies/bosses/boss3_state.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/shot_pictures.h"
#include "game/asset_handles.h"

namespace boss3 {

// Every fan and ring aims at the ship's corner plus its shot's offset and
// takes its turn before the half-plane's pi; every slot is drawn.
constexpr FanGun FanGunAt(float x, float y, float aimOffset) {
  return {BossOf(Boss3State), x, y, aimOffset, TurnOrder::kBeforePi};
}

// Large fans leave the line 130 below the boss's top at 220 px/s, a fan every
// 40 calls of a 260-call cycle; they aim at the ship's corner + 10, leave
// 40 px beyond the field and kill with -10 to 30 by 0 to 30.
template <int Shots, std::size_t N>
constexpr AimedFanGroup LargeFan(AimedShotRecord (&shots)[N], float x) {
  return AimedFan<Shots>(shots, Centred(Shots), FanGunAt(x, 130, 10), 220, EveryStep(260, 40, 5),
                         Still(ImgVal40l1, 39, 39), DrawnSlots::kAll, FanRules(40, -10, 0, kFrameRandom7));
}

// Small shots aim at the ship's corner + 20, leave 20 px beyond the field and
// kill with 10 to 30 by 20 to 30.
inline constexpr WaveCycle kSmallFanBeat = {200, {20, 40, 90, 110, 160}};
template <std::size_t N>
constexpr AimedFanGroup SmallFan(AimedShotRecord (&shots)[N], float x) {
  return AimedFan<3>(shots, Centred(3), FanGunAt(x, 100, 20), 150, kSmallFanBeat, kVal20241Strip, DrawnSlots::kAll,
                     FanRules(20, 10, 20, kFrameRandom7, kHeadingFine));
}
template <std::size_t N>
constexpr AimedFanGroup Ring(AimedShotRecord (&shots)[N], float x) {
  return AimedRing<12>(shots, FanGunAt(x, 130, 20), 140, EveryStep(250, 30, 6), kVal20241Strip, DrawnSlots::kAll,
                       FanRules(20, 10, 20, kFrameRandom10));
}

}  // namespace boss3

// Aimed fans: pool (fans of <shots>), gun x.
inline constexpr AimedFanGroup kBoss3AimedFan1 = boss3::LargeFan<3>(Boss3AimedFan1Pool, 200);
inline constexpr AimedFanGroup kBoss3AimedFan2 = boss3::LargeFan<3>(Boss3AimedFan2Pool, 100);
inline constexpr AimedFanGroup kBoss3AimedFan3 = boss3::LargeFan<3>(Boss3AimedFan3Pool, 300);
inline constexpr AimedFanGroup kBoss3AimedFan4 = boss3::LargeFan<5>(Boss3AimedFan4Pool, 200);
inline constexpr AimedFanGroup kBoss3AimedFan5 = boss3::LargeFan<5>(Boss3AimedFan5Pool, 80);
inline constexpr AimedFanGroup kBoss3AimedFan6 = boss3::LargeFan<5>(Boss3AimedFan6Pool, 320);
inline constexpr AimedFanGroup kBoss3AimedFan7 = boss3::LargeFan<7>(Boss3AimedFan7Pool, 200);
inline constexpr AimedFanGroup kBoss3AimedFan8 = boss3::LargeFan<7>(Boss3AimedFan8Pool, 80);
inline constexpr AimedFanGroup kBoss3AimedFan9 = boss3::LargeFan<7>(Boss3AimedFan9Pool, 320);
inline constexpr AimedFanGroup kBoss3AimedFan10 = boss3::LargeFan<9>(Boss3AimedFan10Pool, 200);
inline constexpr AimedFanGroup kBoss3AimedFan11 = boss3::LargeFan<9>(Boss3AimedFan11Pool, 70);
inline constexpr AimedFanGroup kBoss3AimedFan12 = boss3::LargeFan<9>(Boss3AimedFan12Pool, 330);
inline constexpr AimedFanGroup kBoss3AimedFan13 = boss3::LargeFan<11>(Boss3AimedFan13Pool, 200);
inline constexpr AimedFanGroup kBoss3AimedFan14 = boss3::LargeFan<11>(Boss3AimedFan14Pool, 70);
inline constexpr AimedFanGroup kBoss3AimedFan15 = boss3::LargeFan<11>(Boss3AimedFan15Pool, 330);
inline constexpr AimedFanGroup kBoss3AimedFan16 = boss3::LargeFan<13>(Boss3AimedFan16Pool, 200);
inline constexpr AimedFanGroup kBoss3AimedFan17 = boss3::LargeFan<13>(Boss3AimedFan17Pool, 60);
inline constexpr AimedFanGroup kBoss3AimedFan18 = boss3::LargeFan<13>(Boss3AimedFan18Pool, 340);
inline constexpr AimedFanGroup kBoss3AimedFan19 = boss3::LargeFan<15>(Boss3AimedFan19Pool, 200);
inline constexpr AimedFanGroup kBoss3AimedFan20 = boss3::LargeFan<15>(Boss3AimedFan20Pool, 50);
inline constexpr AimedFanGroup kBoss3AimedFan21 = boss3::LargeFan<15>(Boss3AimedFan21Pool, 350);
inline constexpr AimedFanGroup kBoss3AimedFan22 = boss3::SmallFan(Boss3AimedFan22Pool, 60);
inline constexpr AimedFanGroup kBoss3AimedFan23 = boss3::SmallFan(Boss3AimedFan23Pool, 360);
// Aimed rings: pool (rings of 12), gun x.
inline constexpr AimedFanGroup kBoss3AimedRing1 = boss3::Ring(Boss3AimedRing1Pool, 110);
inline constexpr AimedFanGroup kBoss3AimedRing2 = boss3::Ring(Boss3AimedRing2Pool, 310);

void DrawBoss3AimedFan1();
void ScheduleBoss3AimedFan1();
void MoveBoss3AimedFan1();
void DrawBoss3AimedFan2();
void ScheduleBoss3AimedFan2();
void MoveBoss3AimedFan2();
void DrawBoss3AimedFan3();
void ScheduleBoss3AimedFan3();
void MoveBoss3AimedFan3();
void DrawBoss3AimedFan4();
void ScheduleBoss3AimedFan4();
void MoveBoss3AimedFan4();
void DrawBoss3AimedFan5();
void ScheduleBoss3AimedFan5();
void MoveBoss3AimedFan5();
void DrawBoss3AimedFan6();
void ScheduleBoss3AimedFan6();
void MoveBoss3AimedFan6();
void DrawBoss3AimedFan7();
void ScheduleBoss3AimedFan7();
void MoveBoss3AimedFan7();
void DrawBoss3AimedFan8();
void ScheduleBoss3AimedFan8();
void MoveBoss3AimedFan8();
void DrawBoss3AimedFan9();
void ScheduleBoss3AimedFan9();
void MoveBoss3AimedFan9();
void DrawBoss3AimedFan10();
void ScheduleBoss3AimedFan10();
void MoveBoss3AimedFan10();
void DrawBoss3AimedFan11();
void ScheduleBoss3AimedFan11();
void MoveBoss3AimedFan11();
void DrawBoss3AimedFan12();
void ScheduleBoss3AimedFan12();
void MoveBoss3AimedFan12();
void DrawBoss3AimedFan13();
void ScheduleBoss3AimedFan13();
void MoveBoss3AimedFan13();
void DrawBoss3AimedFan14();
void ScheduleBoss3AimedFan14();
void MoveBoss3AimedFan14();
void DrawBoss3AimedFan15();
void ScheduleBoss3AimedFan15();
void MoveBoss3AimedFan15();
void DrawBoss3AimedFan16();
void ScheduleBoss3AimedFan16();
void MoveBoss3AimedFan16();
void DrawBoss3AimedFan17();
void ScheduleBoss3AimedFan17();
void MoveBoss3AimedFan17();
void DrawBoss3AimedFan18();
void ScheduleBoss3AimedFan18();
void MoveBoss3AimedFan18();
void DrawBoss3AimedFan19();
void ScheduleBoss3AimedFan19();
void MoveBoss3AimedFan19();
void DrawBoss3AimedFan20();
void ScheduleBoss3AimedFan20();
void MoveBoss3AimedFan20();
void DrawBoss3AimedFan21();
void ScheduleBoss3AimedFan21();
void MoveBoss3AimedFan21();
void DrawBoss3AimedFan22();
void ScheduleBoss3AimedFan22();
void MoveBoss3AimedFan22();
void DrawBoss3AimedFan23();
void ScheduleBoss3AimedFan23();
void MoveBoss3AimedFan23();
void DrawBoss3AimedRing1();
void MoveBoss3AimedRing1();
void DrawBoss3AimedRing2();
void MoveBoss3AimedRing2();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void SpawnBoss3AimedFan1(int shot, int first);
void SpawnBoss3AimedFan2(int shot, int first);
void SpawnBoss3AimedFan3(int shot, int first);
void SpawnBoss3AimedFan4(int shot, int first);
void SpawnBoss3AimedFan5(int shot, int first);
void SpawnBoss3AimedFan6(int shot, int first);
void SpawnBoss3AimedFan7(int shot, int first);
void SpawnBoss3AimedFan8(int shot, int first);
void SpawnBoss3AimedFan9(int shot, int first);
void SpawnBoss3AimedFan10(int shot, int first);
void SpawnBoss3AimedFan11(int shot, int first);
void SpawnBoss3AimedFan12(int shot, int first);
void SpawnBoss3AimedFan13(int shot, int first);
void SpawnBoss3AimedFan14(int shot, int first);
void SpawnBoss3AimedFan15(int shot, int first);
void SpawnBoss3AimedFan16(int shot, int first);
void SpawnBoss3AimedFan17(int shot, int first);
void SpawnBoss3AimedFan18(int shot, int first);
void SpawnBoss3AimedFan19(int shot, int first);
void SpawnBoss3AimedFan20(int shot, int first);
void SpawnBoss3AimedFan21(int shot, int first);
void SpawnBoss3AimedFan22(int shot, int first);
void SpawnBoss3AimedFan23(int shot, int first);
void SpawnBoss3AimedRing1(int shot);
void ScheduleBoss3AimedRing1();
void SpawnBoss3AimedRing2(int shot);
void ScheduleBoss3AimedRing2();
