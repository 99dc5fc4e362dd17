/*
 * Binds the boss's six spin streams and six triple spin streams to the shared spin routines; each
 * is a constant SpinStreamGroup in boss1_spin_streams.h. Every stream gets Draw, Spawn, Schedule
 * and Move wrappers that pass only its group, and Spawn forwards slot and step unchanged. Streams
 * come in pairs on one gun: 1 and 2 on the centre gun, 3 and 4 on the left, and 5 and 6 on the
 * right. The triple streams use the same gun pairs.
 */
#include "stages/stage1/boss1_spin_streams.h"

void DrawBoss1SpinStream1() { DrawSpinStream(kBoss1SpinStream1); }
// step reaches SpawnSpinShot unchanged; this file puts no bound on it or on slot.
void SpawnBoss1SpinStream1(int slot, int step) { SpawnSpinShot(kBoss1SpinStream1, slot, step); }
void ScheduleBoss1SpinStream1() { ScheduleSpinStream(kBoss1SpinStream1); }
void MoveBoss1SpinStream1() { MoveSpinStream(kBoss1SpinStream1); }

void DrawBoss1SpinStream2() { DrawSpinStream(kBoss1SpinStream2); }
void SpawnBoss1SpinStream2(int slot, int step) { SpawnSpinShot(kBoss1SpinStream2, slot, step); }
void ScheduleBoss1SpinStream2() { ScheduleSpinStream(kBoss1SpinStream2); }
void MoveBoss1SpinStream2() { MoveSpinStream(kBoss1SpinStream2); }

// The left gun sits at 210 - 90 = 120. Stream 3 turns with sign -1 and stream 4 with +1.
void DrawBoss1SpinStream3() { DrawSpinStream(kBoss1SpinStream3); }
void SpawnBoss1SpinStream3(int slot, int step) { SpawnSpinShot(kBoss1SpinStream3, slot, step); }
void ScheduleBoss1SpinStream3() { ScheduleSpinStream(kBoss1SpinStream3); }
void MoveBoss1SpinStream3() { MoveSpinStream(kBoss1SpinStream3); }

void DrawBoss1SpinStream4() { DrawSpinStream(kBoss1SpinStream4); }
void SpawnBoss1SpinStream4(int slot, int step) { SpawnSpinShot(kBoss1SpinStream4, slot, step); }
void ScheduleBoss1SpinStream4() { ScheduleSpinStream(kBoss1SpinStream4); }
void MoveBoss1SpinStream4() { MoveSpinStream(kBoss1SpinStream4); }

// The right gun sits at 210 + 90 = 300, with its signs swapped against the left gun: stream 5
// turns +1 and stream 6 turns -1. So the phase's pairing of 3 with 5 and of 4 with 6 gives
// mirrored turns on the two sides.
void DrawBoss1SpinStream5() { DrawSpinStream(kBoss1SpinStream5); }
void SpawnBoss1SpinStream5(int slot, int step) { SpawnSpinShot(kBoss1SpinStream5, slot, step); }
void ScheduleBoss1SpinStream5() { ScheduleSpinStream(kBoss1SpinStream5); }
void MoveBoss1SpinStream5() { MoveSpinStream(kBoss1SpinStream5); }

void DrawBoss1SpinStream6() { DrawSpinStream(kBoss1SpinStream6); }
void SpawnBoss1SpinStream6(int slot, int step) { SpawnSpinShot(kBoss1SpinStream6, slot, step); }
void ScheduleBoss1SpinStream6() { ScheduleSpinStream(kBoss1SpinStream6); }
void MoveBoss1SpinStream6() { MoveSpinStream(kBoss1SpinStream6); }

// Each triple stream shares its gun and keys with a plain stream but sends three rings, at 110,
// 120 and 130 px/s. Their Draw and Move run in the phase's shot list.
void DrawBoss1TripleSpinStream1() { DrawSpinStream(kBoss1TripleSpinStream1); }
void SpawnBoss1TripleSpinStream1(int slot, int step) { SpawnSpinShot(kBoss1TripleSpinStream1, slot, step); }
void ScheduleBoss1TripleSpinStream1() { ScheduleSpinStream(kBoss1TripleSpinStream1); }
void MoveBoss1TripleSpinStream1() { MoveSpinStream(kBoss1TripleSpinStream1); }

void DrawBoss1TripleSpinStream2() { DrawSpinStream(kBoss1TripleSpinStream2); }
void SpawnBoss1TripleSpinStream2(int slot, int step) { SpawnSpinShot(kBoss1TripleSpinStream2, slot, step); }
void ScheduleBoss1TripleSpinStream2() { ScheduleSpinStream(kBoss1TripleSpinStream2); }
void MoveBoss1TripleSpinStream2() { MoveSpinStream(kBoss1TripleSpinStream2); }

void DrawBoss1TripleSpinStream3() { DrawSpinStream(kBoss1TripleSpinStream3); }
void SpawnBoss1TripleSpinStream3(int slot, int step) { SpawnSpinShot(kBoss1TripleSpinStream3, slot, step); }
void ScheduleBoss1TripleSpinStream3() { ScheduleSpinStream(kBoss1TripleSpinStream3); }
void MoveBoss1TripleSpinStream3() { MoveSpinStream(kBoss1TripleSpinStream3); }

void DrawBoss1TripleSpinStream4() { DrawSpinStream(kBoss1TripleSpinStream4); }
void SpawnBoss1TripleSpinStream4(int slot, int step) { SpawnSpinShot(kBoss1TripleSpinStream4, slot, step); }
void ScheduleBoss1TripleSpinStream4() { ScheduleSpinStream(kBoss1TripleSpinStream4); }
void MoveBoss1TripleSpinStream4() { MoveSpinStream(kBoss1TripleSpinStream4); }

void DrawBoss1TripleSpinStream5() { DrawSpinStream(kBoss1TripleSpinStream5); }
void SpawnBoss1TripleSpinStream5(int slot, int step) { SpawnSpinShot(kBoss1TripleSpinStream5, slot, step); }
void ScheduleBoss1TripleSpinStream5() { ScheduleSpinStream(kBoss1TripleSpinStream5); }
void MoveBoss1TripleSpinStream5() { MoveSpinStream(kBoss1TripleSpinStream5); }

void DrawBoss1TripleSpinStream6() { DrawSpinStream(kBoss1TripleSpinStream6); }
void SpawnBoss1TripleSpinStream6(int slot, int step) { SpawnSpinShot(kBoss1TripleSpinStream6, slot, step); }
void ScheduleBoss1TripleSpinStream6() { ScheduleSpinStream(kBoss1TripleSpinStream6); }
void MoveBoss1TripleSpinStream6() { MoveSpinStream(kBoss1TripleSpinStream6); }
