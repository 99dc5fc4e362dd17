/*
 * Gives each of the six stage-4 curve-stream rows its own free Spawn, Schedule, Draw and Move
 * functions, and each one passes its row to the shared curve-stream routine of the same verb. The
 * forms that take no arguments are what the boss phase's call tables hold as plain function
 * values. A group's live shots and fire counter sit in the pool and counter that its row names, so
 * the wrappers keep no state of their own.
 */
#include "stages/stage4/boss4_curve_streams.h"

// The slot index reaches SpawnCurveShot unchanged, so any range it must keep is set by that
// routine.
void SpawnBoss4CurveStream1(int slot) { SpawnCurveShot(kBoss4CurveStream1, slot); }
void ScheduleBoss4CurveStream1() { ScheduleCurveStream(kBoss4CurveStream1); }
void DrawBoss4CurveStream1() { DrawCurveStream(kBoss4CurveStream1); }
void MoveBoss4CurveStream1() { MoveCurveStream(kBoss4CurveStream1); }

void SpawnBoss4CurveStream2(int slot) { SpawnCurveShot(kBoss4CurveStream2, slot); }
void ScheduleBoss4CurveStream2() { ScheduleCurveStream(kBoss4CurveStream2); }
void DrawBoss4CurveStream2() { DrawCurveStream(kBoss4CurveStream2); }
void MoveBoss4CurveStream2() { MoveCurveStream(kBoss4CurveStream2); }

void SpawnBoss4CurveStream3(int slot) { SpawnCurveShot(kBoss4CurveStream3, slot); }
void ScheduleBoss4CurveStream3() { ScheduleCurveStream(kBoss4CurveStream3); }
void DrawBoss4CurveStream3() { DrawCurveStream(kBoss4CurveStream3); }
void MoveBoss4CurveStream3() { MoveCurveStream(kBoss4CurveStream3); }

void SpawnBoss4CurveStream4(int slot) { SpawnCurveShot(kBoss4CurveStream4, slot); }
void ScheduleBoss4CurveStream4() { ScheduleCurveStream(kBoss4CurveStream4); }
void DrawBoss4CurveStream4() { DrawCurveStream(kBoss4CurveStream4); }
void MoveBoss4CurveStream4() { MoveCurveStream(kBoss4CurveStream4); }

void SpawnBoss4CurveStream5(int slot) { SpawnCurveShot(kBoss4CurveStream5, slot); }
void ScheduleBoss4CurveStream5() { ScheduleCurveStream(kBoss4CurveStream5); }
void DrawBoss4CurveStream5() { DrawCurveStream(kBoss4CurveStream5); }
void MoveBoss4CurveStream5() { MoveCurveStream(kBoss4CurveStream5); }

void SpawnBoss4CurveStream6(int slot) { SpawnCurveShot(kBoss4CurveStream6, slot); }
void ScheduleBoss4CurveStream6() { ScheduleCurveStream(kBoss4CurveStream6); }
void DrawBoss4CurveStream6() { DrawCurveStream(kBoss4CurveStream6); }
void MoveBoss4CurveStream6() { MoveCurveStream(kBoss4CurveStream6); }
