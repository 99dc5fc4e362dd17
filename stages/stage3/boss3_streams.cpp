/*
 * Gives each of the thirty aimed-stream groups three argument-free functions that pass its
 * constexpr row from boss3_streams.h to the shared DrawAimedStream, FireAimedStream or
 * MoveAimedStream. The two bend streams use those same three operations, since their rows are
 * aimed-stream groups that differ only in their speeds and bend. The stage phase's shot table
 * moves and draws all thirty every frame, while its attack windows call only some of the Fire
 * functions. As a result, moving and drawing do not depend on any window.
 */
#include "stages/stage3/boss3_streams.h"

// Streams 1 to 12 belong to the left gun at 85, 100, with turns from +5 down to −6 steps; stream
// 1's +5 steps is 150 degrees from its aim.
void DrawBoss3AimedStream1() { DrawAimedStream(kBoss3AimedStream1); }
void FireBoss3AimedStream1() { FireAimedStream(kBoss3AimedStream1); }
void MoveBoss3AimedStream1() { MoveAimedStream(kBoss3AimedStream1); }

void DrawBoss3AimedStream2() { DrawAimedStream(kBoss3AimedStream2); }
void FireBoss3AimedStream2() { FireAimedStream(kBoss3AimedStream2); }
void MoveBoss3AimedStream2() { MoveAimedStream(kBoss3AimedStream2); }

// Streams 3 to 8 (left gun, +3 to −2 steps) are fired by both slow sweeps in the phase, while
// stream 9 at −3 steps is fired only by the wide one.
void DrawBoss3AimedStream3() { DrawAimedStream(kBoss3AimedStream3); }
void FireBoss3AimedStream3() { FireAimedStream(kBoss3AimedStream3); }
void MoveBoss3AimedStream3() { MoveAimedStream(kBoss3AimedStream3); }

void DrawBoss3AimedStream4() { DrawAimedStream(kBoss3AimedStream4); }
void FireBoss3AimedStream4() { FireAimedStream(kBoss3AimedStream4); }
void MoveBoss3AimedStream4() { MoveAimedStream(kBoss3AimedStream4); }

void DrawBoss3AimedStream5() { DrawAimedStream(kBoss3AimedStream5); }
void FireBoss3AimedStream5() { FireAimedStream(kBoss3AimedStream5); }
void MoveBoss3AimedStream5() { MoveAimedStream(kBoss3AimedStream5); }

void DrawBoss3AimedStream6() { DrawAimedStream(kBoss3AimedStream6); }
void FireBoss3AimedStream6() { FireAimedStream(kBoss3AimedStream6); }
void MoveBoss3AimedStream6() { MoveAimedStream(kBoss3AimedStream6); }

void DrawBoss3AimedStream7() { DrawAimedStream(kBoss3AimedStream7); }
void FireBoss3AimedStream7() { FireAimedStream(kBoss3AimedStream7); }
void MoveBoss3AimedStream7() { MoveAimedStream(kBoss3AimedStream7); }

void DrawBoss3AimedStream8() { DrawAimedStream(kBoss3AimedStream8); }
void FireBoss3AimedStream8() { FireAimedStream(kBoss3AimedStream8); }
void MoveBoss3AimedStream8() { MoveAimedStream(kBoss3AimedStream8); }

void DrawBoss3AimedStream9() { DrawAimedStream(kBoss3AimedStream9); }
void FireBoss3AimedStream9() { FireAimedStream(kBoss3AimedStream9); }
void MoveBoss3AimedStream9() { MoveAimedStream(kBoss3AimedStream9); }

void DrawBoss3AimedStream10() { DrawAimedStream(kBoss3AimedStream10); }
void FireBoss3AimedStream10() { FireAimedStream(kBoss3AimedStream10); }
void MoveBoss3AimedStream10() { MoveAimedStream(kBoss3AimedStream10); }

void DrawBoss3AimedStream11() { DrawAimedStream(kBoss3AimedStream11); }
void FireBoss3AimedStream11() { FireAimedStream(kBoss3AimedStream11); }
void MoveBoss3AimedStream11() { MoveAimedStream(kBoss3AimedStream11); }

// Stream 12 turns −6 steps, which is −180 degrees. That is the same direction as the right gun's
// stream 24 at +6: straight away from the aim.
void DrawBoss3AimedStream12() { DrawAimedStream(kBoss3AimedStream12); }
void FireBoss3AimedStream12() { FireAimedStream(kBoss3AimedStream12); }
void MoveBoss3AimedStream12() { MoveAimedStream(kBoss3AimedStream12); }

// Streams 13 to 24 belong to the right gun at 325, 100, with turns running from −5 up to +6, the
// left gun's order mirrored.
void DrawBoss3AimedStream13() { DrawAimedStream(kBoss3AimedStream13); }
void FireBoss3AimedStream13() { FireAimedStream(kBoss3AimedStream13); }
void MoveBoss3AimedStream13() { MoveAimedStream(kBoss3AimedStream13); }

void DrawBoss3AimedStream14() { DrawAimedStream(kBoss3AimedStream14); }
void FireBoss3AimedStream14() { FireAimedStream(kBoss3AimedStream14); }
void MoveBoss3AimedStream14() { MoveAimedStream(kBoss3AimedStream14); }

