/*
 * Wraps each squadron aimed stream in a fire, move and draw trio that passes its constant to the
 * generic FireAimedStream, MoveAimedStream and DrawAimedStream routines. Each corner of the
 * squadron, top and bottom, left and right, has two streams as separate groups, and the lock
 * squadron's wrappers here are for its top-left and top-right corners.
 */
#include "enemies/kinds/squadron_streams.h"

// Stream 1 and stream 2 of a corner are separate constants and are fired, moved and drawn by
// separate calls.
void FireSquadronTopLeftAimedStream1() { FireAimedStream(kSquadronTopLeftAimedStream1); }
void MoveSquadronTopLeftAimedStream1() { MoveAimedStream(kSquadronTopLeftAimedStream1); }
void DrawSquadronTopLeftAimedStream1() { DrawAimedStream(kSquadronTopLeftAimedStream1); }

void FireSquadronTopLeftAimedStream2() { FireAimedStream(kSquadronTopLeftAimedStream2); }
void MoveSquadronTopLeftAimedStream2() { MoveAimedStream(kSquadronTopLeftAimedStream2); }
void DrawSquadronTopLeftAimedStream2() { DrawAimedStream(kSquadronTopLeftAimedStream2); }

void FireSquadronTopRightAimedStream1() { FireAimedStream(kSquadronTopRightAimedStream1); }
void MoveSquadronTopRightAimedStream1() { MoveAimedStream(kSquadronTopRightAimedStream1); }
void DrawSquadronTopRightAimedStream1() { DrawAimedStream(kSquadronTopRightAimedStream1); }

void FireSquadronTopRightAimedStream2() { FireAimedStream(kSquadronTopRightAimedStream2); }
void MoveSquadronTopRightAimedStream2() { MoveAimedStream(kSquadronTopRightAimedStream2); }
void DrawSquadronTopRightAimedStream2() { DrawAimedStream(kSquadronTopRightAimedStream2); }

// The bottom corners follow the same pattern as the top ones; only the constant passed changes.
void FireSquadronBottomLeftAimedStream1() { FireAimedStream(kSquadronBottomLeftAimedStream1); }
void MoveSquadronBottomLeftAimedStream1() { MoveAimedStream(kSquadronBottomLeftAimedStream1); }
void DrawSquadronBottomLeftAimedStream1() { DrawAimedStream(kSquadronBottomLeftAimedStream1); }

void FireSquadronBottomLeftAimedStream2() { FireAimedStream(kSquadronBottomLeftAimedStream2); }
void MoveSquadronBottomLeftAimedStream2() { MoveAimedStream(kSquadronBottomLeftAimedStream2); }
void DrawSquadronBottomLeftAimedStream2() { DrawAimedStream(kSquadronBottomLeftAimedStream2); }

void FireSquadronBottomRightAimedStream1() { FireAimedStream(kSquadronBottomRightAimedStream1); }
void MoveSquadronBottomRightAimedStream1() { MoveAimedStream(kSquadronBottomRightAimedStream1); }
void DrawSquadronBottomRightAimedStream1() { DrawAimedStream(kSquadronBottomRightAimedStream1); }

void FireSquadronBottomRightAimedStream2() { FireAimedStream(kSquadronBottomRightAimedStream2); }
void MoveSquadronBottomRightAimedStream2() { MoveAimedStream(kSquadronBottomRightAimedStream2); }
void DrawSquadronBottomRightAimedStream2() { DrawAimedStream(kSquadronBottomRightAimedStream2); }

// The lock squadron's wrappers use the same aimed-stream routines as the plain squadron's, so any
// difference between the two lies in their constants.
void FireLockSquadronTopLeftAimedStream1() { FireAimedStream(kLockSquadronTopLeftAimedStream1); }
void MoveLockSquadronTopLeftAimedStream1() { MoveAimedStream(kLockSquadronTopLeftAimedStream1); }
void DrawLockSquadronTopLeftAimedStream1() { DrawAimedStream(kLockSquadronTopLeftAimedStream1); }

void FireLockSquadronTopLeftAimedStream2() { FireAimedStream(kLockSquadronTopLeftAimedStream2); }
void MoveLockSquadronTopLeftAimedStream2() { MoveAimedStream(kLockSquadronTopLeftAimedStream2); }
void DrawLockSquadronTopLeftAimedStream2() { DrawAimedStream(kLockSquadronTopLeftAimedStream2); }

void FireLockSquadronTopRightAimedStream1() { FireAimedStream(kLockSquadronTopRightAimedStream1); }
void MoveLockSquadronTopRightAimedStream1() { MoveAimedStream(kLockSquadronTopRightAimedStream1); }
void DrawLockSquadronTopRightAimedStream1() { DrawAimedStream(kLockSquadronTopRightAimedStream1); }

// A new stream needs its constant and a trio like this one that passes it to all three routines.
void FireLockSquadronTopRightAimedStream2() { FireAimedStream(kLockSquadronTopRightAimedStream2); }
void MoveLockSquadronTopRightAimedStream2() { MoveAimedStream(kLockSquadronTopRightAimedStream2); }
void DrawLockSquadronTopRightAimedStream2() { DrawAimedStream(kLockSquadronTopRightAimedStream2); }
