// The stage-4 boss: its body row and its named operations. Its hit marker
// (MarkBoss4Hit) lives beside its state.
#pragma once

#include "enemies/boss_body.h"

extern const BossBody kBoss4Body;

void MoveBoss4();
void DrawBoss4();
void RunBoss4Defeat();
