/*
 * Forwards TrackerA's single aimed-shot row to the shared aimed-shot Fire, Move and Draw routines.
 */
#include "enemies/kinds/tracker_a_shots.h"

void FireTrackerAAimedShot1() { FireAimedShots(kTrackerAAimedShot1); }
void MoveTrackerAAimedShot1() { MoveAimedShots(kTrackerAAimedShot1); }
void DrawTrackerAAimedShot1() { DrawAimedShots(kTrackerAAimedShot1); }
