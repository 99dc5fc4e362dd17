/*
 * The left lane diver's aimed-shot operations, reaching kLaneDiverLeftAimedShot1 through a header
 * that includes lane_diver_shots.h.
 */
#include "enemies/kinds/lane_diver_left_shots.h"

void FireLaneDiverLeftAimedShot1() { FireAimedShots(kLaneDiverLeftAimedShot1); }
void MoveLaneDiverLeftAimedShot1() { MoveAimedShots(kLaneDiverLeftAimedShot1); }
void DrawLaneDiverLeftAimedShot1() { DrawAimedShots(kLaneDiverLeftAimedShot1); }
