/*
 * Gives each of the stage-2 boss's aimed patterns its named operations. Each operation is a single
 * forward to the shared aimed-fan or aimed-stream routine, passing that pattern's constant row
 * from the header. Fans and rings get Draw, Spawn, Schedule and Move; streams get Draw, Fire and
 * Move and have no Spawn. The functions keep no state of their own: the row names the pool its
 * shots live in, so two calls on the same name act on the same shots. A change to a gun, beat or
 * picture is made in the row, not here.
 */
#include "stages/stage2/boss2_aimed.h"

// Fan 1 is three shots centred on the aim, from x 130 on the fans' shared gun line. Spawn passes
// its shot slot and first value through unchanged.
void DrawBoss2AimedFan1() { DrawAimedFan(kBoss2AimedFan1); }
void SpawnBoss2AimedFan1(int shot, int first) { SpawnAimedFanShot(kBoss2AimedFan1, shot, first); }
void ScheduleBoss2AimedFan1() { ScheduleAimedFan(kBoss2AimedFan1); }
void MoveBoss2AimedFan1() { MoveAimedFan(kBoss2AimedFan1); }

// Fan 2 is fan 1's three-shot row moved to x 330. Every fan row shares the same beat, picture and
// shot rules, so the fans differ only in width and gun x.
void DrawBoss2AimedFan2() { DrawAimedFan(kBoss2AimedFan2); }
void SpawnBoss2AimedFan2(int shot, int first) { SpawnAimedFanShot(kBoss2AimedFan2, shot, first); }
void ScheduleBoss2AimedFan2() { ScheduleAimedFan(kBoss2AimedFan2); }
void MoveBoss2AimedFan2() { MoveAimedFan(kBoss2AimedFan2); }

// Fans 3 and 4 widen to seven shots, from x 110 and x 350.
void DrawBoss2AimedFan3() { DrawAimedFan(kBoss2AimedFan3); }
void SpawnBoss2AimedFan3(int shot, int first) { SpawnAimedFanShot(kBoss2AimedFan3, shot, first); }
void ScheduleBoss2AimedFan3() { ScheduleAimedFan(kBoss2AimedFan3); }
void MoveBoss2AimedFan3() { MoveAimedFan(kBoss2AimedFan3); }

void DrawBoss2AimedFan4() { DrawAimedFan(kBoss2AimedFan4); }
void SpawnBoss2AimedFan4(int shot, int first) { SpawnAimedFanShot(kBoss2AimedFan4, shot, first); }
void ScheduleBoss2AimedFan4() { ScheduleAimedFan(kBoss2AimedFan4); }
void MoveBoss2AimedFan4() { MoveAimedFan(kBoss2AimedFan4); }

// Fans 5 to 7 are eleven shots each, from x 230, 100 and 360.
void DrawBoss2AimedFan5() { DrawAimedFan(kBoss2AimedFan5); }
void SpawnBoss2AimedFan5(int shot, int first) { SpawnAimedFanShot(kBoss2AimedFan5, shot, first); }
void ScheduleBoss2AimedFan5() { ScheduleAimedFan(kBoss2AimedFan5); }
void MoveBoss2AimedFan5() { MoveAimedFan(kBoss2AimedFan5); }

void DrawBoss2AimedFan6() { DrawAimedFan(kBoss2AimedFan6); }
void SpawnBoss2AimedFan6(int shot, int first) { SpawnAimedFanShot(kBoss2AimedFan6, shot, first); }
void ScheduleBoss2AimedFan6() { ScheduleAimedFan(kBoss2AimedFan6); }
void MoveBoss2AimedFan6() { MoveAimedFan(kBoss2AimedFan6); }

void DrawBoss2AimedFan7() { DrawAimedFan(kBoss2AimedFan7); }
void SpawnBoss2AimedFan7(int shot, int first) { SpawnAimedFanShot(kBoss2AimedFan7, shot, first); }
void ScheduleBoss2AimedFan7() { ScheduleAimedFan(kBoss2AimedFan7); }
void MoveBoss2AimedFan7() { MoveAimedFan(kBoss2AimedFan7); }

// A ring's Spawn drops the first value and always hands 0 to the fan routine in its place. The
// left ring's gun sits at x 140 with aim offset 20.
void DrawBoss2AimedRingLeft() { DrawAimedFan(kBoss2AimedRingLeft); }
void SpawnBoss2AimedRingLeft(int shot) { SpawnAimedFanShot(kBoss2AimedRingLeft, shot, 0); }
void ScheduleBoss2AimedRingLeft() { ScheduleAimedFan(kBoss2AimedRingLeft); }
void MoveBoss2AimedRingLeft() { MoveAimedFan(kBoss2AimedRingLeft); }

