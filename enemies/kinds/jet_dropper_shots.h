// The shot groups of the JetDropper kind, in the order the stage reset parks them:
// JetDropperWhip1, JetDropperWhip2, JetDropperShotColumn1.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/shot_pictures.h"
#include "enemies/shots/whips.h"

// The pair of whips: the first leaves down and to the left, the second is its mirror image.
inline constexpr WhipLash kJetDropperLashLeft = {-1, 320, 17, 18, {223, 231, 238, 244, 248, 251, 253}};
inline constexpr WhipLash kJetDropperLashRight = {+1, 320, 17, 18, {223, 231, 238, 244, 248, 251, 253}};

inline constexpr WhipGroup kJetDropperWhip1 = Whips(JetDropperWhip1Pool, JetDropperPool, kJetDropperLashLeft,
                                                    kVall3015Shot, WhipDraw::kUpright, FreedShots::kParked)
                                                  .FiredFrom(20, 20);
inline constexpr WhipGroup kJetDropperWhip2 = Whips(JetDropperWhip2Pool, JetDropperPool, kJetDropperLashRight,
                                                    kVall3016Shot, WhipDraw::kUpright, FreedShots::kParked)
                                                  .FiredFrom(20, 20);
inline constexpr ShotColumnGroup kJetDropperShotColumn1 =
    ShotColumns(JetDropperShotColumn1Pool, JetDropperPool, kVal15lNeedle).FiredFrom(27, 66);

void FireJetDropperWhip1();
void MoveJetDropperWhip1();
void DrawJetDropperWhip1();
void FireJetDropperWhip2();
void MoveJetDropperWhip2();
void DrawJetDropperWhip2();
void FireJetDropperShotColumn1();
void MoveJetDropperShotColumn1();
void DrawJetDropperShotColumn1();
