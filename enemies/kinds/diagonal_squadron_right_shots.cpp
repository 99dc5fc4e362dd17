/*
 * Gives each of the five DiagonalSquadronRight drop-shot groups its fire, move and draw
 * operations. Each forwards the group's row to FireDropShots, MoveDropShots or DrawDropShots. The
 * rows arrive by reference through diagonal_squadron_right_shots.h, which includes
 * diagonal_squadron_shots.h, so DiverDrops built them from the right side's pools.
 */
#include "enemies/kinds/diagonal_squadron_right_shots.h"

// Each triple hands the same row to all three calls. Groups 1 to 5 follow the shared header's
// parking order.
void FireDiagonalSquadronRightDropShot1() { FireDropShots(kDiagonalSquadronRightDropShot1); }
void MoveDiagonalSquadronRightDropShot1() { MoveDropShots(kDiagonalSquadronRightDropShot1); }
void DrawDiagonalSquadronRightDropShot1() { DrawDropShots(kDiagonalSquadronRightDropShot1); }

void FireDiagonalSquadronRightDropShot2() { FireDropShots(kDiagonalSquadronRightDropShot2); }
void MoveDiagonalSquadronRightDropShot2() { MoveDropShots(kDiagonalSquadronRightDropShot2); }
void DrawDiagonalSquadronRightDropShot2() { DrawDropShots(kDiagonalSquadronRightDropShot2); }

void FireDiagonalSquadronRightDropShot3() { FireDropShots(kDiagonalSquadronRightDropShot3); }
void MoveDiagonalSquadronRightDropShot3() { MoveDropShots(kDiagonalSquadronRightDropShot3); }
void DrawDiagonalSquadronRightDropShot3() { DrawDropShots(kDiagonalSquadronRightDropShot3); }

void FireDiagonalSquadronRightDropShot4() { FireDropShots(kDiagonalSquadronRightDropShot4); }
void MoveDiagonalSquadronRightDropShot4() { MoveDropShots(kDiagonalSquadronRightDropShot4); }
void DrawDiagonalSquadronRightDropShot4() { DrawDropShots(kDiagonalSquadronRightDropShot4); }

void FireDiagonalSquadronRightDropShot5() { FireDropShots(kDiagonalSquadronRightDropShot5); }
void MoveDiagonalSquadronRightDropShot5() { MoveDropShots(kDiagonalSquadronRightDropShot5); }
void DrawDiagonalSquadronRightDropShot5() { DrawDropShots(kDiagonalSquadronRightDropShot5); }
