// The stage-3 boss: its body row and its named operations. Its hit marker
// (MarkBoss3Hit) lives beside its state.
#pragma once

#include "enemies/boss_body.h"

extern const BossBody kBoss3Body;

void MoveBoss3();
void DrawBoss3();
void RunBoss3Defeat();
