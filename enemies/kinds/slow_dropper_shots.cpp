/*
 * Binds the SlowDropper's single aimed-shot group to the generic aimed-shot fire, move and draw
 * routines.
 */
#include "enemies/kinds/slow_dropper_shots.h"

void FireSlowDropperAimedShot1() { FireAimedShots(kSlowDropperAimedShot1); }
void MoveSlowDropperAimedShot1() { MoveAimedShots(kSlowDropperAimedShot1); }
void DrawSlowDropperAimedShot1() { DrawAimedShots(kSlowDropperAimedShot1); }
