/*
 * Gives both crossers' shot groups their named operations, with each Left wrapper beside its Right
 * twin. Every wrapper passes one row, a reference into kCrosserLeftShotSet or
 * kCrosserRightShotSet, to the shared aimed-stream, drop-shot or aimed-fan call, and keeps no
 * state itself. Each set comes from one CrosserShots call over its own ship pool and shot pools,
 * so a Left call and a Right call on the same group run the same numbers on different pools.
 * Streams and drops take Fire, Move and Draw; the fan takes Schedule, Move and Draw.
 */
#include "enemies/kinds/crosser_shots.h"

// Stream 1 is a PerShipLines row over every ship of the side's pool; streams 2 and 3 are
// SingleLine rows on ship slots 0 and 1, with four and five speeds.
void FireCrosserLeftAimedStream1() { FireAimedStream(kCrosserLeftAimedStream1); }
void MoveCrosserLeftAimedStream1() { MoveAimedStream(kCrosserLeftAimedStream1); }
void DrawCrosserLeftAimedStream1() { DrawAimedStream(kCrosserLeftAimedStream1); }
void FireCrosserRightAimedStream1() { FireAimedStream(kCrosserRightAimedStream1); }
void MoveCrosserRightAimedStream1() { MoveAimedStream(kCrosserRightAimedStream1); }
void DrawCrosserRightAimedStream1() { DrawAimedStream(kCrosserRightAimedStream1); }

void FireCrosserLeftAimedStream2() { FireAimedStream(kCrosserLeftAimedStream2); }
void MoveCrosserLeftAimedStream2() { MoveAimedStream(kCrosserLeftAimedStream2); }
void DrawCrosserLeftAimedStream2() { DrawAimedStream(kCrosserLeftAimedStream2); }
void FireCrosserRightAimedStream2() { FireAimedStream(kCrosserRightAimedStream2); }
void MoveCrosserRightAimedStream2() { MoveAimedStream(kCrosserRightAimedStream2); }
void DrawCrosserRightAimedStream2() { DrawAimedStream(kCrosserRightAimedStream2); }

void FireCrosserLeftAimedStream3() { FireAimedStream(kCrosserLeftAimedStream3); }
void MoveCrosserLeftAimedStream3() { MoveAimedStream(kCrosserLeftAimedStream3); }
void DrawCrosserLeftAimedStream3() { DrawAimedStream(kCrosserLeftAimedStream3); }
void FireCrosserRightAimedStream3() { FireAimedStream(kCrosserRightAimedStream3); }
void MoveCrosserRightAimedStream3() { MoveAimedStream(kCrosserRightAimedStream3); }
void DrawCrosserRightAimedStream3() { DrawAimedStream(kCrosserRightAimedStream3); }

// The three drop rows differ only in drift: none, 30 left and 30 right.
void FireCrosserLeftDropShot1() { FireDropShots(kCrosserLeftDropShot1); }
void MoveCrosserLeftDropShot1() { MoveDropShots(kCrosserLeftDropShot1); }
void DrawCrosserLeftDropShot1() { DrawDropShots(kCrosserLeftDropShot1); }
void FireCrosserRightDropShot1() { FireDropShots(kCrosserRightDropShot1); }
void MoveCrosserRightDropShot1() { MoveDropShots(kCrosserRightDropShot1); }
void DrawCrosserRightDropShot1() { DrawDropShots(kCrosserRightDropShot1); }

void FireCrosserLeftDropShot2() { FireDropShots(kCrosserLeftDropShot2); }
void MoveCrosserLeftDropShot2() { MoveDropShots(kCrosserLeftDropShot2); }
void DrawCrosserLeftDropShot2() { DrawDropShots(kCrosserLeftDropShot2); }
void FireCrosserRightDropShot2() { FireDropShots(kCrosserRightDropShot2); }
void MoveCrosserRightDropShot2() { MoveDropShots(kCrosserRightDropShot2); }
void DrawCrosserRightDropShot2() { DrawDropShots(kCrosserRightDropShot2); }

void FireCrosserLeftDropShot3() { FireDropShots(kCrosserLeftDropShot3); }
void MoveCrosserLeftDropShot3() { MoveDropShots(kCrosserLeftDropShot3); }
void DrawCrosserLeftDropShot3() { DrawDropShots(kCrosserLeftDropShot3); }
void FireCrosserRightDropShot3() { FireDropShots(kCrosserRightDropShot3); }
void MoveCrosserRightDropShot3() { MoveDropShots(kCrosserRightDropShot3); }
void DrawCrosserRightDropShot3() { DrawDropShots(kCrosserRightDropShot3); }

// The fan's 25-record pool holds five waves of five shots.
void ScheduleCrosserLeftAimedFan1() { ScheduleAimedFan(kCrosserLeftAimedFan1); }
void MoveCrosserLeftAimedFan1() { MoveAimedFan(kCrosserLeftAimedFan1); }
void DrawCrosserLeftAimedFan1() { DrawAimedFan(kCrosserLeftAimedFan1); }
void ScheduleCrosserRightAimedFan1() { ScheduleAimedFan(kCrosserRightAimedFan1); }
void MoveCrosserRightAimedFan1() { MoveAimedFan(kCrosserRightAimedFan1); }
void DrawCrosserRightAimedFan1() { DrawAimedFan(kCrosserRightAimedFan1); }
