/*
 * Gives each of the five DiagonalSquadronLeft drop-shot groups its fire, move and draw operations.
 * Each function passes that group's constexpr row to the shared FireDropShots, MoveDropShots or
 * DrawDropShots. Every body is a one-line forward, so how a shot leaves the ship, falls and is
 * drawn is set by the row's values in the header, not here.
 */
#include "enemies/kinds/diagonal_squadron_left_shots.h"

// Groups 1 to 5 follow the header's parking order. Each triple passes one row to all three calls,
// so a group is fired, moved and drawn from the same pools.
void FireDiagonalSquadronLeftDropShot1() { FireDropShots(kDiagonalSquadronLeftDropShot1); }
void MoveDiagonalSquadronLeftDropShot1() { MoveDropShots(kDiagonalSquadronLeftDropShot1); }
void DrawDiagonalSquadronLeftDropShot1() { DrawDropShots(kDiagonalSquadronLeftDropShot1); }

void FireDiagonalSquadronLeftDropShot2() { FireDropShots(kDiagonalSquadronLeftDropShot2); }
void MoveDiagonalSquadronLeftDropShot2() { MoveDropShots(kDiagonalSquadronLeftDropShot2); }
void DrawDiagonalSquadronLeftDropShot2() { DrawDropShots(kDiagonalSquadronLeftDropShot2); }

void FireDiagonalSquadronLeftDropShot3() { FireDropShots(kDiagonalSquadronLeftDropShot3); }
void MoveDiagonalSquadronLeftDropShot3() { MoveDropShots(kDiagonalSquadronLeftDropShot3); }
void DrawDiagonalSquadronLeftDropShot3() { DrawDropShots(kDiagonalSquadronLeftDropShot3); }

void FireDiagonalSquadronLeftDropShot4() { FireDropShots(kDiagonalSquadronLeftDropShot4); }
void MoveDiagonalSquadronLeftDropShot4() { MoveDropShots(kDiagonalSquadronLeftDropShot4); }
void DrawDiagonalSquadronLeftDropShot4() { DrawDropShots(kDiagonalSquadronLeftDropShot4); }

void FireDiagonalSquadronLeftDropShot5() { FireDropShots(kDiagonalSquadronLeftDropShot5); }
void MoveDiagonalSquadronLeftDropShot5() { MoveDropShots(kDiagonalSquadronLeftDropShot5); }
void DrawDiagonalSquadronLeftDropShot5() { DrawDropShots(kDiagonalSquadronLeftDropShot5); }
