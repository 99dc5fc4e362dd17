// The stage-2 boss: its body row and its named operations. Its hit marker
// (MarkBoss2Hit) lives beside its state.
#pragma once

#include "enemies/boss_body.h"

extern const BossBody kBoss2Body;

void MoveBoss2();
void DrawBoss2();
void RunBoss2Defeat();
