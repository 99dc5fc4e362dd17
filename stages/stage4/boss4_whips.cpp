/*
 * Forwards each of the two stage-4 whip rows to the shared whip Draw, Fire and Move routines.
 */
#include "stages/stage4/boss4_whips.h"

void DrawBoss4Whip1() { DrawWhips(kBoss4Whip1); }
void FireBoss4Whip1() { FireWhips(kBoss4Whip1); }
void MoveBoss4Whip1() { MoveWhips(kBoss4Whip1); }

void DrawBoss4Whip2() { DrawWhips(kBoss4Whip2); }
void FireBoss4Whip2() { FireWhips(kBoss4Whip2); }
void MoveBoss4Whip2() { MoveWhips(kBoss4Whip2); }
