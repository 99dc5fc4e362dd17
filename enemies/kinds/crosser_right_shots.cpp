/*
 * Gives the CrosserRight kind's seven shot groups their named operations, each a one-line wrapper
 * that passes a group's row to the shared aimed-stream, drop-shot or aimed-fan call. The rows
 * arrive through crosser_right_shots.h from crosser_shots.h, where each name is a reference into
 * kCrosserRightShotSet. That set is built by the same CrosserShots call as the left one, over
 * CrosserRightPool and the right side's shot pools, so both sides share every number.
 */
#include "enemies/kinds/crosser_right_shots.h"

void FireCrosserRightAimedStream1() { FireAimedStream(kCrosserRightAimedStream1); }
void MoveCrosserRightAimedStream1() { MoveAimedStream(kCrosserRightAimedStream1); }
void DrawCrosserRightAimedStream1() { DrawAimedStream(kCrosserRightAimedStream1); }

void FireCrosserRightAimedStream2() { FireAimedStream(kCrosserRightAimedStream2); }
void MoveCrosserRightAimedStream2() { MoveAimedStream(kCrosserRightAimedStream2); }
void DrawCrosserRightAimedStream2() { DrawAimedStream(kCrosserRightAimedStream2); }

void FireCrosserRightAimedStream3() { FireAimedStream(kCrosserRightAimedStream3); }
void MoveCrosserRightAimedStream3() { MoveAimedStream(kCrosserRightAimedStream3); }
void DrawCrosserRightAimedStream3() { DrawAimedStream(kCrosserRightAimedStream3); }

void FireCrosserRightDropShot1() { FireDropShots(kCrosserRightDropShot1); }
void MoveCrosserRightDropShot1() { MoveDropShots(kCrosserRightDropShot1); }
void DrawCrosserRightDropShot1() { DrawDropShots(kCrosserRightDropShot1); }

void FireCrosserRightDropShot2() { FireDropShots(kCrosserRightDropShot2); }
void MoveCrosserRightDropShot2() { MoveDropShots(kCrosserRightDropShot2); }
void DrawCrosserRightDropShot2() { DrawDropShots(kCrosserRightDropShot2); }

void FireCrosserRightDropShot3() { FireDropShots(kCrosserRightDropShot3); }
void MoveCrosserRightDropShot3() { MoveDropShots(kCrosserRightDropShot3); }
void DrawCrosserRightDropShot3() { DrawDropShots(kCrosserRightDropShot3); }

// As on the left, the fan is started by Schedule rather than Fire.
void ScheduleCrosserRightAimedFan1() { ScheduleAimedFan(kCrosserRightAimedFan1); }
void MoveCrosserRightAimedFan1() { MoveAimedFan(kCrosserRightAimedFan1); }
void DrawCrosserRightAimedFan1() { DrawAimedFan(kCrosserRightAimedFan1); }
