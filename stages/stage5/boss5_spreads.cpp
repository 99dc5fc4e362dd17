/*
 * Gives each of the stage-5 boss's seven small-spread groups its own draw, fire and move
 * functions. Each one takes no arguments and hands its group's constant to the shared
 * DrawSmallSpread, FireSmallSpread or MoveSmallSpread. Script entries hold plain void() pointers,
 * so a group can only be named in a table through wrappers like these.
 */
#include "stages/stage5/boss5_spreads.h"

void DrawBoss5SmallSpread2() { DrawSmallSpread(kBoss5SmallSpread2); }
void FireBoss5SmallSpread2() { FireSmallSpread(kBoss5SmallSpread2); }
void MoveBoss5SmallSpread2() { MoveSmallSpread(kBoss5SmallSpread2); }

// The five trio groups 3A to 3E share one spread shape and differ only in their pools and firing
// numbers.
void DrawBoss5SmallSpread3A() { DrawSmallSpread(kBoss5SmallSpread3A); }
void FireBoss5SmallSpread3A() { FireSmallSpread(kBoss5SmallSpread3A); }
void MoveBoss5SmallSpread3A() { MoveSmallSpread(kBoss5SmallSpread3A); }

void DrawBoss5SmallSpread3B() { DrawSmallSpread(kBoss5SmallSpread3B); }
void FireBoss5SmallSpread3B() { FireSmallSpread(kBoss5SmallSpread3B); }
void MoveBoss5SmallSpread3B() { MoveSmallSpread(kBoss5SmallSpread3B); }

void DrawBoss5SmallSpread3C() { DrawSmallSpread(kBoss5SmallSpread3C); }
void FireBoss5SmallSpread3C() { FireSmallSpread(kBoss5SmallSpread3C); }
void MoveBoss5SmallSpread3C() { MoveSmallSpread(kBoss5SmallSpread3C); }

void DrawBoss5SmallSpread3D() { DrawSmallSpread(kBoss5SmallSpread3D); }
void FireBoss5SmallSpread3D() { FireSmallSpread(kBoss5SmallSpread3D); }
void MoveBoss5SmallSpread3D() { MoveSmallSpread(kBoss5SmallSpread3D); }

void DrawBoss5SmallSpread3E() { DrawSmallSpread(kBoss5SmallSpread3E); }
void FireBoss5SmallSpread3E() { FireSmallSpread(kBoss5SmallSpread3E); }
void MoveBoss5SmallSpread3E() { MoveSmallSpread(kBoss5SmallSpread3E); }

void DrawBoss5SmallSpread4() { DrawSmallSpread(kBoss5SmallSpread4); }
void FireBoss5SmallSpread4() { FireSmallSpread(kBoss5SmallSpread4); }
void MoveBoss5SmallSpread4() { MoveSmallSpread(kBoss5SmallSpread4); }
