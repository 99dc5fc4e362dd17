/*
 * Gives each of AltBoss5's nine small-spread groups a draw, a fire and a move function. Each
 * function makes one call that hands the group's constant row from alt_boss5_spreads.h to
 * DrawSmallSpread, FireSmallSpread or MoveSmallSpread. Nothing is stored or computed here, so
 * changing how a group looks or moves means editing its row or the shared routines.
 */
#include "stages/spare/alt_boss5_spreads.h"

// Groups 1 to 3 use kPairSpread and groups 4 to 8 use kTrioSpread, yet each group forwards in
// exactly the same way.
void DrawAltBoss5SmallSpread1() { DrawSmallSpread(kAltBoss5SmallSpread1); }
void FireAltBoss5SmallSpread1() { FireSmallSpread(kAltBoss5SmallSpread1); }
void MoveAltBoss5SmallSpread1() { MoveSmallSpread(kAltBoss5SmallSpread1); }

void DrawAltBoss5SmallSpread2() { DrawSmallSpread(kAltBoss5SmallSpread2); }
void FireAltBoss5SmallSpread2() { FireSmallSpread(kAltBoss5SmallSpread2); }
void MoveAltBoss5SmallSpread2() { MoveSmallSpread(kAltBoss5SmallSpread2); }

void DrawAltBoss5SmallSpread3() { DrawSmallSpread(kAltBoss5SmallSpread3); }
void FireAltBoss5SmallSpread3() { FireSmallSpread(kAltBoss5SmallSpread3); }
void MoveAltBoss5SmallSpread3() { MoveSmallSpread(kAltBoss5SmallSpread3); }

void DrawAltBoss5SmallSpread4() { DrawSmallSpread(kAltBoss5SmallSpread4); }
void FireAltBoss5SmallSpread4() { FireSmallSpread(kAltBoss5SmallSpread4); }
void MoveAltBoss5SmallSpread4() { MoveSmallSpread(kAltBoss5SmallSpread4); }

void DrawAltBoss5SmallSpread5() { DrawSmallSpread(kAltBoss5SmallSpread5); }
void FireAltBoss5SmallSpread5() { FireSmallSpread(kAltBoss5SmallSpread5); }
void MoveAltBoss5SmallSpread5() { MoveSmallSpread(kAltBoss5SmallSpread5); }

void DrawAltBoss5SmallSpread6() { DrawSmallSpread(kAltBoss5SmallSpread6); }
void FireAltBoss5SmallSpread6() { FireSmallSpread(kAltBoss5SmallSpread6); }
void MoveAltBoss5SmallSpread6() { MoveSmallSpread(kAltBoss5SmallSpread6); }

void DrawAltBoss5SmallSpread7() { DrawSmallSpread(kAltBoss5SmallSpread7); }
void FireAltBoss5SmallSpread7() { FireSmallSpread(kAltBoss5SmallSpread7); }
void MoveAltBoss5SmallSpread7() { MoveSmallSpread(kAltBoss5SmallSpread7); }

void DrawAltBoss5SmallSpread8() { DrawSmallSpread(kAltBoss5SmallSpread8); }
void FireAltBoss5SmallSpread8() { FireSmallSpread(kAltBoss5SmallSpread8); }
void MoveAltBoss5SmallSpread8() { MoveSmallSpread(kAltBoss5SmallSpread8); }

// Group 9 alone uses kFourSpread; its three functions match the others call for call.
void DrawAltBoss5SmallSpread9() { DrawSmallSpread(kAltBoss5SmallSpread9); }
void FireAltBoss5SmallSpread9() { FireSmallSpread(kAltBoss5SmallSpread9); }
void MoveAltBoss5SmallSpread9() { MoveSmallSpread(kAltBoss5SmallSpread9); }
