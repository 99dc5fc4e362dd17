// The spare stage boss AltBoss2: its body row and its named operations. Its
// hit marker (MarkAltBoss2Hit) lives beside its state.
#pragma once

#include "enemies/boss_body.h"

extern const BossBody kAltBoss2Body;

void MoveAltBoss2();
void DrawAltBoss2();
void RunAltBoss2Defeat();
