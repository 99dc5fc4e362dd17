/*
 * Binds the GunshipRight kind's three aimed fans and five drop-shot groups to the shared shot
 * routines, with each wrapper passing only its group constant. Those constants reach this file
 * through gunship_right_shots.h, which holds nothing but an include of gunship_shots.h. The right
 * side's parameters are therefore edited in gunship_shots.h, not in the header named after this
 * side.
 */
#include "enemies/kinds/gunship_right_shots.h"

void ScheduleGunshipRightAimedFan1() { ScheduleAimedFan(kGunshipRightAimedFan1); }
// Only the fans take a per-shot spawn call; shot and first are forwarded without any check here,
// so their ranges are whatever SpawnAimedFanShot accepts.
void SpawnGunshipRightAimedFan1(int shot, int first) { SpawnAimedFanShot(kGunshipRightAimedFan1, shot, first); }
void MoveGunshipRightAimedFan1() { MoveAimedFan(kGunshipRightAimedFan1); }
void DrawGunshipRightAimedFan1() { DrawAimedFan(kGunshipRightAimedFan1); }

void ScheduleGunshipRightAimedFan2() { ScheduleAimedFan(kGunshipRightAimedFan2); }
void SpawnGunshipRightAimedFan2(int shot, int first) { SpawnAimedFanShot(kGunshipRightAimedFan2, shot, first); }
void MoveGunshipRightAimedFan2() { MoveAimedFan(kGunshipRightAimedFan2); }
void DrawGunshipRightAimedFan2() { DrawAimedFan(kGunshipRightAimedFan2); }

void ScheduleGunshipRightAimedFan3() { ScheduleAimedFan(kGunshipRightAimedFan3); }
void SpawnGunshipRightAimedFan3(int shot, int first) { SpawnAimedFanShot(kGunshipRightAimedFan3, shot, first); }
void MoveGunshipRightAimedFan3() { MoveAimedFan(kGunshipRightAimedFan3); }
void DrawGunshipRightAimedFan3() { DrawAimedFan(kGunshipRightAimedFan3); }

// Drop groups are started by Fire rather than Schedule and have no spawn wrapper, so each one
// offers three operations to a fan's four.
void FireGunshipRightDropShot1() { FireDropShots(kGunshipRightDropShot1); }
void MoveGunshipRightDropShot1() { MoveDropShots(kGunshipRightDropShot1); }
void DrawGunshipRightDropShot1() { DrawDropShots(kGunshipRightDropShot1); }

void FireGunshipRightDropShot2() { FireDropShots(kGunshipRightDropShot2); }
void MoveGunshipRightDropShot2() { MoveDropShots(kGunshipRightDropShot2); }
void DrawGunshipRightDropShot2() { DrawDropShots(kGunshipRightDropShot2); }

void FireGunshipRightDropShot3() { FireDropShots(kGunshipRightDropShot3); }
void MoveGunshipRightDropShot3() { MoveDropShots(kGunshipRightDropShot3); }
void DrawGunshipRightDropShot3() { DrawDropShots(kGunshipRightDropShot3); }

void FireGunshipRightDropShot4() { FireDropShots(kGunshipRightDropShot4); }
void MoveGunshipRightDropShot4() { MoveDropShots(kGunshipRightDropShot4); }
void DrawGunshipRightDropShot4() { DrawDropShots(kGunshipRightDropShot4); }

void FireGunshipRightDropShot5() { FireDropShots(kGunshipRightDropShot5); }
void MoveGunshipRightDropShot5() { MoveDropShots(kGunshipRightDropShot5); }
void DrawGunshipRightDropShot5() { DrawDropShots(kGunshipRightDropShot5); }
