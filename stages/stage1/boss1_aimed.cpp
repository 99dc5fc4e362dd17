/*
 * Gives each stage-1 boss pattern its named operations, each a one-line forward to a shared
 * aimed-stream, aimed-fan or gun-volley routine with that pattern's constant group from the
 * header. Columns get fire, move and draw; fans get draw, spawn, schedule and move; the gun volley
 * gets draw, schedule and move. The functions keep no state of their own, so what differs between
 * patterns lies in their groups.
 */
#include "stages/stage1/boss1_aimed.h"

// Columns 1 and 2 are the unturned pair at gun x 90 and 330, with aim offset 20.
void FireBoss1AimedStream1() { FireAimedStream(kBoss1AimedStream1); }
void MoveBoss1AimedStream1() { MoveAimedStream(kBoss1AimedStream1); }
void DrawBoss1AimedStream1() { DrawAimedStream(kBoss1AimedStream1); }

void FireBoss1AimedStream2() { FireAimedStream(kBoss1AimedStream2); }
void MoveBoss1AimedStream2() { MoveAimedStream(kBoss1AimedStream2); }
void DrawBoss1AimedStream2() { DrawAimedStream(kBoss1AimedStream2); }

// Columns 3 to 5 leave gun x 85 and columns 6 to 8 leave x 325. In each trio the first turns +18
// degrees, the second flies straight and the third turns -18.
void FireBoss1AimedStream3() { FireAimedStream(kBoss1AimedStream3); }
void MoveBoss1AimedStream3() { MoveAimedStream(kBoss1AimedStream3); }
void DrawBoss1AimedStream3() { DrawAimedStream(kBoss1AimedStream3); }

void FireBoss1AimedStream4() { FireAimedStream(kBoss1AimedStream4); }
void MoveBoss1AimedStream4() { MoveAimedStream(kBoss1AimedStream4); }
void DrawBoss1AimedStream4() { DrawAimedStream(kBoss1AimedStream4); }

void FireBoss1AimedStream5() { FireAimedStream(kBoss1AimedStream5); }
void MoveBoss1AimedStream5() { MoveAimedStream(kBoss1AimedStream5); }
void DrawBoss1AimedStream5() { DrawAimedStream(kBoss1AimedStream5); }

void FireBoss1AimedStream6() { FireAimedStream(kBoss1AimedStream6); }
void MoveBoss1AimedStream6() { MoveAimedStream(kBoss1AimedStream6); }
void DrawBoss1AimedStream6() { DrawAimedStream(kBoss1AimedStream6); }

void FireBoss1AimedStream7() { FireAimedStream(kBoss1AimedStream7); }
void MoveBoss1AimedStream7() { MoveAimedStream(kBoss1AimedStream7); }
void DrawBoss1AimedStream7() { DrawAimedStream(kBoss1AimedStream7); }

void FireBoss1AimedStream8() { FireAimedStream(kBoss1AimedStream8); }
void MoveBoss1AimedStream8() { MoveAimedStream(kBoss1AimedStream8); }
void DrawBoss1AimedStream8() { DrawAimedStream(kBoss1AimedStream8); }

void FireBoss1AimedStream9() { FireAimedStream(kBoss1AimedStream9); }
void MoveBoss1AimedStream9() { MoveAimedStream(kBoss1AimedStream9); }
void DrawBoss1AimedStream9() { DrawAimedStream(kBoss1AimedStream9); }

void FireBoss1AimedStream10() { FireAimedStream(kBoss1AimedStream10); }
void MoveBoss1AimedStream10() { MoveAimedStream(kBoss1AimedStream10); }
void DrawBoss1AimedStream10() { DrawAimedStream(kBoss1AimedStream10); }

void DrawBoss1AimedFan1() { DrawAimedFan(kBoss1AimedFan1); }
// Passes shot and first through unchanged to SpawnAimedFanShot, along with fan 1's group.
void SpawnBoss1AimedFan1(int shot, int first) { SpawnAimedFanShot(kBoss1AimedFan1, shot, first); }
void ScheduleBoss1AimedFan1() { ScheduleAimedFan(kBoss1AimedFan1); }
void MoveBoss1AimedFan1() { MoveAimedFan(kBoss1AimedFan1); }

void DrawBoss1AimedFan2() { DrawAimedFan(kBoss1AimedFan2); }
void SpawnBoss1AimedFan2(int shot, int first) { SpawnAimedFanShot(kBoss1AimedFan2, shot, first); }
void ScheduleBoss1AimedFan2() { ScheduleAimedFan(kBoss1AimedFan2); }
void MoveBoss1AimedFan2() { MoveAimedFan(kBoss1AimedFan2); }

// Fans 3 and 4 are seven shots wide, and fans 1 and 2 are five.
void DrawBoss1AimedFan3() { DrawAimedFan(kBoss1AimedFan3); }
void SpawnBoss1AimedFan3(int shot, int first) { SpawnAimedFanShot(kBoss1AimedFan3, shot, first); }
void ScheduleBoss1AimedFan3() { ScheduleAimedFan(kBoss1AimedFan3); }
void MoveBoss1AimedFan3() { MoveAimedFan(kBoss1AimedFan3); }

void DrawBoss1AimedFan4() { DrawAimedFan(kBoss1AimedFan4); }
void SpawnBoss1AimedFan4(int shot, int first) { SpawnAimedFanShot(kBoss1AimedFan4, shot, first); }
void ScheduleBoss1AimedFan4() { ScheduleAimedFan(kBoss1AimedFan4); }
void MoveBoss1AimedFan4() { MoveAimedFan(kBoss1AimedFan4); }

// The volley's group holds four gun points and the five keys listed in the header.
void DrawBoss1GunVolley() { DrawGunVolley(kBoss1GunVolley); }
void ScheduleBoss1GunVolley() { ScheduleGunVolley(kBoss1GunVolley); }
void MoveBoss1GunVolley() { MoveGunVolley(kBoss1GunVolley); }
