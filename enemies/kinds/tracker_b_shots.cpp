/*
 * Forwards TrackerB's single aimed-shot row to the shared aimed-shot Fire, Move and Draw routines.
 */
#include "enemies/kinds/tracker_b_shots.h"

void FireTrackerBAimedShot1() { FireAimedShots(kTrackerBAimedShot1); }
void MoveTrackerBAimedShot1() { MoveAimedShots(kTrackerBAimedShot1); }
void DrawTrackerBAimedShot1() { DrawAimedShots(kTrackerBAimedShot1); }
