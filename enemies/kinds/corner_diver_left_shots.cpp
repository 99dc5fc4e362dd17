/*
 * Binds the left corner diver's shot column and five drop-shot groups to the shared routines. Each
 * Fire, Move and Draw passes its constant row to the matching shot-column or drop-shot routine and
 * keeps no state of its own.
 */
#include "enemies/kinds/corner_diver_left_shots.h"

// The column row is kCornerDiverLeftShotSet.shotColumn1, reached through
// corner_diver_left_shots.h.
void FireCornerDiverLeftShotColumn1() { FireShotColumns(kCornerDiverLeftShotColumn1); }
void MoveCornerDiverLeftShotColumn1() { MoveShotColumns(kCornerDiverLeftShotColumn1); }
void DrawCornerDiverLeftShotColumn1() { DrawShotColumns(kCornerDiverLeftShotColumn1); }

// Drop groups 1 to 5 each forward to FireDropShots, MoveDropShots and DrawDropShots over their own
// row.
void FireCornerDiverLeftDropShot1() { FireDropShots(kCornerDiverLeftDropShot1); }
void MoveCornerDiverLeftDropShot1() { MoveDropShots(kCornerDiverLeftDropShot1); }
void DrawCornerDiverLeftDropShot1() { DrawDropShots(kCornerDiverLeftDropShot1); }

void FireCornerDiverLeftDropShot2() { FireDropShots(kCornerDiverLeftDropShot2); }
void MoveCornerDiverLeftDropShot2() { MoveDropShots(kCornerDiverLeftDropShot2); }
void DrawCornerDiverLeftDropShot2() { DrawDropShots(kCornerDiverLeftDropShot2); }

void FireCornerDiverLeftDropShot3() { FireDropShots(kCornerDiverLeftDropShot3); }
void MoveCornerDiverLeftDropShot3() { MoveDropShots(kCornerDiverLeftDropShot3); }
void DrawCornerDiverLeftDropShot3() { DrawDropShots(kCornerDiverLeftDropShot3); }

void FireCornerDiverLeftDropShot4() { FireDropShots(kCornerDiverLeftDropShot4); }
void MoveCornerDiverLeftDropShot4() { MoveDropShots(kCornerDiverLeftDropShot4); }
void DrawCornerDiverLeftDropShot4() { DrawDropShots(kCornerDiverLeftDropShot4); }

void FireCornerDiverLeftDropShot5() { FireDropShots(kCornerDiverLeftDropShot5); }
void MoveCornerDiverLeftDropShot5() { MoveDropShots(kCornerDiverLeftDropShot5); }
void DrawCornerDiverLeftDropShot5() { DrawDropShots(kCornerDiverLeftDropShot5); }
