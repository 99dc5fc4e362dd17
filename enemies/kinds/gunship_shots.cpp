/*
 * Defines the shot-group wrappers for both gunship sides in one place, pairing each left group
 * with its right counterpart. Every wrapper forwards a single group constant from gunship_shots.h
 * to the shared fan or drop-shot routine. The two sides therefore run the same code and differ
 * only in their constants. Aimed fans get four operations (Schedule, Spawn, Move and Draw), while
 * drop groups get Fire, Move and Draw. No wrapper keeps state or checks its arguments, so any rule
 * on the order of calls lies in the shared routines.
 */
#include "enemies/kinds/gunship_shots.h"

// Left first, then right, for each fan number; SpawnAimedFanShot receives shot and first exactly
// as the caller gave them.
void ScheduleGunshipLeftAimedFan1() { ScheduleAimedFan(kGunshipLeftAimedFan1); }
void SpawnGunshipLeftAimedFan1(int shot, int first) { SpawnAimedFanShot(kGunshipLeftAimedFan1, shot, first); }
void MoveGunshipLeftAimedFan1() { MoveAimedFan(kGunshipLeftAimedFan1); }
void DrawGunshipLeftAimedFan1() { DrawAimedFan(kGunshipLeftAimedFan1); }
void ScheduleGunshipRightAimedFan1() { ScheduleAimedFan(kGunshipRightAimedFan1); }
void SpawnGunshipRightAimedFan1(int shot, int first) { SpawnAimedFanShot(kGunshipRightAimedFan1, shot, first); }
void MoveGunshipRightAimedFan1() { MoveAimedFan(kGunshipRightAimedFan1); }
void DrawGunshipRightAimedFan1() { DrawAimedFan(kGunshipRightAimedFan1); }

// Fan 2 for both sides is built like fan 1, and the two differ only in the constant each side
// names.
void ScheduleGunshipLeftAimedFan2() { ScheduleAimedFan(kGunshipLeftAimedFan2); }
void SpawnGunshipLeftAimedFan2(int shot, int first) { SpawnAimedFanShot(kGunshipLeftAimedFan2, shot, first); }
void MoveGunshipLeftAimedFan2() { MoveAimedFan(kGunshipLeftAimedFan2); }
void DrawGunshipLeftAimedFan2() { DrawAimedFan(kGunshipLeftAimedFan2); }
void ScheduleGunshipRightAimedFan2() { ScheduleAimedFan(kGunshipRightAimedFan2); }
void SpawnGunshipRightAimedFan2(int shot, int first) { SpawnAimedFanShot(kGunshipRightAimedFan2, shot, first); }
void MoveGunshipRightAimedFan2() { MoveAimedFan(kGunshipRightAimedFan2); }
void DrawGunshipRightAimedFan2() { DrawAimedFan(kGunshipRightAimedFan2); }

// Fan 3 completes the three fans per side; a side's fans are told apart only by their group
// constants.
void ScheduleGunshipLeftAimedFan3() { ScheduleAimedFan(kGunshipLeftAimedFan3); }
void SpawnGunshipLeftAimedFan3(int shot, int first) { SpawnAimedFanShot(kGunshipLeftAimedFan3, shot, first); }
void MoveGunshipLeftAimedFan3() { MoveAimedFan(kGunshipLeftAimedFan3); }
void DrawGunshipLeftAimedFan3() { DrawAimedFan(kGunshipLeftAimedFan3); }
void ScheduleGunshipRightAimedFan3() { ScheduleAimedFan(kGunshipRightAimedFan3); }
void SpawnGunshipRightAimedFan3(int shot, int first) { SpawnAimedFanShot(kGunshipRightAimedFan3, shot, first); }
void MoveGunshipRightAimedFan3() { MoveAimedFan(kGunshipRightAimedFan3); }
void DrawGunshipRightAimedFan3() { DrawAimedFan(kGunshipRightAimedFan3); }

// Drop groups have no Schedule or Spawn wrapper, and FireDropShots takes the group constant alone,
// with no slot or shot index.
void FireGunshipLeftDropShot1() { FireDropShots(kGunshipLeftDropShot1); }
void MoveGunshipLeftDropShot1() { MoveDropShots(kGunshipLeftDropShot1); }
void DrawGunshipLeftDropShot1() { DrawDropShots(kGunshipLeftDropShot1); }
void FireGunshipRightDropShot1() { FireDropShots(kGunshipRightDropShot1); }
void MoveGunshipRightDropShot1() { MoveDropShots(kGunshipRightDropShot1); }
void DrawGunshipRightDropShot1() { DrawDropShots(kGunshipRightDropShot1); }

void FireGunshipLeftDropShot2() { FireDropShots(kGunshipLeftDropShot2); }
void MoveGunshipLeftDropShot2() { MoveDropShots(kGunshipLeftDropShot2); }
void DrawGunshipLeftDropShot2() { DrawDropShots(kGunshipLeftDropShot2); }
void FireGunshipRightDropShot2() { FireDropShots(kGunshipRightDropShot2); }
void MoveGunshipRightDropShot2() { MoveDropShots(kGunshipRightDropShot2); }
void DrawGunshipRightDropShot2() { DrawDropShots(kGunshipRightDropShot2); }

// Group 3 keeps the same three-call shape, left then right.
void FireGunshipLeftDropShot3() { FireDropShots(kGunshipLeftDropShot3); }
void MoveGunshipLeftDropShot3() { MoveDropShots(kGunshipLeftDropShot3); }
void DrawGunshipLeftDropShot3() { DrawDropShots(kGunshipLeftDropShot3); }
void FireGunshipRightDropShot3() { FireDropShots(kGunshipRightDropShot3); }
void MoveGunshipRightDropShot3() { MoveDropShots(kGunshipRightDropShot3); }
void DrawGunshipRightDropShot3() { DrawDropShots(kGunshipRightDropShot3); }

// Group 4 follows the same pairing, so adding a group means adding both sides' three wrappers.
void FireGunshipLeftDropShot4() { FireDropShots(kGunshipLeftDropShot4); }
void MoveGunshipLeftDropShot4() { MoveDropShots(kGunshipLeftDropShot4); }
void DrawGunshipLeftDropShot4() { DrawDropShots(kGunshipLeftDropShot4); }
void FireGunshipRightDropShot4() { FireDropShots(kGunshipRightDropShot4); }
void MoveGunshipRightDropShot4() { MoveDropShots(kGunshipRightDropShot4); }
void DrawGunshipRightDropShot4() { DrawDropShots(kGunshipRightDropShot4); }

// Group 5 closes the set: five drop groups per side, ten in all, beside the six fans.
void FireGunshipLeftDropShot5() { FireDropShots(kGunshipLeftDropShot5); }
void MoveGunshipLeftDropShot5() { MoveDropShots(kGunshipLeftDropShot5); }
void DrawGunshipLeftDropShot5() { DrawDropShots(kGunshipLeftDropShot5); }
void FireGunshipRightDropShot5() { FireDropShots(kGunshipRightDropShot5); }
void MoveGunshipRightDropShot5() { MoveDropShots(kGunshipRightDropShot5); }
void DrawGunshipRightDropShot5() { DrawDropShots(kGunshipRightDropShot5); }
