/*
 * Gives each of the nine small-spread groups three argument-free functions that pass its constexpr
 * row from boss3_spreads.h to the shared DrawSmallSpread, FireSmallSpread or MoveSmallSpread.
 * Because they take no arguments, they can sit in the stage phase's call tables: every Move and
 * Draw is in the per-frame shot table, and every Fire is in the hit-point burst table.
 */
#include "stages/stage3/boss3_spreads.h"

void DrawBoss3SmallSpread1() { DrawSmallSpread(kBoss3SmallSpread1); }
void FireBoss3SmallSpread1() { FireSmallSpread(kBoss3SmallSpread1); }
void MoveBoss3SmallSpread1() { MoveSmallSpread(kBoss3SmallSpread1); }

void DrawBoss3SmallSpread2() { DrawSmallSpread(kBoss3SmallSpread2); }
void FireBoss3SmallSpread2() { FireSmallSpread(kBoss3SmallSpread2); }
void MoveBoss3SmallSpread2() { MoveSmallSpread(kBoss3SmallSpread2); }

void DrawBoss3SmallSpread3() { DrawSmallSpread(kBoss3SmallSpread3); }
void FireBoss3SmallSpread3() { FireSmallSpread(kBoss3SmallSpread3); }
void MoveBoss3SmallSpread3() { MoveSmallSpread(kBoss3SmallSpread3); }

void DrawBoss3SmallSpread4() { DrawSmallSpread(kBoss3SmallSpread4); }
void FireBoss3SmallSpread4() { FireSmallSpread(kBoss3SmallSpread4); }
void MoveBoss3SmallSpread4() { MoveSmallSpread(kBoss3SmallSpread4); }

void DrawBoss3SmallSpread5() { DrawSmallSpread(kBoss3SmallSpread5); }
void FireBoss3SmallSpread5() { FireSmallSpread(kBoss3SmallSpread5); }
void MoveBoss3SmallSpread5() { MoveSmallSpread(kBoss3SmallSpread5); }

void DrawBoss3SmallSpread6() { DrawSmallSpread(kBoss3SmallSpread6); }
void FireBoss3SmallSpread6() { FireSmallSpread(kBoss3SmallSpread6); }
void MoveBoss3SmallSpread6() { MoveSmallSpread(kBoss3SmallSpread6); }

void DrawBoss3SmallSpread7() { DrawSmallSpread(kBoss3SmallSpread7); }
void FireBoss3SmallSpread7() { FireSmallSpread(kBoss3SmallSpread7); }
void MoveBoss3SmallSpread7() { MoveSmallSpread(kBoss3SmallSpread7); }

// Spread 8's Fire is the one that appears twice in the hit-point burst table; the wrapper itself
// does nothing different from the others.
void DrawBoss3SmallSpread8() { DrawSmallSpread(kBoss3SmallSpread8); }
void FireBoss3SmallSpread8() { FireSmallSpread(kBoss3SmallSpread8); }
void MoveBoss3SmallSpread8() { MoveSmallSpread(kBoss3SmallSpread8); }

void DrawBoss3SmallSpread9() { DrawSmallSpread(kBoss3SmallSpread9); }
void FireBoss3SmallSpread9() { FireSmallSpread(kBoss3SmallSpread9); }
void MoveBoss3SmallSpread9() { MoveSmallSpread(kBoss3SmallSpread9); }
