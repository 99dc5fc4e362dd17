/*
 * Gives each of the SweeperLeft kind's six shot groups its Fire, Move and Draw entry points. Each
 * one passes the group's constant to the shared aimed-shot, aimed-stream or drop-shot routine, so
 * a group's behaviour is changed in its header row, not here.
 */
#include "enemies/kinds/sweeper_left_shots.h"

void FireSweeperLeftAimedShot1() { FireAimedShots(kSweeperLeftAimedShot1); }
void MoveSweeperLeftAimedShot1() { MoveAimedShots(kSweeperLeftAimedShot1); }
void DrawSweeperLeftAimedShot1() { DrawAimedShots(kSweeperLeftAimedShot1); }

void FireSweeperLeftAimedStream1() { FireAimedStream(kSweeperLeftAimedStream1); }
void MoveSweeperLeftAimedStream1() { MoveAimedStream(kSweeperLeftAimedStream1); }
void DrawSweeperLeftAimedStream1() { DrawAimedStream(kSweeperLeftAimedStream1); }

void FireSweeperLeftAimedStream2() { FireAimedStream(kSweeperLeftAimedStream2); }
void MoveSweeperLeftAimedStream2() { MoveAimedStream(kSweeperLeftAimedStream2); }
void DrawSweeperLeftAimedStream2() { DrawAimedStream(kSweeperLeftAimedStream2); }

// The three drop groups share one routine and differ only in the drift their rows give: straight,
// left or right.
void FireSweeperLeftDropShot1() { FireDropShots(kSweeperLeftDropShot1); }
void MoveSweeperLeftDropShot1() { MoveDropShots(kSweeperLeftDropShot1); }
void DrawSweeperLeftDropShot1() { DrawDropShots(kSweeperLeftDropShot1); }

void FireSweeperLeftDropShot2() { FireDropShots(kSweeperLeftDropShot2); }
void MoveSweeperLeftDropShot2() { MoveDropShots(kSweeperLeftDropShot2); }
void DrawSweeperLeftDropShot2() { DrawDropShots(kSweeperLeftDropShot2); }

void FireSweeperLeftDropShot3() { FireDropShots(kSweeperLeftDropShot3); }
void MoveSweeperLeftDropShot3() { MoveDropShots(kSweeperLeftDropShot3); }
void DrawSweeperLeftDropShot3() { DrawDropShots(kSweeperLeftDropShot3); }
