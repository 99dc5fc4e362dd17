/*
 * Gives each stage-3 aimed fan and ring row its draw, spawn, schedule and move entry points, each
 * one call that forwards the row to the shared aimed-fan routine. Fans and rings use the same four
 * routines; the only difference is that a ring's spawn wrapper takes no first argument. Fans 1 to
 * 21 come in triples with one shot count: a fan at x 200 and a pair mirrored around it. Fans 22
 * and 23 and both rings mirror about x 210 instead.
 */
#include "stages/stage3/boss3_fans.h"

// Fans 1 to 3 fire 3 shots each; fans 2 and 3 sit 100 either side of x 200, at 100 and 300.
void DrawBoss3AimedFan1() { DrawAimedFan(kBoss3AimedFan1); }
// Shot and first go to SpawnAimedFanShot unchanged, and this wrapper does no range check.
void SpawnBoss3AimedFan1(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan1, shot, first); }
void ScheduleBoss3AimedFan1() { ScheduleAimedFan(kBoss3AimedFan1); }
void MoveBoss3AimedFan1() { MoveAimedFan(kBoss3AimedFan1); }

void DrawBoss3AimedFan2() { DrawAimedFan(kBoss3AimedFan2); }
void SpawnBoss3AimedFan2(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan2, shot, first); }
void ScheduleBoss3AimedFan2() { ScheduleAimedFan(kBoss3AimedFan2); }
void MoveBoss3AimedFan2() { MoveAimedFan(kBoss3AimedFan2); }

void DrawBoss3AimedFan3() { DrawAimedFan(kBoss3AimedFan3); }
void SpawnBoss3AimedFan3(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan3, shot, first); }
void ScheduleBoss3AimedFan3() { ScheduleAimedFan(kBoss3AimedFan3); }
void MoveBoss3AimedFan3() { MoveAimedFan(kBoss3AimedFan3); }

// Fans 4 to 6 step up to 5 shots and widen the side guns to 120 from x 200, at 80 and 320.
void DrawBoss3AimedFan4() { DrawAimedFan(kBoss3AimedFan4); }
void SpawnBoss3AimedFan4(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan4, shot, first); }
void ScheduleBoss3AimedFan4() { ScheduleAimedFan(kBoss3AimedFan4); }
void MoveBoss3AimedFan4() { MoveAimedFan(kBoss3AimedFan4); }

void DrawBoss3AimedFan5() { DrawAimedFan(kBoss3AimedFan5); }
void SpawnBoss3AimedFan5(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan5, shot, first); }
void ScheduleBoss3AimedFan5() { ScheduleAimedFan(kBoss3AimedFan5); }
void MoveBoss3AimedFan5() { MoveAimedFan(kBoss3AimedFan5); }

void DrawBoss3AimedFan6() { DrawAimedFan(kBoss3AimedFan6); }
void SpawnBoss3AimedFan6(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan6, shot, first); }
void ScheduleBoss3AimedFan6() { ScheduleAimedFan(kBoss3AimedFan6); }
void MoveBoss3AimedFan6() { MoveAimedFan(kBoss3AimedFan6); }

// Fans 7 to 9 fire 7 shots and keep the side guns at 80 and 320.
void DrawBoss3AimedFan7() { DrawAimedFan(kBoss3AimedFan7); }
void SpawnBoss3AimedFan7(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan7, shot, first); }
void ScheduleBoss3AimedFan7() { ScheduleAimedFan(kBoss3AimedFan7); }
void MoveBoss3AimedFan7() { MoveAimedFan(kBoss3AimedFan7); }

// Fan 8 shares gun x 80 with fan 5 and differs only in shot count, 7 against 5.
void DrawBoss3AimedFan8() { DrawAimedFan(kBoss3AimedFan8); }
void SpawnBoss3AimedFan8(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan8, shot, first); }
void ScheduleBoss3AimedFan8() { ScheduleAimedFan(kBoss3AimedFan8); }
void MoveBoss3AimedFan8() { MoveAimedFan(kBoss3AimedFan8); }

void DrawBoss3AimedFan9() { DrawAimedFan(kBoss3AimedFan9); }
void SpawnBoss3AimedFan9(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan9, shot, first); }
void ScheduleBoss3AimedFan9() { ScheduleAimedFan(kBoss3AimedFan9); }
void MoveBoss3AimedFan9() { MoveAimedFan(kBoss3AimedFan9); }

// Fans 10 to 12 fire 9 shots with side guns at 70 and 330, which is 130 from x 200.
void DrawBoss3AimedFan10() { DrawAimedFan(kBoss3AimedFan10); }
void SpawnBoss3AimedFan10(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan10, shot, first); }
void ScheduleBoss3AimedFan10() { ScheduleAimedFan(kBoss3AimedFan10); }
void MoveBoss3AimedFan10() { MoveAimedFan(kBoss3AimedFan10); }

void DrawBoss3AimedFan11() { DrawAimedFan(kBoss3AimedFan11); }
void SpawnBoss3AimedFan11(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan11, shot, first); }
void ScheduleBoss3AimedFan11() { ScheduleAimedFan(kBoss3AimedFan11); }
void MoveBoss3AimedFan11() { MoveAimedFan(kBoss3AimedFan11); }

void DrawBoss3AimedFan12() { DrawAimedFan(kBoss3AimedFan12); }
void SpawnBoss3AimedFan12(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan12, shot, first); }
void ScheduleBoss3AimedFan12() { ScheduleAimedFan(kBoss3AimedFan12); }
void MoveBoss3AimedFan12() { MoveAimedFan(kBoss3AimedFan12); }

