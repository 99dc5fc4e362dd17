/*
 * Gives each of the boss's five small-spread rows three named operations, Draw, Fire and Move.
 * Each is one call that hands the header's row to the shared small-spread routine of that verb, so
 * a spread is tuned in its row, not here.
 */
#include "stages/spare/alt_boss2_spreads.h"

void DrawAltBoss2SmallSpread2() { DrawSmallSpread(kAltBoss2SmallSpread2); }
void FireAltBoss2SmallSpread2() { FireSmallSpread(kAltBoss2SmallSpread2); }
void MoveAltBoss2SmallSpread2() { MoveSmallSpread(kAltBoss2SmallSpread2); }

// 3A, 3B and 3C are three separate rows, each with its own pool, not one group called three times.
void DrawAltBoss2SmallSpread3A() { DrawSmallSpread(kAltBoss2SmallSpread3A); }
void FireAltBoss2SmallSpread3A() { FireSmallSpread(kAltBoss2SmallSpread3A); }
void MoveAltBoss2SmallSpread3A() { MoveSmallSpread(kAltBoss2SmallSpread3A); }

void DrawAltBoss2SmallSpread3B() { DrawSmallSpread(kAltBoss2SmallSpread3B); }
void FireAltBoss2SmallSpread3B() { FireSmallSpread(kAltBoss2SmallSpread3B); }
void MoveAltBoss2SmallSpread3B() { MoveSmallSpread(kAltBoss2SmallSpread3B); }

void DrawAltBoss2SmallSpread3C() { DrawSmallSpread(kAltBoss2SmallSpread3C); }
void FireAltBoss2SmallSpread3C() { FireSmallSpread(kAltBoss2SmallSpread3C); }
void MoveAltBoss2SmallSpread3C() { MoveSmallSpread(kAltBoss2SmallSpread3C); }

void DrawAltBoss2SmallSpread4() { DrawSmallSpread(kAltBoss2SmallSpread4); }
void FireAltBoss2SmallSpread4() { FireSmallSpread(kAltBoss2SmallSpread4); }
void MoveAltBoss2SmallSpread4() { MoveSmallSpread(kAltBoss2SmallSpread4); }
