/*
 * Binds the three small spreads to the shared small-spread routines through Draw, Fire and Move
 * wrappers. Each wrapper passes only its constant group, whose shot count (2, 3 or 4) and fall
 * speed are set in boss1_spreads.h.
 */
#include "stages/stage1/boss1_spreads.h"

void DrawBoss1SmallSpread2() { DrawSmallSpread(kBoss1SmallSpread2); }
void FireBoss1SmallSpread2() { FireSmallSpread(kBoss1SmallSpread2); }
void MoveBoss1SmallSpread2() { MoveSmallSpread(kBoss1SmallSpread2); }

void DrawBoss1SmallSpread3() { DrawSmallSpread(kBoss1SmallSpread3); }
void FireBoss1SmallSpread3() { FireSmallSpread(kBoss1SmallSpread3); }
void MoveBoss1SmallSpread3() { MoveSmallSpread(kBoss1SmallSpread3); }

void DrawBoss1SmallSpread4() { DrawSmallSpread(kBoss1SmallSpread4); }
void FireBoss1SmallSpread4() { FireSmallSpread(kBoss1SmallSpread4); }
void MoveBoss1SmallSpread4() { MoveSmallSpread(kBoss1SmallSpread4); }