// Fans 13 to 15 fire 11 shots and keep the side guns at 70 and 330.
void DrawBoss3AimedFan13() { DrawAimedFan(kBoss3AimedFan13); }
void SpawnBoss3AimedFan13(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan13, shot, first); }
void ScheduleBoss3AimedFan13() { ScheduleAimedFan(kBoss3AimedFan13); }
void MoveBoss3AimedFan13() { MoveAimedFan(kBoss3AimedFan13); }

void DrawBoss3AimedFan14() { DrawAimedFan(kBoss3AimedFan14); }
void SpawnBoss3AimedFan14(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan14, shot, first); }
void ScheduleBoss3AimedFan14() { ScheduleAimedFan(kBoss3AimedFan14); }
void MoveBoss3AimedFan14() { MoveAimedFan(kBoss3AimedFan14); }

void DrawBoss3AimedFan15() { DrawAimedFan(kBoss3AimedFan15); }
void SpawnBoss3AimedFan15(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan15, shot, first); }
void ScheduleBoss3AimedFan15() { ScheduleAimedFan(kBoss3AimedFan15); }
void MoveBoss3AimedFan15() { MoveAimedFan(kBoss3AimedFan15); }

// Fans 16 to 18 fire 13 shots with side guns at 60 and 340, which is 140 from x 200.
void DrawBoss3AimedFan16() { DrawAimedFan(kBoss3AimedFan16); }
void SpawnBoss3AimedFan16(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan16, shot, first); }
void ScheduleBoss3AimedFan16() { ScheduleAimedFan(kBoss3AimedFan16); }
void MoveBoss3AimedFan16() { MoveAimedFan(kBoss3AimedFan16); }

void DrawBoss3AimedFan17() { DrawAimedFan(kBoss3AimedFan17); }
void SpawnBoss3AimedFan17(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan17, shot, first); }
void ScheduleBoss3AimedFan17() { ScheduleAimedFan(kBoss3AimedFan17); }
void MoveBoss3AimedFan17() { MoveAimedFan(kBoss3AimedFan17); }

void DrawBoss3AimedFan18() { DrawAimedFan(kBoss3AimedFan18); }
void SpawnBoss3AimedFan18(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan18, shot, first); }
void ScheduleBoss3AimedFan18() { ScheduleAimedFan(kBoss3AimedFan18); }
void MoveBoss3AimedFan18() { MoveAimedFan(kBoss3AimedFan18); }

// Fans 19 to 21 fire 15 shots with side guns at 50 and 350, the widest spread at 150 from x 200.
void DrawBoss3AimedFan19() { DrawAimedFan(kBoss3AimedFan19); }
void SpawnBoss3AimedFan19(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan19, shot, first); }
void ScheduleBoss3AimedFan19() { ScheduleAimedFan(kBoss3AimedFan19); }
void MoveBoss3AimedFan19() { MoveAimedFan(kBoss3AimedFan19); }

void DrawBoss3AimedFan20() { DrawAimedFan(kBoss3AimedFan20); }
void SpawnBoss3AimedFan20(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan20, shot, first); }
void ScheduleBoss3AimedFan20() { ScheduleAimedFan(kBoss3AimedFan20); }
void MoveBoss3AimedFan20() { MoveAimedFan(kBoss3AimedFan20); }

void DrawBoss3AimedFan21() { DrawAimedFan(kBoss3AimedFan21); }
void SpawnBoss3AimedFan21(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan21, shot, first); }
void ScheduleBoss3AimedFan21() { ScheduleAimedFan(kBoss3AimedFan21); }
void MoveBoss3AimedFan21() { MoveAimedFan(kBoss3AimedFan21); }

// Fans 22 and 23 are the SmallFan rows, 3 shots each at x 60 and 360, which is 150 either side of
// 210 rather than 200. They use gun y 100, while large fans use 130.
void DrawBoss3AimedFan22() { DrawAimedFan(kBoss3AimedFan22); }
void SpawnBoss3AimedFan22(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan22, shot, first); }
void ScheduleBoss3AimedFan22() { ScheduleAimedFan(kBoss3AimedFan22); }
void MoveBoss3AimedFan22() { MoveAimedFan(kBoss3AimedFan22); }

void DrawBoss3AimedFan23() { DrawAimedFan(kBoss3AimedFan23); }
void SpawnBoss3AimedFan23(int shot, int first) { SpawnAimedFanShot(kBoss3AimedFan23, shot, first); }
void ScheduleBoss3AimedFan23() { ScheduleAimedFan(kBoss3AimedFan23); }
void MoveBoss3AimedFan23() { MoveAimedFan(kBoss3AimedFan23); }

// Rings 1 and 2 are the Ring rows of 12 shots, at x 110 and 310, which is 100 either side of 210.
void DrawBoss3AimedRing1() { DrawAimedFan(kBoss3AimedRing1); }
// A ring has no first argument, so this wrapper always passes 0 as SpawnAimedFanShot's first.
void SpawnBoss3AimedRing1(int shot) { SpawnAimedFanShot(kBoss3AimedRing1, shot, 0); }
void ScheduleBoss3AimedRing1() { ScheduleAimedFan(kBoss3AimedRing1); }
void MoveBoss3AimedRing1() { MoveAimedFan(kBoss3AimedRing1); }

void DrawBoss3AimedRing2() { DrawAimedFan(kBoss3AimedRing2); }
// Ring 2 uses the same fixed 0 as ring 1, so a caller cannot choose first for either ring through
// these wrappers.
void SpawnBoss3AimedRing2(int shot) { SpawnAimedFanShot(kBoss3AimedRing2, shot, 0); }
void ScheduleBoss3AimedRing2() { ScheduleAimedFan(kBoss3AimedRing2); }
void MoveBoss3AimedRing2() { MoveAimedFan(kBoss3AimedRing2); }
