/*
 * Gives each of the nine small-spread groups of boss2_spreads.h its Draw, Fire and Move functions.
 * Each one forwards to the shared DrawSmallSpread, FireSmallSpread or MoveSmallSpread with that
 * group's constant, so the nine differ only in the data of their rows. The Fire functions are the
 * ones the stage-2 boss phase lists in kSmallSpreads.
 */
#include "stages/stage2/boss2_spreads.h"

// The three lines of a group name the same constant; a line left pointing at another group's row
// would act on that row instead.
void DrawBoss2SmallSpread1() { DrawSmallSpread(kBoss2SmallSpread1); }
void FireBoss2SmallSpread1() { FireSmallSpread(kBoss2SmallSpread1); }
void MoveBoss2SmallSpread1() { MoveSmallSpread(kBoss2SmallSpread1); }

void DrawBoss2SmallSpread2() { DrawSmallSpread(kBoss2SmallSpread2); }
void FireBoss2SmallSpread2() { FireSmallSpread(kBoss2SmallSpread2); }
void MoveBoss2SmallSpread2() { MoveSmallSpread(kBoss2SmallSpread2); }

void DrawBoss2SmallSpread3() { DrawSmallSpread(kBoss2SmallSpread3); }
void FireBoss2SmallSpread3() { FireSmallSpread(kBoss2SmallSpread3); }
void MoveBoss2SmallSpread3() { MoveSmallSpread(kBoss2SmallSpread3); }

void DrawBoss2SmallSpread4() { DrawSmallSpread(kBoss2SmallSpread4); }
void FireBoss2SmallSpread4() { FireSmallSpread(kBoss2SmallSpread4); }
void MoveBoss2SmallSpread4() { MoveSmallSpread(kBoss2SmallSpread4); }

void DrawBoss2SmallSpread5() { DrawSmallSpread(kBoss2SmallSpread5); }
void FireBoss2SmallSpread5() { FireSmallSpread(kBoss2SmallSpread5); }
void MoveBoss2SmallSpread5() { MoveSmallSpread(kBoss2SmallSpread5); }

void DrawBoss2SmallSpread6() { DrawSmallSpread(kBoss2SmallSpread6); }
void FireBoss2SmallSpread6() { FireSmallSpread(kBoss2SmallSpread6); }
void MoveBoss2SmallSpread6() { MoveSmallSpread(kBoss2SmallSpread6); }

void DrawBoss2SmallSpread7() { DrawSmallSpread(kBoss2SmallSpread7); }
void FireBoss2SmallSpread7() { FireSmallSpread(kBoss2SmallSpread7); }
void MoveBoss2SmallSpread7() { MoveSmallSpread(kBoss2SmallSpread7); }

void DrawBoss2SmallSpread8() { DrawSmallSpread(kBoss2SmallSpread8); }
void FireBoss2SmallSpread8() { FireSmallSpread(kBoss2SmallSpread8); }
void MoveBoss2SmallSpread8() { MoveSmallSpread(kBoss2SmallSpread8); }

void DrawBoss2SmallSpread9() { DrawSmallSpread(kBoss2SmallSpread9); }
void FireBoss2SmallSpread9() { FireSmallSpread(kBoss2SmallSpread9); }
void MoveBoss2SmallSpread9() { MoveSmallSpread(kBoss2SmallSpread9); }
