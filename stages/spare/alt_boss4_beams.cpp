/*
 * Gives each of the boss's six aimed-beam rows Draw, Fire and Move. Only Draw gets the whole row.
 * Fire and Move get just its points member and call the aimed-stream routines, so the beam look
 * reaches Draw alone.
 */
#include "stages/spare/alt_boss4_beams.h"

void DrawAltBoss4AimedBeam1() { DrawAimedBeam(kAltBoss4AimedBeam1); }
// The odd beams, 1, 3 and 5, come from the left gun at x 205. The even beams come from the right
// gun at x 245.
void FireAltBoss4AimedBeam1() { FireAimedStream(kAltBoss4AimedBeam1.points); }
void MoveAltBoss4AimedBeam1() { MoveAimedStream(kAltBoss4AimedBeam1.points); }

void DrawAltBoss4AimedBeam2() { DrawAimedBeam(kAltBoss4AimedBeam2); }
void FireAltBoss4AimedBeam2() { FireAimedStream(kAltBoss4AimedBeam2.points); }
void MoveAltBoss4AimedBeam2() { MoveAimedStream(kAltBoss4AimedBeam2.points); }

void DrawAltBoss4AimedBeam3() { DrawAimedBeam(kAltBoss4AimedBeam3); }
void FireAltBoss4AimedBeam3() { FireAimedStream(kAltBoss4AimedBeam3.points); }
void MoveAltBoss4AimedBeam3() { MoveAimedStream(kAltBoss4AimedBeam3.points); }

void DrawAltBoss4AimedBeam4() { DrawAimedBeam(kAltBoss4AimedBeam4); }
void FireAltBoss4AimedBeam4() { FireAimedStream(kAltBoss4AimedBeam4.points); }
void MoveAltBoss4AimedBeam4() { MoveAimedStream(kAltBoss4AimedBeam4.points); }

void DrawAltBoss4AimedBeam5() { DrawAimedBeam(kAltBoss4AimedBeam5); }
void FireAltBoss4AimedBeam5() { FireAimedStream(kAltBoss4AimedBeam5.points); }
void MoveAltBoss4AimedBeam5() { MoveAimedStream(kAltBoss4AimedBeam5.points); }

void DrawAltBoss4AimedBeam6() { DrawAimedBeam(kAltBoss4AimedBeam6); }
void FireAltBoss4AimedBeam6() { FireAimedStream(kAltBoss4AimedBeam6.points); }
void MoveAltBoss4AimedBeam6() { MoveAimedStream(kAltBoss4AimedBeam6.points); }
