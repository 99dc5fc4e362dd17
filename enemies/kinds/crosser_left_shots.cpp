/*
 * Gives the CrosserLeft kind's seven shot groups their named operations, each a one-line wrapper
 * that passes the group's constant row from crosser_left_shots.h to the shared code. The three
 * aimed streams and three drop-shot groups get Fire, Move and Draw; the aimed fan gets Schedule,
 * Move and Draw. The wrappers keep no state: the shots live in the pools the rows name, so every
 * call on one group works on that group's pool.
 */
#include "enemies/kinds/crosser_left_shots.h"

void FireCrosserLeftAimedStream1() { FireAimedStream(kCrosserLeftAimedStream1); }
void MoveCrosserLeftAimedStream1() { MoveAimedStream(kCrosserLeftAimedStream1); }
void DrawCrosserLeftAimedStream1() { DrawAimedStream(kCrosserLeftAimedStream1); }

void FireCrosserLeftAimedStream2() { FireAimedStream(kCrosserLeftAimedStream2); }
void MoveCrosserLeftAimedStream2() { MoveAimedStream(kCrosserLeftAimedStream2); }
void DrawCrosserLeftAimedStream2() { DrawAimedStream(kCrosserLeftAimedStream2); }

void FireCrosserLeftAimedStream3() { FireAimedStream(kCrosserLeftAimedStream3); }
void MoveCrosserLeftAimedStream3() { MoveAimedStream(kCrosserLeftAimedStream3); }
void DrawCrosserLeftAimedStream3() { DrawAimedStream(kCrosserLeftAimedStream3); }

// The three drop rows differ only in drift: Straight(), DriftLeft(30) and DriftRight(30).
void FireCrosserLeftDropShot1() { FireDropShots(kCrosserLeftDropShot1); }
void MoveCrosserLeftDropShot1() { MoveDropShots(kCrosserLeftDropShot1); }
void DrawCrosserLeftDropShot1() { DrawDropShots(kCrosserLeftDropShot1); }

void FireCrosserLeftDropShot2() { FireDropShots(kCrosserLeftDropShot2); }
void MoveCrosserLeftDropShot2() { MoveDropShots(kCrosserLeftDropShot2); }
void DrawCrosserLeftDropShot2() { DrawDropShots(kCrosserLeftDropShot2); }

void FireCrosserLeftDropShot3() { FireDropShots(kCrosserLeftDropShot3); }
void MoveCrosserLeftDropShot3() { MoveDropShots(kCrosserLeftDropShot3); }
void DrawCrosserLeftDropShot3() { DrawDropShots(kCrosserLeftDropShot3); }

void ScheduleCrosserLeftAimedFan1() { ScheduleAimedFan(kCrosserLeftAimedFan1); }
void MoveCrosserLeftAimedFan1() { MoveAimedFan(kCrosserLeftAimedFan1); }
void DrawCrosserLeftAimedFan1() { DrawAimedFan(kCrosserLeftAimedFan1); }
