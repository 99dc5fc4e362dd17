/*
 * Binds each of the ten spin-stream rows from the header to the shared spin-stream routines
 * through Draw, Spawn, Schedule and Move. Streams 1 to 8 come from boss5::Spin and 9 and 10 from
 * boss5::Sweep, but all ten use the same four routines here, so the sweep's one-shot-a-call timing
 * is carried only by its row's keys. No function keeps state; the counter each routine works with
 * is the one referenced by the row.
 */
#include "stages/stage5/boss5_spin_streams.h"

void DrawBoss5SpinStream1() { DrawSpinStream(kBoss5SpinStream1); }
// Spawn forwards both slot and step to SpawnSpinShot unchanged.
void SpawnBoss5SpinStream1(int slot, int step) { SpawnSpinShot(kBoss5SpinStream1, slot, step); }
void ScheduleBoss5SpinStream1() { ScheduleSpinStream(kBoss5SpinStream1); }
void MoveBoss5SpinStream1() { MoveSpinStream(kBoss5SpinStream1); }

void DrawBoss5SpinStream2() { DrawSpinStream(kBoss5SpinStream2); }
void SpawnBoss5SpinStream2(int slot, int step) { SpawnSpinShot(kBoss5SpinStream2, slot, step); }
void ScheduleBoss5SpinStream2() { ScheduleSpinStream(kBoss5SpinStream2); }
void MoveBoss5SpinStream2() { MoveSpinStream(kBoss5SpinStream2); }

// Streams 3 and 4 have guns at 120 and 320, 100 either side of the 220 shared by streams 1 and 2.
void DrawBoss5SpinStream3() { DrawSpinStream(kBoss5SpinStream3); }
void SpawnBoss5SpinStream3(int slot, int step) { SpawnSpinShot(kBoss5SpinStream3, slot, step); }
void ScheduleBoss5SpinStream3() { ScheduleSpinStream(kBoss5SpinStream3); }
void MoveBoss5SpinStream3() { MoveSpinStream(kBoss5SpinStream3); }

void DrawBoss5SpinStream4() { DrawSpinStream(kBoss5SpinStream4); }
void SpawnBoss5SpinStream4(int slot, int step) { SpawnSpinShot(kBoss5SpinStream4, slot, step); }
void ScheduleBoss5SpinStream4() { ScheduleSpinStream(kBoss5SpinStream4); }
void MoveBoss5SpinStream4() { MoveSpinStream(kBoss5SpinStream4); }

void DrawBoss5SpinStream5() { DrawSpinStream(kBoss5SpinStream5); }
void SpawnBoss5SpinStream5(int slot, int step) { SpawnSpinShot(kBoss5SpinStream5, slot, step); }
void ScheduleBoss5SpinStream5() { ScheduleSpinStream(kBoss5SpinStream5); }
void MoveBoss5SpinStream5() { MoveSpinStream(kBoss5SpinStream5); }

void DrawBoss5SpinStream6() { DrawSpinStream(kBoss5SpinStream6); }
void SpawnBoss5SpinStream6(int slot, int step) { SpawnSpinShot(kBoss5SpinStream6, slot, step); }
void ScheduleBoss5SpinStream6() { ScheduleSpinStream(kBoss5SpinStream6); }
void MoveBoss5SpinStream6() { MoveSpinStream(kBoss5SpinStream6); }

// Streams 7 and 8 sit at 115 and 315, again 100 either side of 215, the gun of large-shot streams
// 5 and 6.
void DrawBoss5SpinStream7() { DrawSpinStream(kBoss5SpinStream7); }
void SpawnBoss5SpinStream7(int slot, int step) { SpawnSpinShot(kBoss5SpinStream7, slot, step); }
void ScheduleBoss5SpinStream7() { ScheduleSpinStream(kBoss5SpinStream7); }
void MoveBoss5SpinStream7() { MoveSpinStream(kBoss5SpinStream7); }

void DrawBoss5SpinStream8() { DrawSpinStream(kBoss5SpinStream8); }
void SpawnBoss5SpinStream8(int slot, int step) { SpawnSpinShot(kBoss5SpinStream8, slot, step); }
void ScheduleBoss5SpinStream8() { ScheduleSpinStream(kBoss5SpinStream8); }
void MoveBoss5SpinStream8() { MoveSpinStream(kBoss5SpinStream8); }

// Streams 9 and 10 sweep from 135 and 295, each 80 from 215, with kSweepKeys and kLargeSpinRules
// fixed inside boss5::Sweep rather than passed per row.
void DrawBoss5SpinStream9() { DrawSpinStream(kBoss5SpinStream9); }
void SpawnBoss5SpinStream9(int slot, int step) { SpawnSpinShot(kBoss5SpinStream9, slot, step); }
void ScheduleBoss5SpinStream9() { ScheduleSpinStream(kBoss5SpinStream9); }
void MoveBoss5SpinStream9() { MoveSpinStream(kBoss5SpinStream9); }

void DrawBoss5SpinStream10() { DrawSpinStream(kBoss5SpinStream10); }
void SpawnBoss5SpinStream10(int slot, int step) { SpawnSpinShot(kBoss5SpinStream10, slot, step); }
void ScheduleBoss5SpinStream10() { ScheduleSpinStream(kBoss5SpinStream10); }
void MoveBoss5SpinStream10() { MoveSpinStream(kBoss5SpinStream10); }
