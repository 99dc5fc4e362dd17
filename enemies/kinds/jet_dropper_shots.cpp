/*
 * Wraps the JetDropper's two whip groups and one column group as no-argument Fire, Move and Draw
 * functions, each passing its constant to the matching shared whip or column routine.
 */
#include "enemies/kinds/jet_dropper_shots.h"

void FireJetDropperWhip1() { FireWhips(kJetDropperWhip1); }
void MoveJetDropperWhip1() { MoveWhips(kJetDropperWhip1); }
void DrawJetDropperWhip1() { DrawWhips(kJetDropperWhip1); }

void FireJetDropperWhip2() { FireWhips(kJetDropperWhip2); }
void MoveJetDropperWhip2() { MoveWhips(kJetDropperWhip2); }
void DrawJetDropperWhip2() { DrawWhips(kJetDropperWhip2); }

void FireJetDropperShotColumn1() { FireShotColumns(kJetDropperShotColumn1); }
void MoveJetDropperShotColumn1() { MoveShotColumns(kJetDropperShotColumn1); }
void DrawJetDropperShotColumn1() { DrawShotColumns(kJetDropperShotColumn1); }