// Streams 15 to 20 (−3 to +2 steps) are fired by both sweeps, while stream 21 at +3 is fired only
// by the wide one.
void DrawBoss3AimedStream15() { DrawAimedStream(kBoss3AimedStream15); }
void FireBoss3AimedStream15() { FireAimedStream(kBoss3AimedStream15); }
void MoveBoss3AimedStream15() { MoveAimedStream(kBoss3AimedStream15); }

void DrawBoss3AimedStream16() { DrawAimedStream(kBoss3AimedStream16); }
void FireBoss3AimedStream16() { FireAimedStream(kBoss3AimedStream16); }
void MoveBoss3AimedStream16() { MoveAimedStream(kBoss3AimedStream16); }

void DrawBoss3AimedStream17() { DrawAimedStream(kBoss3AimedStream17); }
void FireBoss3AimedStream17() { FireAimedStream(kBoss3AimedStream17); }
void MoveBoss3AimedStream17() { MoveAimedStream(kBoss3AimedStream17); }

void DrawBoss3AimedStream18() { DrawAimedStream(kBoss3AimedStream18); }
void FireBoss3AimedStream18() { FireAimedStream(kBoss3AimedStream18); }
void MoveBoss3AimedStream18() { MoveAimedStream(kBoss3AimedStream18); }

void DrawBoss3AimedStream19() { DrawAimedStream(kBoss3AimedStream19); }
void FireBoss3AimedStream19() { FireAimedStream(kBoss3AimedStream19); }
void MoveBoss3AimedStream19() { MoveAimedStream(kBoss3AimedStream19); }

void DrawBoss3AimedStream20() { DrawAimedStream(kBoss3AimedStream20); }
void FireBoss3AimedStream20() { FireAimedStream(kBoss3AimedStream20); }
void MoveBoss3AimedStream20() { MoveAimedStream(kBoss3AimedStream20); }

void DrawBoss3AimedStream21() { DrawAimedStream(kBoss3AimedStream21); }
void FireBoss3AimedStream21() { FireAimedStream(kBoss3AimedStream21); }
void MoveBoss3AimedStream21() { MoveAimedStream(kBoss3AimedStream21); }

void DrawBoss3AimedStream22() { DrawAimedStream(kBoss3AimedStream22); }
void FireBoss3AimedStream22() { FireAimedStream(kBoss3AimedStream22); }
void MoveBoss3AimedStream22() { MoveAimedStream(kBoss3AimedStream22); }

void DrawBoss3AimedStream23() { DrawAimedStream(kBoss3AimedStream23); }
void FireBoss3AimedStream23() { FireAimedStream(kBoss3AimedStream23); }
void MoveBoss3AimedStream23() { MoveAimedStream(kBoss3AimedStream23); }

void DrawBoss3AimedStream24() { DrawAimedStream(kBoss3AimedStream24); }
void FireBoss3AimedStream24() { FireAimedStream(kBoss3AimedStream24); }
void MoveBoss3AimedStream24() { MoveAimedStream(kBoss3AimedStream24); }

// Streams 25 to 28 are the fast lines with no turn. Streams 25 and 26 fire from 105, 100 and 305,
// 100, and streams 27 and 28 from 75, 140 and 335, 140; each pair is mirrored about x 205.
void DrawBoss3AimedStream25() { DrawAimedStream(kBoss3AimedStream25); }
void FireBoss3AimedStream25() { FireAimedStream(kBoss3AimedStream25); }
void MoveBoss3AimedStream25() { MoveAimedStream(kBoss3AimedStream25); }

void DrawBoss3AimedStream26() { DrawAimedStream(kBoss3AimedStream26); }
void FireBoss3AimedStream26() { FireAimedStream(kBoss3AimedStream26); }
void MoveBoss3AimedStream26() { MoveAimedStream(kBoss3AimedStream26); }

void DrawBoss3AimedStream27() { DrawAimedStream(kBoss3AimedStream27); }
void FireBoss3AimedStream27() { FireAimedStream(kBoss3AimedStream27); }
void MoveBoss3AimedStream27() { MoveAimedStream(kBoss3AimedStream27); }

void DrawBoss3AimedStream28() { DrawAimedStream(kBoss3AimedStream28); }
void FireBoss3AimedStream28() { FireAimedStream(kBoss3AimedStream28); }
void MoveBoss3AimedStream28() { MoveAimedStream(kBoss3AimedStream28); }

// The bend streams fire from the same two points as streams 25 and 26 and go through the
// aimed-stream operations. Only their row's eight speeds and side bend set them apart.
void DrawBoss3BendStream1() { DrawAimedStream(kBoss3BendStream1); }
void FireBoss3BendStream1() { FireAimedStream(kBoss3BendStream1); }
void MoveBoss3BendStream1() { MoveAimedStream(kBoss3BendStream1); }

// Bend stream 2 differs from bend stream 1 only in its gun point and in bending to the other side.
void DrawBoss3BendStream2() { DrawAimedStream(kBoss3BendStream2); }
void FireBoss3BendStream2() { FireAimedStream(kBoss3BendStream2); }
void MoveBoss3BendStream2() { MoveAimedStream(kBoss3BendStream2); }
