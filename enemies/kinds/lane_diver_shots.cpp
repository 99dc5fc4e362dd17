/*
 * Both lane divers' aimed-shot operations, each passing one side's group to the shared routine.
 * The groups are references into the two sets LaneDiverShots builds, so the sides differ only in
 * pools.
 */
#include "enemies/kinds/lane_diver_shots.h"

void FireLaneDiverLeftAimedShot1() { FireAimedShots(kLaneDiverLeftAimedShot1); }
void MoveLaneDiverLeftAimedShot1() { MoveAimedShots(kLaneDiverLeftAimedShot1); }
void DrawLaneDiverLeftAimedShot1() { DrawAimedShots(kLaneDiverLeftAimedShot1); }
void FireLaneDiverRightAimedShot1() { FireAimedShots(kLaneDiverRightAimedShot1); }
void MoveLaneDiverRightAimedShot1() { MoveAimedShots(kLaneDiverRightAimedShot1); }
void DrawLaneDiverRightAimedShot1() { DrawAimedShots(kLaneDiverRightAimedShot1); }
