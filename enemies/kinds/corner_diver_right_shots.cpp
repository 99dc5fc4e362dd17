/*
 * Binds the right corner diver's shot column and five drop-shot groups to the shared shot
 * routines. Each call forwards the constant row from corner_diver_right_shots.h, where the numbers
 * are spelled out.
 */
#include "enemies/kinds/corner_diver_right_shots.h"

// The column row starts its sideways speed at -140 and steps it by -20 per shot, from offset (10,
// 50).
void FireCornerDiverRightShotColumn1() { FireShotColumns(kCornerDiverRightShotColumn1); }
void MoveCornerDiverRightShotColumn1() { MoveShotColumns(kCornerDiverRightShotColumn1); }
void DrawCornerDiverRightShotColumn1() { DrawShotColumns(kCornerDiverRightShotColumn1); }

// All five drop rows fall at 130, keep their shots on a bomb and reset at kFrameRandom10. They
// differ only in offset, drift and box top; group 1, for example, falls straight from offset (37,
// 40).
void FireCornerDiverRightDropShot1() { FireDropShots(kCornerDiverRightDropShot1); }
void MoveCornerDiverRightDropShot1() { MoveDropShots(kCornerDiverRightDropShot1); }
void DrawCornerDiverRightDropShot1() { DrawDropShots(kCornerDiverRightDropShot1); }

void FireCornerDiverRightDropShot2() { FireDropShots(kCornerDiverRightDropShot2); }
void MoveCornerDiverRightDropShot2() { MoveDropShots(kCornerDiverRightDropShot2); }
void DrawCornerDiverRightDropShot2() { DrawDropShots(kCornerDiverRightDropShot2); }

void FireCornerDiverRightDropShot3() { FireDropShots(kCornerDiverRightDropShot3); }
void MoveCornerDiverRightDropShot3() { MoveDropShots(kCornerDiverRightDropShot3); }
void DrawCornerDiverRightDropShot3() { DrawDropShots(kCornerDiverRightDropShot3); }

void FireCornerDiverRightDropShot4() { FireDropShots(kCornerDiverRightDropShot4); }
void MoveCornerDiverRightDropShot4() { MoveDropShots(kCornerDiverRightDropShot4); }
void DrawCornerDiverRightDropShot4() { DrawDropShots(kCornerDiverRightDropShot4); }

void FireCornerDiverRightDropShot5() { FireDropShots(kCornerDiverRightDropShot5); }
void MoveCornerDiverRightDropShot5() { MoveDropShots(kCornerDiverRightDropShot5); }
void DrawCornerDiverRightDropShot5() { DrawDropShots(kCornerDiverRightDropShot5); }
