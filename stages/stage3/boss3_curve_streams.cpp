/*
 * Gives each of the six stage-3 curve stream rows its spawn, schedule, draw and move entry points,
 * each a single call that passes the row to the shared curve-stream routine. The wrappers differ
 * only in which row they pass. Each row names its own pool and counter, while all six take
 * BossOf(Boss3State) as owner.
 */
#include "stages/stage3/boss3_curve_streams.h"

// The slot goes to SpawnCurveShot unchanged, and this wrapper does no range check.
void SpawnBoss3CurveStream1(int slot) { SpawnCurveShot(kBoss3CurveStream1, slot); }
void ScheduleBoss3CurveStream1() { ScheduleCurveStream(kBoss3CurveStream1); }
void DrawBoss3CurveStream1() { DrawCurveStream(kBoss3CurveStream1); }
void MoveBoss3CurveStream1() { MoveCurveStream(kBoss3CurveStream1); }

void SpawnBoss3CurveStream2(int slot) { SpawnCurveShot(kBoss3CurveStream2, slot); }
void ScheduleBoss3CurveStream2() { ScheduleCurveStream(kBoss3CurveStream2); }
void DrawBoss3CurveStream2() { DrawCurveStream(kBoss3CurveStream2); }
void MoveBoss3CurveStream2() { MoveCurveStream(kBoss3CurveStream2); }

// Streams 3 and 4 start at (130, 130) and (270, 130), against (135, 135) and (275, 135) for
// streams 1 and 2; streams 5 and 6 move down to y 105.
void SpawnBoss3CurveStream3(int slot) { SpawnCurveShot(kBoss3CurveStream3, slot); }
void ScheduleBoss3CurveStream3() { ScheduleCurveStream(kBoss3CurveStream3); }
void DrawBoss3CurveStream3() { DrawCurveStream(kBoss3CurveStream3); }
void MoveBoss3CurveStream3() { MoveCurveStream(kBoss3CurveStream3); }

void SpawnBoss3CurveStream4(int slot) { SpawnCurveShot(kBoss3CurveStream4, slot); }
void ScheduleBoss3CurveStream4() { ScheduleCurveStream(kBoss3CurveStream4); }
void DrawBoss3CurveStream4() { DrawCurveStream(kBoss3CurveStream4); }
void MoveBoss3CurveStream4() { MoveCurveStream(kBoss3CurveStream4); }

void SpawnBoss3CurveStream5(int slot) { SpawnCurveShot(kBoss3CurveStream5, slot); }
void ScheduleBoss3CurveStream5() { ScheduleCurveStream(kBoss3CurveStream5); }
void DrawBoss3CurveStream5() { DrawCurveStream(kBoss3CurveStream5); }
void MoveBoss3CurveStream5() { MoveCurveStream(kBoss3CurveStream5); }

void SpawnBoss3CurveStream6(int slot) { SpawnCurveShot(kBoss3CurveStream6, slot); }
void ScheduleBoss3CurveStream6() { ScheduleCurveStream(kBoss3CurveStream6); }
void DrawBoss3CurveStream6() { DrawCurveStream(kBoss3CurveStream6); }
void MoveBoss3CurveStream6() { MoveCurveStream(kBoss3CurveStream6); }
