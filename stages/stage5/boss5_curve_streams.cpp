/*
 * Wraps the eight curve-stream rows from the header, each with Spawn, Schedule, Draw and Move,
 * every one a single call into the shared curve-stream routines with its row. The rows carry pool,
 * counter, period, clock rate, step table and hand, so these functions hold nothing and the eight
 * blocks differ only in the constant they pass.
 */
#include "stages/stage5/boss5_curve_streams.h"

// Spawn takes only a slot; origin, picture and the kill-on-contact rule come from the row built by
// boss5::CurveFrom.
void SpawnBoss5CurveStream1(int slot) { SpawnCurveShot(kBoss5CurveStream1, slot); }
void ScheduleBoss5CurveStream1() { ScheduleCurveStream(kBoss5CurveStream1); }
void DrawBoss5CurveStream1() { DrawCurveStream(kBoss5CurveStream1); }
void MoveBoss5CurveStream1() { MoveCurveStream(kBoss5CurveStream1); }

void SpawnBoss5CurveStream2(int slot) { SpawnCurveShot(kBoss5CurveStream2, slot); }
void ScheduleBoss5CurveStream2() { ScheduleCurveStream(kBoss5CurveStream2); }
void DrawBoss5CurveStream2() { DrawCurveStream(kBoss5CurveStream2); }
void MoveBoss5CurveStream2() { MoveCurveStream(kBoss5CurveStream2); }

void SpawnBoss5CurveStream3(int slot) { SpawnCurveShot(kBoss5CurveStream3, slot); }
void ScheduleBoss5CurveStream3() { ScheduleCurveStream(kBoss5CurveStream3); }
void DrawBoss5CurveStream3() { DrawCurveStream(kBoss5CurveStream3); }
void MoveBoss5CurveStream3() { MoveCurveStream(kBoss5CurveStream3); }

void SpawnBoss5CurveStream4(int slot) { SpawnCurveShot(kBoss5CurveStream4, slot); }
void ScheduleBoss5CurveStream4() { ScheduleCurveStream(kBoss5CurveStream4); }
void DrawBoss5CurveStream4() { DrawCurveStream(kBoss5CurveStream4); }
void MoveBoss5CurveStream4() { MoveCurveStream(kBoss5CurveStream4); }

// Streams 5 and 6 share the slant table and differ only in hand, one left and one right.
void SpawnBoss5CurveStream5(int slot) { SpawnCurveShot(kBoss5CurveStream5, slot); }
void ScheduleBoss5CurveStream5() { ScheduleCurveStream(kBoss5CurveStream5); }
void DrawBoss5CurveStream5() { DrawCurveStream(kBoss5CurveStream5); }
void MoveBoss5CurveStream5() { MoveCurveStream(kBoss5CurveStream5); }

void SpawnBoss5CurveStream6(int slot) { SpawnCurveShot(kBoss5CurveStream6, slot); }
void ScheduleBoss5CurveStream6() { ScheduleCurveStream(kBoss5CurveStream6); }
void DrawBoss5CurveStream6() { DrawCurveStream(kBoss5CurveStream6); }
void MoveBoss5CurveStream6() { MoveCurveStream(kBoss5CurveStream6); }

// Streams 7 and 8 differ from the first six in their row alone: period 2 and clock rate 50 instead
// of 3 and 20, with the drop table.
void SpawnBoss5CurveStream7(int slot) { SpawnCurveShot(kBoss5CurveStream7, slot); }
void ScheduleBoss5CurveStream7() { ScheduleCurveStream(kBoss5CurveStream7); }
void DrawBoss5CurveStream7() { DrawCurveStream(kBoss5CurveStream7); }
void MoveBoss5CurveStream7() { MoveCurveStream(kBoss5CurveStream7); }

void SpawnBoss5CurveStream8(int slot) { SpawnCurveShot(kBoss5CurveStream8, slot); }
void ScheduleBoss5CurveStream8() { ScheduleCurveStream(kBoss5CurveStream8); }
void DrawBoss5CurveStream8() { DrawCurveStream(kBoss5CurveStream8); }
void MoveBoss5CurveStream8() { MoveCurveStream(kBoss5CurveStream8); }
