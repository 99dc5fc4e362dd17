// The spare stage boss AltBoss4: its body row and its named operations. Its
// hit marker (MarkAltBoss4Hit) lives beside its state.
#pragma once

#include "enemies/boss_body.h"

extern const BossBody kAltBoss4Body;

void MoveAltBoss4();
void DrawAltBoss4();
void RunAltBoss4Defeat();
