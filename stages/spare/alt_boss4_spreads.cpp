/*
 * Binds each of AltBoss4's nine small-spread groups to three named operations: draw, fire and
 * move. Each operation is a single call that passes the group's constant row from
 * alt_boss4_spreads.h to the shared small-spread routine with the same verb. The functions keep no
 * state and take no arguments. A group's behaviour is therefore set by its row and by those shared
 * routines, never here.
 */
#include "stages/spare/alt_boss4_spreads.h"

// Groups 1 to 3 are built with kPairSpread and groups 4 to 8 with kTrioSpread; the forwarding is
// the same for every shape.
void DrawAltBoss4SmallSpread1() { DrawSmallSpread(kAltBoss4SmallSpread1); }
void FireAltBoss4SmallSpread1() { FireSmallSpread(kAltBoss4SmallSpread1); }
void MoveAltBoss4SmallSpread1() { MoveSmallSpread(kAltBoss4SmallSpread1); }

void DrawAltBoss4SmallSpread2() { DrawSmallSpread(kAltBoss4SmallSpread2); }
void FireAltBoss4SmallSpread2() { FireSmallSpread(kAltBoss4SmallSpread2); }
void MoveAltBoss4SmallSpread2() { MoveSmallSpread(kAltBoss4SmallSpread2); }

void DrawAltBoss4SmallSpread3() { DrawSmallSpread(kAltBoss4SmallSpread3); }
void FireAltBoss4SmallSpread3() { FireSmallSpread(kAltBoss4SmallSpread3); }
void MoveAltBoss4SmallSpread3() { MoveSmallSpread(kAltBoss4SmallSpread3); }

void DrawAltBoss4SmallSpread4() { DrawSmallSpread(kAltBoss4SmallSpread4); }
void FireAltBoss4SmallSpread4() { FireSmallSpread(kAltBoss4SmallSpread4); }
void MoveAltBoss4SmallSpread4() { MoveSmallSpread(kAltBoss4SmallSpread4); }

void DrawAltBoss4SmallSpread5() { DrawSmallSpread(kAltBoss4SmallSpread5); }
void FireAltBoss4SmallSpread5() { FireSmallSpread(kAltBoss4SmallSpread5); }
void MoveAltBoss4SmallSpread5() { MoveSmallSpread(kAltBoss4SmallSpread5); }

void DrawAltBoss4SmallSpread6() { DrawSmallSpread(kAltBoss4SmallSpread6); }
void FireAltBoss4SmallSpread6() { FireSmallSpread(kAltBoss4SmallSpread6); }
void MoveAltBoss4SmallSpread6() { MoveSmallSpread(kAltBoss4SmallSpread6); }

void DrawAltBoss4SmallSpread7() { DrawSmallSpread(kAltBoss4SmallSpread7); }
void FireAltBoss4SmallSpread7() { FireSmallSpread(kAltBoss4SmallSpread7); }
void MoveAltBoss4SmallSpread7() { MoveSmallSpread(kAltBoss4SmallSpread7); }

void DrawAltBoss4SmallSpread8() { DrawSmallSpread(kAltBoss4SmallSpread8); }
void FireAltBoss4SmallSpread8() { FireSmallSpread(kAltBoss4SmallSpread8); }
void MoveAltBoss4SmallSpread8() { MoveSmallSpread(kAltBoss4SmallSpread8); }

// Group 9 is the only kFourSpread group, and it still goes through the same three routines.
void DrawAltBoss4SmallSpread9() { DrawSmallSpread(kAltBoss4SmallSpread9); }
void FireAltBoss4SmallSpread9() { FireSmallSpread(kAltBoss4SmallSpread9); }
void MoveAltBoss4SmallSpread9() { MoveSmallSpread(kAltBoss4SmallSpread9); }
