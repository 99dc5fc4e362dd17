/*
 * Defines the fire, move and draw operations for both diagonal squadrons' five drop-shot groups.
 * Each is a one-line forward of a row from diagonal_squadron_shots.h to FireDropShots,
 * MoveDropShots or DrawDropShots. The rows are references into the two DiverDropSet constants, so
 * both sides run the same generic code on their own pools. Functions come in blocks of six: left
 * then right for one group number, matching the header's side-by-side listing.
 */
#include "enemies/kinds/diagonal_squadron_shots.h"

// Group 1 is the straight drop. The left and right functions differ only in which side's set they
// read.
void FireDiagonalSquadronLeftDropShot1() { FireDropShots(kDiagonalSquadronLeftDropShot1); }
void MoveDiagonalSquadronLeftDropShot1() { MoveDropShots(kDiagonalSquadronLeftDropShot1); }
void DrawDiagonalSquadronLeftDropShot1() { DrawDropShots(kDiagonalSquadronLeftDropShot1); }
void FireDiagonalSquadronRightDropShot1() { FireDropShots(kDiagonalSquadronRightDropShot1); }
void MoveDiagonalSquadronRightDropShot1() { MoveDropShots(kDiagonalSquadronRightDropShot1); }
void DrawDiagonalSquadronRightDropShot1() { DrawDropShots(kDiagonalSquadronRightDropShot1); }

// Group 2 drifts left by 20 on both sides, and group 3 drifts right by 20; the drift is not
// mirrored for the right squadron.
void FireDiagonalSquadronLeftDropShot2() { FireDropShots(kDiagonalSquadronLeftDropShot2); }
void MoveDiagonalSquadronLeftDropShot2() { MoveDropShots(kDiagonalSquadronLeftDropShot2); }
void DrawDiagonalSquadronLeftDropShot2() { DrawDropShots(kDiagonalSquadronLeftDropShot2); }
void FireDiagonalSquadronRightDropShot2() { FireDropShots(kDiagonalSquadronRightDropShot2); }
void MoveDiagonalSquadronRightDropShot2() { MoveDropShots(kDiagonalSquadronRightDropShot2); }
void DrawDiagonalSquadronRightDropShot2() { DrawDropShots(kDiagonalSquadronRightDropShot2); }

void FireDiagonalSquadronLeftDropShot3() { FireDropShots(kDiagonalSquadronLeftDropShot3); }
void MoveDiagonalSquadronLeftDropShot3() { MoveDropShots(kDiagonalSquadronLeftDropShot3); }
void DrawDiagonalSquadronLeftDropShot3() { DrawDropShots(kDiagonalSquadronLeftDropShot3); }
void FireDiagonalSquadronRightDropShot3() { FireDropShots(kDiagonalSquadronRightDropShot3); }
void MoveDiagonalSquadronRightDropShot3() { MoveDropShots(kDiagonalSquadronRightDropShot3); }
void DrawDiagonalSquadronRightDropShot3() { DrawDropShots(kDiagonalSquadronRightDropShot3); }

// Group 4 drifts left by 40 and group 5 right by 40, for both squadrons alike.
void FireDiagonalSquadronLeftDropShot4() { FireDropShots(kDiagonalSquadronLeftDropShot4); }
void MoveDiagonalSquadronLeftDropShot4() { MoveDropShots(kDiagonalSquadronLeftDropShot4); }
void DrawDiagonalSquadronLeftDropShot4() { DrawDropShots(kDiagonalSquadronLeftDropShot4); }
void FireDiagonalSquadronRightDropShot4() { FireDropShots(kDiagonalSquadronRightDropShot4); }
void MoveDiagonalSquadronRightDropShot4() { MoveDropShots(kDiagonalSquadronRightDropShot4); }
void DrawDiagonalSquadronRightDropShot4() { DrawDropShots(kDiagonalSquadronRightDropShot4); }

// Group 5 is the only one whose row DiverDrops builds with x offset 42 and KillingFrom(20).
void FireDiagonalSquadronLeftDropShot5() { FireDropShots(kDiagonalSquadronLeftDropShot5); }
void MoveDiagonalSquadronLeftDropShot5() { MoveDropShots(kDiagonalSquadronLeftDropShot5); }
void DrawDiagonalSquadronLeftDropShot5() { DrawDropShots(kDiagonalSquadronLeftDropShot5); }
void FireDiagonalSquadronRightDropShot5() { FireDropShots(kDiagonalSquadronRightDropShot5); }
void MoveDiagonalSquadronRightDropShot5() { MoveDropShots(kDiagonalSquadronRightDropShot5); }
void DrawDiagonalSquadronRightDropShot5() { DrawDropShots(kDiagonalSquadronRightDropShot5); }
