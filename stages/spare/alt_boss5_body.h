// The spare stage boss AltBoss5: its body row and its named operations. Its
// hit marker (MarkAltBoss5Hit) lives beside its state.
#pragma once

#include "enemies/boss_body.h"

extern const BossBody kAltBoss5Body;

void MoveAltBoss5();
void DrawAltBoss5();
void RunAltBoss5Defeat();
