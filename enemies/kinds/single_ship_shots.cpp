/*
 * Gives each large single ship's shot groups thin wrappers that pass the group constant from
 * single_ship_shots.h to its kind's generic routine. Set drops and whips get fire, move and draw;
 * spin streams get draw, spawn, schedule and move instead, with spawn passing its slot and step
 * through unchanged. The two spin streams of one hover ship count in separate fields,
 * streamCounter1 and streamCounter2, of the first record of that ship's pool.
 */
#include "enemies/kinds/single_ship_shots.h"

// The hover and whip quad drops are SetDrops<4> over kQuadX and kQuadY, so slot 0 sits at (120,
// 90) and slot 3 at (60, 90).
void FireHoverShipLeftQuadDrop1() { FireSetDrops(kHoverShipLeftQuadDrop1); }
void MoveHoverShipLeftQuadDrop1() { MoveSetDrops(kHoverShipLeftQuadDrop1); }
void DrawHoverShipLeftQuadDrop1() { DrawSetDrops(kHoverShipLeftQuadDrop1); }

void FireHoverShipRightQuadDrop1() { FireSetDrops(kHoverShipRightQuadDrop1); }
void MoveHoverShipRightQuadDrop1() { MoveSetDrops(kHoverShipRightQuadDrop1); }
void DrawHoverShipRightQuadDrop1() { DrawSetDrops(kHoverShipRightQuadDrop1); }

void FireWhipShipLeftQuadDrop1() { FireSetDrops(kWhipShipLeftQuadDrop1); }
void MoveWhipShipLeftQuadDrop1() { MoveSetDrops(kWhipShipLeftQuadDrop1); }
void DrawWhipShipLeftQuadDrop1() { DrawSetDrops(kWhipShipLeftQuadDrop1); }

void FireWhipShipRightQuadDrop1() { FireSetDrops(kWhipShipRightQuadDrop1); }
void MoveWhipShipRightQuadDrop1() { MoveSetDrops(kWhipShipRightQuadDrop1); }
void DrawWhipShipRightQuadDrop1() { DrawSetDrops(kWhipShipRightQuadDrop1); }

// The dive ships' drops are SetDrops<6>: slot 0 starts at (120, 60) with an opening of 28, slot 5
// at (60, 60) with -28, and the two middle slots have 0.
void FireDiveShipLeftSpreadDrop1() { FireSetDrops(kDiveShipLeftSpreadDrop1); }
void MoveDiveShipLeftSpreadDrop1() { MoveSetDrops(kDiveShipLeftSpreadDrop1); }
void DrawDiveShipLeftSpreadDrop1() { DrawSetDrops(kDiveShipLeftSpreadDrop1); }

void FireDiveShipRightSpreadDrop1() { FireSetDrops(kDiveShipRightSpreadDrop1); }
void MoveDiveShipRightSpreadDrop1() { MoveSetDrops(kDiveShipRightSpreadDrop1); }
void DrawDiveShipRightSpreadDrop1() { DrawSetDrops(kDiveShipRightSpreadDrop1); }

// The heavy hover ship uses kHeavySpreadX, so its columns stand at 240 and 40, and kSpreadClosing,
// so slot 0 gets -28 instead of 28.
void FireHeavyHoverShipSpreadDrop1() { FireSetDrops(kHeavyHoverShipSpreadDrop1); }
void MoveHeavyHoverShipSpreadDrop1() { MoveSetDrops(kHeavyHoverShipSpreadDrop1); }
void DrawHeavyHoverShipSpreadDrop1() { DrawSetDrops(kHeavyHoverShipSpreadDrop1); }

// Whip1 of each ship is drawn upright and Whip2 turned; both leave from offset (85, 10) and their
// freed shots are parked.
void FireWhipShipLeftWhip1() { FireWhips(kWhipShipLeftWhip1); }
void MoveWhipShipLeftWhip1() { MoveWhips(kWhipShipLeftWhip1); }
void DrawWhipShipLeftWhip1() { DrawWhips(kWhipShipLeftWhip1); }

void FireWhipShipLeftWhip2() { FireWhips(kWhipShipLeftWhip2); }
void MoveWhipShipLeftWhip2() { MoveWhips(kWhipShipLeftWhip2); }
void DrawWhipShipLeftWhip2() { DrawWhips(kWhipShipLeftWhip2); }

void FireWhipShipRightWhip1() { FireWhips(kWhipShipRightWhip1); }
void MoveWhipShipRightWhip1() { MoveWhips(kWhipShipRightWhip1); }
void DrawWhipShipRightWhip1() { DrawWhips(kWhipShipRightWhip1); }

void FireWhipShipRightWhip2() { FireWhips(kWhipShipRightWhip2); }
void MoveWhipShipRightWhip2() { MoveWhips(kWhipShipRightWhip2); }
void DrawWhipShipRightWhip2() { DrawWhips(kWhipShipRightWhip2); }

void DrawHoverShipLeftSpinStream1() { DrawSpinStream(kHoverShipLeftSpinStream1); }
void SpawnHoverShipLeftSpinStream1(int slot, int step) { SpawnSpinShot(kHoverShipLeftSpinStream1, slot, step); }
void ScheduleHoverShipLeftSpinStream1() { ScheduleSpinStream(kHoverShipLeftSpinStream1); }
void MoveHoverShipLeftSpinStream1() { MoveSpinStream(kHoverShipLeftSpinStream1); }

// Stream 1's gun stands at 85 - 50 = 35 with direction -1, stream 2's at 85 + 50 = 135 with +1;
// both use kHoverSpinKeys and kHoverSpinRules.
void DrawHoverShipLeftSpinStream2() { DrawSpinStream(kHoverShipLeftSpinStream2); }
void SpawnHoverShipLeftSpinStream2(int slot, int step) { SpawnSpinShot(kHoverShipLeftSpinStream2, slot, step); }
void ScheduleHoverShipLeftSpinStream2() { ScheduleSpinStream(kHoverShipLeftSpinStream2); }
void MoveHoverShipLeftSpinStream2() { MoveSpinStream(kHoverShipLeftSpinStream2); }

void DrawHoverShipRightSpinStream1() { DrawSpinStream(kHoverShipRightSpinStream1); }
void SpawnHoverShipRightSpinStream1(int slot, int step) { SpawnSpinShot(kHoverShipRightSpinStream1, slot, step); }
void ScheduleHoverShipRightSpinStream1() { ScheduleSpinStream(kHoverShipRightSpinStream1); }
void MoveHoverShipRightSpinStream1() { MoveSpinStream(kHoverShipRightSpinStream1); }

void DrawHoverShipRightSpinStream2() { DrawSpinStream(kHoverShipRightSpinStream2); }
void SpawnHoverShipRightSpinStream2(int slot, int step) { SpawnSpinShot(kHoverShipRightSpinStream2, slot, step); }
void ScheduleHoverShipRightSpinStream2() { ScheduleSpinStream(kHoverShipRightSpinStream2); }
void MoveHoverShipRightSpinStream2() { MoveSpinStream(kHoverShipRightSpinStream2); }
