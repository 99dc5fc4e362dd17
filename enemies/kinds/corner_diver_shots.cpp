/*
 * Binds Fire, Move and Draw for both corner divers' shot groups to the shared shot-column and
 * drop-shot routines, with each left group beside its right twin. Every row named here is a
 * reference into kCornerDiverLeftShotSet or kCornerDiverRightShotSet. The functions therefore read
 * the sets built by DiverShots and hold no state, and a caller picks side and group by name alone.
 */
#include "enemies/kinds/corner_diver_shots.h"

// The left column reads the set made with kLeansRight and the right column the set made with
// kLeansLeft; the set is the only difference between the twins.
void FireCornerDiverLeftShotColumn1() { FireShotColumns(kCornerDiverLeftShotColumn1); }
void MoveCornerDiverLeftShotColumn1() { MoveShotColumns(kCornerDiverLeftShotColumn1); }
void DrawCornerDiverLeftShotColumn1() { DrawShotColumns(kCornerDiverLeftShotColumn1); }
void FireCornerDiverRightShotColumn1() { FireShotColumns(kCornerDiverRightShotColumn1); }
void MoveCornerDiverRightShotColumn1() { MoveShotColumns(kCornerDiverRightShotColumn1); }
void DrawCornerDiverRightShotColumn1() { DrawShotColumns(kCornerDiverRightShotColumn1); }

// Drop group N on each side reads drops.dropShotN of that side's set. The five pairs differ only
// in the set and the group they reach.
void FireCornerDiverLeftDropShot1() { FireDropShots(kCornerDiverLeftDropShot1); }
void MoveCornerDiverLeftDropShot1() { MoveDropShots(kCornerDiverLeftDropShot1); }
void DrawCornerDiverLeftDropShot1() { DrawDropShots(kCornerDiverLeftDropShot1); }
void FireCornerDiverRightDropShot1() { FireDropShots(kCornerDiverRightDropShot1); }
void MoveCornerDiverRightDropShot1() { MoveDropShots(kCornerDiverRightDropShot1); }
void DrawCornerDiverRightDropShot1() { DrawDropShots(kCornerDiverRightDropShot1); }

// Each pair keeps the left-then-right order of the declarations in corner_diver_shots.h.
void FireCornerDiverLeftDropShot2() { FireDropShots(kCornerDiverLeftDropShot2); }
void MoveCornerDiverLeftDropShot2() { MoveDropShots(kCornerDiverLeftDropShot2); }
void DrawCornerDiverLeftDropShot2() { DrawDropShots(kCornerDiverLeftDropShot2); }
void FireCornerDiverRightDropShot2() { FireDropShots(kCornerDiverRightDropShot2); }
void MoveCornerDiverRightDropShot2() { MoveDropShots(kCornerDiverRightDropShot2); }
void DrawCornerDiverRightDropShot2() { DrawDropShots(kCornerDiverRightDropShot2); }

void FireCornerDiverLeftDropShot3() { FireDropShots(kCornerDiverLeftDropShot3); }
void MoveCornerDiverLeftDropShot3() { MoveDropShots(kCornerDiverLeftDropShot3); }
void DrawCornerDiverLeftDropShot3() { DrawDropShots(kCornerDiverLeftDropShot3); }
void FireCornerDiverRightDropShot3() { FireDropShots(kCornerDiverRightDropShot3); }
void MoveCornerDiverRightDropShot3() { MoveDropShots(kCornerDiverRightDropShot3); }
void DrawCornerDiverRightDropShot3() { DrawDropShots(kCornerDiverRightDropShot3); }

void FireCornerDiverLeftDropShot4() { FireDropShots(kCornerDiverLeftDropShot4); }
void MoveCornerDiverLeftDropShot4() { MoveDropShots(kCornerDiverLeftDropShot4); }
void DrawCornerDiverLeftDropShot4() { DrawDropShots(kCornerDiverLeftDropShot4); }
void FireCornerDiverRightDropShot4() { FireDropShots(kCornerDiverRightDropShot4); }
void MoveCornerDiverRightDropShot4() { MoveDropShots(kCornerDiverRightDropShot4); }
void DrawCornerDiverRightDropShot4() { DrawDropShots(kCornerDiverRightDropShot4); }

// Group 5 closes the sequence on both sides, as in the header's list.
void FireCornerDiverLeftDropShot5() { FireDropShots(kCornerDiverLeftDropShot5); }
void MoveCornerDiverLeftDropShot5() { MoveDropShots(kCornerDiverLeftDropShot5); }
void DrawCornerDiverLeftDropShot5() { DrawDropShots(kCornerDiverLeftDropShot5); }
void FireCornerDiverRightDropShot5() { FireDropShots(kCornerDiverRightDropShot5); }
void MoveCornerDiverRightDropShot5() { MoveDropShots(kCornerDiverRightDropShot5); }
void DrawCornerDiverRightDropShot5() { DrawDropShots(kCornerDiverRightDropShot5); }