// The right ring differs from the left only in its gun, at x 340.
void DrawBoss2AimedRingRight() { DrawAimedFan(kBoss2AimedRingRight); }
void SpawnBoss2AimedRingRight(int shot) { SpawnAimedFanShot(kBoss2AimedRingRight, shot, 0); }
void ScheduleBoss2AimedRingRight() { ScheduleAimedFan(kBoss2AimedRingRight); }
void MoveBoss2AimedRingRight() { MoveAimedFan(kBoss2AimedRingRight); }

// Streams 1 to 6 leave the left gun at x 115, turned +3 down to -2 steps of pi/10. Stream 1's turn
// is 3 × pi/10 = 54 degrees, and stream 4, at 0 steps, is the one aimed straight at the ship.
void DrawBoss2AimedStream1() { DrawAimedStream(kBoss2AimedStream1); }
void FireBoss2AimedStream1() { FireAimedStream(kBoss2AimedStream1); }
void MoveBoss2AimedStream1() { MoveAimedStream(kBoss2AimedStream1); }

void DrawBoss2AimedStream2() { DrawAimedStream(kBoss2AimedStream2); }
void FireBoss2AimedStream2() { FireAimedStream(kBoss2AimedStream2); }
void MoveBoss2AimedStream2() { MoveAimedStream(kBoss2AimedStream2); }

void DrawBoss2AimedStream3() { DrawAimedStream(kBoss2AimedStream3); }
void FireBoss2AimedStream3() { FireAimedStream(kBoss2AimedStream3); }
void MoveBoss2AimedStream3() { MoveAimedStream(kBoss2AimedStream3); }

void DrawBoss2AimedStream4() { DrawAimedStream(kBoss2AimedStream4); }
void FireBoss2AimedStream4() { FireAimedStream(kBoss2AimedStream4); }
void MoveBoss2AimedStream4() { MoveAimedStream(kBoss2AimedStream4); }

void DrawBoss2AimedStream5() { DrawAimedStream(kBoss2AimedStream5); }
void FireBoss2AimedStream5() { FireAimedStream(kBoss2AimedStream5); }
void MoveBoss2AimedStream5() { MoveAimedStream(kBoss2AimedStream5); }

void DrawBoss2AimedStream6() { DrawAimedStream(kBoss2AimedStream6); }
void FireBoss2AimedStream6() { FireAimedStream(kBoss2AimedStream6); }
void MoveBoss2AimedStream6() { MoveAimedStream(kBoss2AimedStream6); }

// Streams 7 to 12 leave the right gun at x 355, turned -3 up to +2 steps, so stream 7 mirrors
// stream 1 at -54 degrees and stream 10 is the straight one.
void DrawBoss2AimedStream7() { DrawAimedStream(kBoss2AimedStream7); }
void FireBoss2AimedStream7() { FireAimedStream(kBoss2AimedStream7); }
void MoveBoss2AimedStream7() { MoveAimedStream(kBoss2AimedStream7); }

void DrawBoss2AimedStream8() { DrawAimedStream(kBoss2AimedStream8); }
void FireBoss2AimedStream8() { FireAimedStream(kBoss2AimedStream8); }
void MoveBoss2AimedStream8() { MoveAimedStream(kBoss2AimedStream8); }

void DrawBoss2AimedStream9() { DrawAimedStream(kBoss2AimedStream9); }
void FireBoss2AimedStream9() { FireAimedStream(kBoss2AimedStream9); }
void MoveBoss2AimedStream9() { MoveAimedStream(kBoss2AimedStream9); }

void DrawBoss2AimedStream10() { DrawAimedStream(kBoss2AimedStream10); }
void FireBoss2AimedStream10() { FireAimedStream(kBoss2AimedStream10); }
void MoveBoss2AimedStream10() { MoveAimedStream(kBoss2AimedStream10); }

void DrawBoss2AimedStream11() { DrawAimedStream(kBoss2AimedStream11); }
void FireBoss2AimedStream11() { FireAimedStream(kBoss2AimedStream11); }
void MoveBoss2AimedStream11() { MoveAimedStream(kBoss2AimedStream11); }

void DrawBoss2AimedStream12() { DrawAimedStream(kBoss2AimedStream12); }
void FireBoss2AimedStream12() { FireAimedStream(kBoss2AimedStream12); }
void MoveBoss2AimedStream12() { MoveAimedStream(kBoss2AimedStream12); }
