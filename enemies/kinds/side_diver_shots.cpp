/*
 * Gives both side divers a fire, move and draw wrapper for each shot group, with the left and
 * right trios of every group placed side by side. Each wrapper passes one constant reference from
 * side_diver_shots.h to the generic column or drop routine. The values those routines see are
 * therefore the members of kSideDiverLeftShotSet or kSideDiverRightShotSet built by DiverShots,
 * and no settings live in the wrappers themselves.
 */
#include "enemies/kinds/side_diver_shots.h"

// The column is the only group handed to the ShotColumns routines; its lean comes from the
// kLeansRight or kLeansLeft argument given to the side's set.
void FireSideDiverLeftShotColumn1() { FireShotColumns(kSideDiverLeftShotColumn1); }
void MoveSideDiverLeftShotColumn1() { MoveShotColumns(kSideDiverLeftShotColumn1); }
void DrawSideDiverLeftShotColumn1() { DrawShotColumns(kSideDiverLeftShotColumn1); }
void FireSideDiverRightShotColumn1() { FireShotColumns(kSideDiverRightShotColumn1); }
void MoveSideDiverRightShotColumn1() { MoveShotColumns(kSideDiverRightShotColumn1); }
void DrawSideDiverRightShotColumn1() { DrawShotColumns(kSideDiverRightShotColumn1); }

// All five drops of both sides go to the same DropShots routines; the header marks these drop
// wrappers as unwired, kept so each group has all three operations.
void FireSideDiverLeftDropShot1() { FireDropShots(kSideDiverLeftDropShot1); }
void MoveSideDiverLeftDropShot1() { MoveDropShots(kSideDiverLeftDropShot1); }
void DrawSideDiverLeftDropShot1() { DrawDropShots(kSideDiverLeftDropShot1); }
void FireSideDiverRightDropShot1() { FireDropShots(kSideDiverRightDropShot1); }
void MoveSideDiverRightDropShot1() { MoveDropShots(kSideDiverRightDropShot1); }
void DrawSideDiverRightDropShot1() { DrawDropShots(kSideDiverRightDropShot1); }

void FireSideDiverLeftDropShot2() { FireDropShots(kSideDiverLeftDropShot2); }
void MoveSideDiverLeftDropShot2() { MoveDropShots(kSideDiverLeftDropShot2); }
void DrawSideDiverLeftDropShot2() { DrawDropShots(kSideDiverLeftDropShot2); }
void FireSideDiverRightDropShot2() { FireDropShots(kSideDiverRightDropShot2); }
void MoveSideDiverRightDropShot2() { MoveDropShots(kSideDiverRightDropShot2); }
void DrawSideDiverRightDropShot2() { DrawDropShots(kSideDiverRightDropShot2); }

void FireSideDiverLeftDropShot3() { FireDropShots(kSideDiverLeftDropShot3); }
void MoveSideDiverLeftDropShot3() { MoveDropShots(kSideDiverLeftDropShot3); }
void DrawSideDiverLeftDropShot3() { DrawDropShots(kSideDiverLeftDropShot3); }
void FireSideDiverRightDropShot3() { FireDropShots(kSideDiverRightDropShot3); }
void MoveSideDiverRightDropShot3() { MoveDropShots(kSideDiverRightDropShot3); }
void DrawSideDiverRightDropShot3() { DrawDropShots(kSideDiverRightDropShot3); }

void FireSideDiverLeftDropShot4() { FireDropShots(kSideDiverLeftDropShot4); }
void MoveSideDiverLeftDropShot4() { MoveDropShots(kSideDiverLeftDropShot4); }
void DrawSideDiverLeftDropShot4() { DrawDropShots(kSideDiverLeftDropShot4); }
void FireSideDiverRightDropShot4() { FireDropShots(kSideDiverRightDropShot4); }
void MoveSideDiverRightDropShot4() { MoveDropShots(kSideDiverRightDropShot4); }
void DrawSideDiverRightDropShot4() { DrawDropShots(kSideDiverRightDropShot4); }

// Left and right differ only in the set they read, so a change made in one DiverShots call reaches
// only that side's groups.
void FireSideDiverLeftDropShot5() { FireDropShots(kSideDiverLeftDropShot5); }
void MoveSideDiverLeftDropShot5() { MoveDropShots(kSideDiverLeftDropShot5); }
void DrawSideDiverLeftDropShot5() { DrawDropShots(kSideDiverLeftDropShot5); }
void FireSideDiverRightDropShot5() { FireDropShots(kSideDiverRightDropShot5); }
void MoveSideDiverRightDropShot5() { MoveDropShots(kSideDiverRightDropShot5); }
void DrawSideDiverRightDropShot5() { DrawDropShots(kSideDiverRightDropShot5); }
