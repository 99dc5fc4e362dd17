/*
 * Gives the two cruisers' twelve shot groups their named operations, each a one-line wrapper that
 * passes a constant row from cruiser_shots.h to the shared aimed-fan or set-drop code. Every group
 * has Schedule, Spawn, Move and Draw. Each Spawn forwards its indices unchanged, except the
 * ring's, which takes one index and supplies 0 as the first. The wrappers keep no state: each
 * group's shots live in the pool its row names.
 */
#include "enemies/kinds/cruiser_shots.h"

// Fans 1 to 3 fire from gun y 130: fan 1 at x 105, and the three-shot fans 2 and 3 at 105 - 80 =
// 25 and 105 + 80 = 185.
void ScheduleCruiserAAimedFan1() { ScheduleAimedFan(kCruiserAAimedFan1); }
void SpawnCruiserAAimedFan1(int shot, int first) { SpawnAimedFanShot(kCruiserAAimedFan1, shot, first); }
void MoveCruiserAAimedFan1() { MoveAimedFan(kCruiserAAimedFan1); }
void DrawCruiserAAimedFan1() { DrawAimedFan(kCruiserAAimedFan1); }

void ScheduleCruiserAAimedFan2() { ScheduleAimedFan(kCruiserAAimedFan2); }
void SpawnCruiserAAimedFan2(int shot, int first) { SpawnAimedFanShot(kCruiserAAimedFan2, shot, first); }
void MoveCruiserAAimedFan2() { MoveAimedFan(kCruiserAAimedFan2); }
void DrawCruiserAAimedFan2() { DrawAimedFan(kCruiserAAimedFan2); }

void ScheduleCruiserAAimedFan3() { ScheduleAimedFan(kCruiserAAimedFan3); }
void SpawnCruiserAAimedFan3(int shot, int first) { SpawnAimedFanShot(kCruiserAAimedFan3, shot, first); }
void MoveCruiserAAimedFan3() { MoveAimedFan(kCruiserAAimedFan3); }
void DrawCruiserAAimedFan3() { DrawAimedFan(kCruiserAAimedFan3); }

// Fans 4 to 6 fire from y 70: fan 4 at x 112, and fans 5 and 6 at 112 - 110 = 2 and 112 + 110 =
// 222.
void ScheduleCruiserAAimedFan4() { ScheduleAimedFan(kCruiserAAimedFan4); }
void SpawnCruiserAAimedFan4(int shot, int first) { SpawnAimedFanShot(kCruiserAAimedFan4, shot, first); }
void MoveCruiserAAimedFan4() { MoveAimedFan(kCruiserAAimedFan4); }
void DrawCruiserAAimedFan4() { DrawAimedFan(kCruiserAAimedFan4); }

void ScheduleCruiserAAimedFan5() { ScheduleAimedFan(kCruiserAAimedFan5); }
void SpawnCruiserAAimedFan5(int shot, int first) { SpawnAimedFanShot(kCruiserAAimedFan5, shot, first); }
void MoveCruiserAAimedFan5() { MoveAimedFan(kCruiserAAimedFan5); }
void DrawCruiserAAimedFan5() { DrawAimedFan(kCruiserAAimedFan5); }

void ScheduleCruiserAAimedFan6() { ScheduleAimedFan(kCruiserAAimedFan6); }
void SpawnCruiserAAimedFan6(int shot, int first) { SpawnAimedFanShot(kCruiserAAimedFan6, shot, first); }
void MoveCruiserAAimedFan6() { MoveAimedFan(kCruiserAAimedFan6); }
void DrawCruiserAAimedFan6() { DrawAimedFan(kCruiserAAimedFan6); }

// CruiserB's fan and ring share gun x 92; the fan fires from y 70 and the ring from y 32.
void ScheduleCruiserBAimedFan1() { ScheduleAimedFan(kCruiserBAimedFan1); }
void SpawnCruiserBAimedFan1(int shot, int first) { SpawnAimedFanShot(kCruiserBAimedFan1, shot, first); }
void MoveCruiserBAimedFan1() { MoveAimedFan(kCruiserBAimedFan1); }
void DrawCruiserBAimedFan1() { DrawAimedFan(kCruiserBAimedFan1); }

// A ring's shot turns by its own slot index: the ring's first slot is its aim.
void ScheduleCruiserBAimedRing1() { ScheduleAimedFan(kCruiserBAimedRing1); }
// With first fixed at 0, ring shot 5 of the twelve turns five slots from the aim held in slot 0.
void SpawnCruiserBAimedRing1(int shot) { SpawnAimedFanShot(kCruiserBAimedRing1, shot, 0); }
void MoveCruiserBAimedRing1() { MoveAimedFan(kCruiserBAimedRing1); }
void DrawCruiserBAimedRing1() { DrawAimedFan(kCruiserBAimedRing1); }

// Twin and split drops share their pair positions and kPairRuns. The twin falls with Falling(280)
// and kPairLook; the split spreads with Spreading<2>(250, {-120, 120}, 1) and kSplitLook.
void ScheduleCruiserATwinDrop1() { ScheduleSetDrops(kCruiserATwinDrop1); }
void SpawnCruiserATwinDrop1(int slot, int first) { SpawnSetDrop(kCruiserATwinDrop1, slot, first); }
void MoveCruiserATwinDrop1() { MoveSetDrops(kCruiserATwinDrop1); }
void DrawCruiserATwinDrop1() { DrawSetDrops(kCruiserATwinDrop1); }

void ScheduleCruiserASplitDrop1() { ScheduleSetDrops(kCruiserASplitDrop1); }
void SpawnCruiserASplitDrop1(int slot, int first) { SpawnSetDrop(kCruiserASplitDrop1, slot, first); }
void MoveCruiserASplitDrop1() { MoveSetDrops(kCruiserASplitDrop1); }
void DrawCruiserASplitDrop1() { DrawSetDrops(kCruiserASplitDrop1); }

// CruiserB's pair stands at x 80 - 40 = 40 and 80 + 40 = 120, against CruiserA's 60 and 140.
void ScheduleCruiserBTwinDrop1() { ScheduleSetDrops(kCruiserBTwinDrop1); }
void SpawnCruiserBTwinDrop1(int slot, int first) { SpawnSetDrop(kCruiserBTwinDrop1, slot, first); }
void MoveCruiserBTwinDrop1() { MoveSetDrops(kCruiserBTwinDrop1); }
void DrawCruiserBTwinDrop1() { DrawSetDrops(kCruiserBTwinDrop1); }

void ScheduleCruiserBSplitDrop1() { ScheduleSetDrops(kCruiserBSplitDrop1); }
void SpawnCruiserBSplitDrop1(int slot, int first) { SpawnSetDrop(kCruiserBSplitDrop1, slot, first); }
void MoveCruiserBSplitDrop1() { MoveSetDrops(kCruiserBSplitDrop1); }
void DrawCruiserBSplitDrop1() { DrawSetDrops(kCruiserBSplitDrop1); }
