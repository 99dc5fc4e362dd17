/*
 * The right lane diver's aimed-shot operations over kLaneDiverRightAimedShot1, which its own
 * header builds from the long AimedShots argument list.
 */
#include "enemies/kinds/lane_diver_right_shots.h"

void FireLaneDiverRightAimedShot1() { FireAimedShots(kLaneDiverRightAimedShot1); }
void MoveLaneDiverRightAimedShot1() { MoveAimedShots(kLaneDiverRightAimedShot1); }
void DrawLaneDiverRightAimedShot1() { DrawAimedShots(kLaneDiverRightAimedShot1); }
