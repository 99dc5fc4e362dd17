/*
 * Wraps the aimed-shot group of each of the four side squadrons, dip and climb, left and right, in
 * a fire, move and draw trio. The four groups are built with the same picture, speed, offset, aim,
 * exit and kill settings and differ only in their shot and ship pools, so a change in how these
 * shots behave belongs in the header's builder chains, not here.
 */
#include "enemies/kinds/squadron_aimed_shots.h"

void FireDipSquadronLeftAimedShot1() { FireAimedShots(kDipSquadronLeftAimedShot1); }
void MoveDipSquadronLeftAimedShot1() { MoveAimedShots(kDipSquadronLeftAimedShot1); }
void DrawDipSquadronLeftAimedShot1() { DrawAimedShots(kDipSquadronLeftAimedShot1); }

void FireDipSquadronRightAimedShot1() { FireAimedShots(kDipSquadronRightAimedShot1); }
void MoveDipSquadronRightAimedShot1() { MoveAimedShots(kDipSquadronRightAimedShot1); }
void DrawDipSquadronRightAimedShot1() { DrawAimedShots(kDipSquadronRightAimedShot1); }

void FireClimbSquadronLeftAimedShot1() { FireAimedShots(kClimbSquadronLeftAimedShot1); }
void MoveClimbSquadronLeftAimedShot1() { MoveAimedShots(kClimbSquadronLeftAimedShot1); }
void DrawClimbSquadronLeftAimedShot1() { DrawAimedShots(kClimbSquadronLeftAimedShot1); }

void FireClimbSquadronRightAimedShot1() { FireAimedShots(kClimbSquadronRightAimedShot1); }
void MoveClimbSquadronRightAimedShot1() { MoveAimedShots(kClimbSquadronRightAimedShot1); }
void DrawClimbSquadronRightAimedShot1() { DrawAimedShots(kClimbSquadronRightAimedShot1); }
