/*
 * Forwards each of the four whip rows to the shared DrawWhips, FireWhips and MoveWhips. The
 * phase's shot table moves and draws all four, and its attack windows fire them.
 */
#include "stages/stage3/boss3_whips.h"

void DrawBoss3Whip1() { DrawWhips(kBoss3Whip1); }
void FireBoss3Whip1() { FireWhips(kBoss3Whip1); }
void MoveBoss3Whip1() { MoveWhips(kBoss3Whip1); }

void DrawBoss3Whip2() { DrawWhips(kBoss3Whip2); }
void FireBoss3Whip2() { FireWhips(kBoss3Whip2); }
void MoveBoss3Whip2() { MoveWhips(kBoss3Whip2); }

void DrawBoss3Whip3() { DrawWhips(kBoss3Whip3); }
void FireBoss3Whip3() { FireWhips(kBoss3Whip3); }
void MoveBoss3Whip3() { MoveWhips(kBoss3Whip3); }

void DrawBoss3Whip4() { DrawWhips(kBoss3Whip4); }
void FireBoss3Whip4() { FireWhips(kBoss3Whip4); }
void MoveBoss3Whip4() { MoveWhips(kBoss3Whip4); }
