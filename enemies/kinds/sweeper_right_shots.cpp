/*
 * Gives the right sweeper's six shot rows their Fire, Move and Draw entry points. Each is a
 * one-line forward of its row to the shared routine of the row's family: aimed shots, aimed
 * streams or drop shots. The rows are constants from sweeper_shots.h, so any difference between
 * two groups of one family lies in the row's numbers, and these functions keep no state of their
 * own.
 */
#include "enemies/kinds/sweeper_right_shots.h"

void FireSweeperRightAimedShot1() { FireAimedShots(kSweeperRightAimedShot1); }
void MoveSweeperRightAimedShot1() { MoveAimedShots(kSweeperRightAimedShot1); }
void DrawSweeperRightAimedShot1() { DrawAimedShots(kSweeperRightAimedShot1); }

void FireSweeperRightAimedStream1() { FireAimedStream(kSweeperRightAimedStream1); }
void MoveSweeperRightAimedStream1() { MoveAimedStream(kSweeperRightAimedStream1); }
void DrawSweeperRightAimedStream1() { DrawAimedStream(kSweeperRightAimedStream1); }

void FireSweeperRightAimedStream2() { FireAimedStream(kSweeperRightAimedStream2); }
void MoveSweeperRightAimedStream2() { MoveAimedStream(kSweeperRightAimedStream2); }
void DrawSweeperRightAimedStream2() { DrawAimedStream(kSweeperRightAimedStream2); }

// The three drop rows run the same routines and differ only in drift: straight, left 30 and right
// 30.
void FireSweeperRightDropShot1() { FireDropShots(kSweeperRightDropShot1); }
void MoveSweeperRightDropShot1() { MoveDropShots(kSweeperRightDropShot1); }
void DrawSweeperRightDropShot1() { DrawDropShots(kSweeperRightDropShot1); }

void FireSweeperRightDropShot2() { FireDropShots(kSweeperRightDropShot2); }
void MoveSweeperRightDropShot2() { MoveDropShots(kSweeperRightDropShot2); }
void DrawSweeperRightDropShot2() { DrawDropShots(kSweeperRightDropShot2); }

void FireSweeperRightDropShot3() { FireDropShots(kSweeperRightDropShot3); }
void MoveSweeperRightDropShot3() { MoveDropShots(kSweeperRightDropShot3); }
void DrawSweeperRightDropShot3() { DrawDropShots(kSweeperRightDropShot3); }
