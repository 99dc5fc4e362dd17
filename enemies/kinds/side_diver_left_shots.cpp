/*
 * Turns the SideDiverLeft's six shot groups, one column and five drop groups, into no-argument
 * Fire, Move and Draw functions. Each body passes one constant from side_diver_left_shots.h to the
 * shared ShotColumns or DropShots routine. All numbers therefore live in those constants and
 * routines, and a group's three functions must name the same constant.
 */
#include "enemies/kinds/side_diver_left_shots.h"

void FireSideDiverLeftShotColumn1() { FireShotColumns(kSideDiverLeftShotColumn1); }
void MoveSideDiverLeftShotColumn1() { MoveShotColumns(kSideDiverLeftShotColumn1); }
void DrawSideDiverLeftShotColumn1() { DrawShotColumns(kSideDiverLeftShotColumn1); }

// The drop groups follow the column in numbered order, one trio each.
void FireSideDiverLeftDropShot1() { FireDropShots(kSideDiverLeftDropShot1); }
void MoveSideDiverLeftDropShot1() { MoveDropShots(kSideDiverLeftDropShot1); }
void DrawSideDiverLeftDropShot1() { DrawDropShots(kSideDiverLeftDropShot1); }

void FireSideDiverLeftDropShot2() { FireDropShots(kSideDiverLeftDropShot2); }
void MoveSideDiverLeftDropShot2() { MoveDropShots(kSideDiverLeftDropShot2); }
void DrawSideDiverLeftDropShot2() { DrawDropShots(kSideDiverLeftDropShot2); }

void FireSideDiverLeftDropShot3() { FireDropShots(kSideDiverLeftDropShot3); }
void MoveSideDiverLeftDropShot3() { MoveDropShots(kSideDiverLeftDropShot3); }
void DrawSideDiverLeftDropShot3() { DrawDropShots(kSideDiverLeftDropShot3); }

void FireSideDiverLeftDropShot4() { FireDropShots(kSideDiverLeftDropShot4); }
void MoveSideDiverLeftDropShot4() { MoveDropShots(kSideDiverLeftDropShot4); }
void DrawSideDiverLeftDropShot4() { DrawDropShots(kSideDiverLeftDropShot4); }

void FireSideDiverLeftDropShot5() { FireDropShots(kSideDiverLeftDropShot5); }
void MoveSideDiverLeftDropShot5() { MoveDropShots(kSideDiverLeftDropShot5); }
void DrawSideDiverLeftDropShot5() { DrawDropShots(kSideDiverLeftDropShot5); }
