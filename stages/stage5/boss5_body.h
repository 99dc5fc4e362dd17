// The stage-5 boss: its body row and its named operations. Its hit marker
// (MarkBoss5Hit) lives beside its state.
#pragma once

#include "enemies/boss_body.h"

extern const BossBody kBoss5Body;

void MoveBoss5();
void DrawBoss5();
void RunBoss5Defeat();
