/*
 * Binds the GunshipLeft kind's eight shot groups to the shared shot routines. Each aimed fan hands
 * its group constant to ScheduleAimedFan, SpawnAimedFanShot, MoveAimedFan and DrawAimedFan. Each
 * drop-shot group hands its constant to FireDropShots, MoveDropShots and DrawDropShots. The
 * constants in gunship_left_shots.h carry every parameter, so these wrappers hold no state of
 * their own.
 */
#include "enemies/kinds/gunship_left_shots.h"

void ScheduleGunshipLeftAimedFan1() { ScheduleAimedFan(kGunshipLeftAimedFan1); }
// The shot and first arguments pass through unchanged, and nothing here checks their range;
// drop-shot groups have no per-shot spawn like this.
void SpawnGunshipLeftAimedFan1(int shot, int first) { SpawnAimedFanShot(kGunshipLeftAimedFan1, shot, first); }
void MoveGunshipLeftAimedFan1() { MoveAimedFan(kGunshipLeftAimedFan1); }
void DrawGunshipLeftAimedFan1() { DrawAimedFan(kGunshipLeftAimedFan1); }

void ScheduleGunshipLeftAimedFan2() { ScheduleAimedFan(kGunshipLeftAimedFan2); }
void SpawnGunshipLeftAimedFan2(int shot, int first) { SpawnAimedFanShot(kGunshipLeftAimedFan2, shot, first); }
void MoveGunshipLeftAimedFan2() { MoveAimedFan(kGunshipLeftAimedFan2); }
void DrawGunshipLeftAimedFan2() { DrawAimedFan(kGunshipLeftAimedFan2); }

void ScheduleGunshipLeftAimedFan3() { ScheduleAimedFan(kGunshipLeftAimedFan3); }
void SpawnGunshipLeftAimedFan3(int shot, int first) { SpawnAimedFanShot(kGunshipLeftAimedFan3, shot, first); }
void MoveGunshipLeftAimedFan3() { MoveAimedFan(kGunshipLeftAimedFan3); }
void DrawGunshipLeftAimedFan3() { DrawAimedFan(kGunshipLeftAimedFan3); }

// The five drop groups share the offset 112, 50: group 1 falls straight at 110, groups 2 and 3
// drift 10 to either side at 105, and groups 4 and 5 drift 20 at 96.
void FireGunshipLeftDropShot1() { FireDropShots(kGunshipLeftDropShot1); }
void MoveGunshipLeftDropShot1() { MoveDropShots(kGunshipLeftDropShot1); }
void DrawGunshipLeftDropShot1() { DrawDropShots(kGunshipLeftDropShot1); }

void FireGunshipLeftDropShot2() { FireDropShots(kGunshipLeftDropShot2); }
void MoveGunshipLeftDropShot2() { MoveDropShots(kGunshipLeftDropShot2); }
void DrawGunshipLeftDropShot2() { DrawDropShots(kGunshipLeftDropShot2); }

void FireGunshipLeftDropShot3() { FireDropShots(kGunshipLeftDropShot3); }
void MoveGunshipLeftDropShot3() { MoveDropShots(kGunshipLeftDropShot3); }
void DrawGunshipLeftDropShot3() { DrawDropShots(kGunshipLeftDropShot3); }

void FireGunshipLeftDropShot4() { FireDropShots(kGunshipLeftDropShot4); }
void MoveGunshipLeftDropShot4() { MoveDropShots(kGunshipLeftDropShot4); }
void DrawGunshipLeftDropShot4() { DrawDropShots(kGunshipLeftDropShot4); }

void FireGunshipLeftDropShot5() { FireDropShots(kGunshipLeftDropShot5); }
void MoveGunshipLeftDropShot5() { MoveDropShots(kGunshipLeftDropShot5); }
void DrawGunshipLeftDropShot5() { DrawDropShots(kGunshipLeftDropShot5); }
