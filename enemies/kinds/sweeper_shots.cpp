/*
 * Gives both sweepers' shot rows their Fire, Move and Draw entry points, with the left and right
 * twin of each row side by side. Every function hands one constant row from sweeper_shots.h to its
 * family's shared routine, so the two sides run the same code on the same numbers. They differ
 * only in the ship pool and shot pools their rows were built over. A group is fired, flown and
 * shown only through its three functions. Giving one side different behaviour means changing the
 * row maker, which changes both sides at once.
 */
#include "enemies/kinds/sweeper_shots.h"

void FireSweeperLeftAimedShot1() { FireAimedShots(kSweeperLeftAimedShot1); }
void MoveSweeperLeftAimedShot1() { MoveAimedShots(kSweeperLeftAimedShot1); }
void DrawSweeperLeftAimedShot1() { DrawAimedShots(kSweeperLeftAimedShot1); }
void FireSweeperRightAimedShot1() { FireAimedShots(kSweeperRightAimedShot1); }
void MoveSweeperRightAimedShot1() { MoveAimedShots(kSweeperRightAimedShot1); }
void DrawSweeperRightAimedShot1() { DrawAimedShots(kSweeperRightAimedShot1); }

// Both streams use the same stream routines. Their rows differ in record count and speed list
// (four shots at 120 to 240 against five at 120 to 280) and in ShipGun's second argument, 0
// against 1.
void FireSweeperLeftAimedStream1() { FireAimedStream(kSweeperLeftAimedStream1); }
void MoveSweeperLeftAimedStream1() { MoveAimedStream(kSweeperLeftAimedStream1); }
void DrawSweeperLeftAimedStream1() { DrawAimedStream(kSweeperLeftAimedStream1); }
void FireSweeperRightAimedStream1() { FireAimedStream(kSweeperRightAimedStream1); }
void MoveSweeperRightAimedStream1() { MoveAimedStream(kSweeperRightAimedStream1); }
void DrawSweeperRightAimedStream1() { DrawAimedStream(kSweeperRightAimedStream1); }

void FireSweeperLeftAimedStream2() { FireAimedStream(kSweeperLeftAimedStream2); }
void MoveSweeperLeftAimedStream2() { MoveAimedStream(kSweeperLeftAimedStream2); }
void DrawSweeperLeftAimedStream2() { DrawAimedStream(kSweeperLeftAimedStream2); }
void FireSweeperRightAimedStream2() { FireAimedStream(kSweeperRightAimedStream2); }
void MoveSweeperRightAimedStream2() { MoveAimedStream(kSweeperRightAimedStream2); }
void DrawSweeperRightAimedStream2() { DrawAimedStream(kSweeperRightAimedStream2); }

// Each drop row has a pool of its own, so a ship's straight, left-drifting and right-drifting
// drops live in separate records and are moved and drawn separately.
void FireSweeperLeftDropShot1() { FireDropShots(kSweeperLeftDropShot1); }
void MoveSweeperLeftDropShot1() { MoveDropShots(kSweeperLeftDropShot1); }
void DrawSweeperLeftDropShot1() { DrawDropShots(kSweeperLeftDropShot1); }
void FireSweeperRightDropShot1() { FireDropShots(kSweeperRightDropShot1); }
void MoveSweeperRightDropShot1() { MoveDropShots(kSweeperRightDropShot1); }
void DrawSweeperRightDropShot1() { DrawDropShots(kSweeperRightDropShot1); }

void FireSweeperLeftDropShot2() { FireDropShots(kSweeperLeftDropShot2); }
void MoveSweeperLeftDropShot2() { MoveDropShots(kSweeperLeftDropShot2); }
void DrawSweeperLeftDropShot2() { DrawDropShots(kSweeperLeftDropShot2); }
void FireSweeperRightDropShot2() { FireDropShots(kSweeperRightDropShot2); }
void MoveSweeperRightDropShot2() { MoveDropShots(kSweeperRightDropShot2); }
void DrawSweeperRightDropShot2() { DrawDropShots(kSweeperRightDropShot2); }

void FireSweeperLeftDropShot3() { FireDropShots(kSweeperLeftDropShot3); }
void MoveSweeperLeftDropShot3() { MoveDropShots(kSweeperLeftDropShot3); }
void DrawSweeperLeftDropShot3() { DrawDropShots(kSweeperLeftDropShot3); }
void FireSweeperRightDropShot3() { FireDropShots(kSweeperRightDropShot3); }
void MoveSweeperRightDropShot3() { MoveDropShots(kSweeperRightDropShot3); }
void DrawSweeperRightDropShot3() { DrawDropShots(kSweeperRightDropShot3); }
