// The stage-1 boss: its body row and its named operations. Its hit marker
// (MarkBoss1Hit) lives beside its state.
#pragma once

#include "enemies/boss_body.h"

extern const BossBody kBoss1Body;

void MoveBoss1();
void DrawBoss1();
void RunBoss1Defeat();
