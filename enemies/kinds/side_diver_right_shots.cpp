/*
 * Binds each of the right side diver's six shot groups, one column and five drops, to its kind's
 * generic routines through a fire, move and draw trio. The group constants reach this code through
 * the right header, which only includes side_diver_shots.h, where each name is a reference into
 * kSideDiverRightShotSet.
 */
#include "enemies/kinds/side_diver_right_shots.h"

void FireSideDiverRightShotColumn1() { FireShotColumns(kSideDiverRightShotColumn1); }
void MoveSideDiverRightShotColumn1() { MoveShotColumns(kSideDiverRightShotColumn1); }
void DrawSideDiverRightShotColumn1() { DrawShotColumns(kSideDiverRightShotColumn1); }

// The drop trios differ only in which drop reference they pass; the values each drop uses are set
// by the DiverShots call, not here.
void FireSideDiverRightDropShot1() { FireDropShots(kSideDiverRightDropShot1); }
void MoveSideDiverRightDropShot1() { MoveDropShots(kSideDiverRightDropShot1); }
void DrawSideDiverRightDropShot1() { DrawDropShots(kSideDiverRightDropShot1); }

void FireSideDiverRightDropShot2() { FireDropShots(kSideDiverRightDropShot2); }
void MoveSideDiverRightDropShot2() { MoveDropShots(kSideDiverRightDropShot2); }
void DrawSideDiverRightDropShot2() { DrawDropShots(kSideDiverRightDropShot2); }

void FireSideDiverRightDropShot3() { FireDropShots(kSideDiverRightDropShot3); }
void MoveSideDiverRightDropShot3() { MoveDropShots(kSideDiverRightDropShot3); }
void DrawSideDiverRightDropShot3() { DrawDropShots(kSideDiverRightDropShot3); }

void FireSideDiverRightDropShot4() { FireDropShots(kSideDiverRightDropShot4); }
void MoveSideDiverRightDropShot4() { MoveDropShots(kSideDiverRightDropShot4); }
void DrawSideDiverRightDropShot4() { DrawDropShots(kSideDiverRightDropShot4); }

void FireSideDiverRightDropShot5() { FireDropShots(kSideDiverRightDropShot5); }
void MoveSideDiverRightDropShot5() { MoveDropShots(kSideDiverRightDropShot5); }
void DrawSideDiverRightDropShot5() { DrawDropShots(kSideDiverRightDropShot5); }
