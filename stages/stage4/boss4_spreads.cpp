/*
 * Gives each of the nine stage-4 small-spread rows named Draw, Fire and Move functions, which pass
 * the row to the shared small-spread routines. The boss phase calls Fire from two level-1 windows,
 * 300 to 500 and 1020 to 1200. It runs Move then Draw every frame from its shot list, and gives
 * all nine a second Move when extra attacks are on.
 */
#include "stages/stage4/boss4_spreads.h"

void DrawBoss4SmallSpread1() { DrawSmallSpread(kBoss4SmallSpread1); }
// Spreads have Fire where the volleys and streams have Schedule, and they have no Spawn form.
void FireBoss4SmallSpread1() { FireSmallSpread(kBoss4SmallSpread1); }
void MoveBoss4SmallSpread1() { MoveSmallSpread(kBoss4SmallSpread1); }

void DrawBoss4SmallSpread2() { DrawSmallSpread(kBoss4SmallSpread2); }
void FireBoss4SmallSpread2() { FireSmallSpread(kBoss4SmallSpread2); }
void MoveBoss4SmallSpread2() { MoveSmallSpread(kBoss4SmallSpread2); }

void DrawBoss4SmallSpread3() { DrawSmallSpread(kBoss4SmallSpread3); }
void FireBoss4SmallSpread3() { FireSmallSpread(kBoss4SmallSpread3); }
void MoveBoss4SmallSpread3() { MoveSmallSpread(kBoss4SmallSpread3); }

void DrawBoss4SmallSpread4() { DrawSmallSpread(kBoss4SmallSpread4); }
void FireBoss4SmallSpread4() { FireSmallSpread(kBoss4SmallSpread4); }
void MoveBoss4SmallSpread4() { MoveSmallSpread(kBoss4SmallSpread4); }

void DrawBoss4SmallSpread5() { DrawSmallSpread(kBoss4SmallSpread5); }
void FireBoss4SmallSpread5() { FireSmallSpread(kBoss4SmallSpread5); }
void MoveBoss4SmallSpread5() { MoveSmallSpread(kBoss4SmallSpread5); }

void DrawBoss4SmallSpread6() { DrawSmallSpread(kBoss4SmallSpread6); }
void FireBoss4SmallSpread6() { FireSmallSpread(kBoss4SmallSpread6); }
void MoveBoss4SmallSpread6() { MoveSmallSpread(kBoss4SmallSpread6); }

void DrawBoss4SmallSpread7() { DrawSmallSpread(kBoss4SmallSpread7); }
void FireBoss4SmallSpread7() { FireSmallSpread(kBoss4SmallSpread7); }
void MoveBoss4SmallSpread7() { MoveSmallSpread(kBoss4SmallSpread7); }

void DrawBoss4SmallSpread8() { DrawSmallSpread(kBoss4SmallSpread8); }
void FireBoss4SmallSpread8() { FireSmallSpread(kBoss4SmallSpread8); }
void MoveBoss4SmallSpread8() { MoveSmallSpread(kBoss4SmallSpread8); }

void DrawBoss4SmallSpread9() { DrawSmallSpread(kBoss4SmallSpread9); }
void FireBoss4SmallSpread9() { FireSmallSpread(kBoss4SmallSpread9); }
void MoveBoss4SmallSpread9() { MoveSmallSpread(kBoss4SmallSpread9); }
