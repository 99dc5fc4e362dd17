// The falling kinds (the jet dropper, the lane divers, the trackers, the slow
// dropper, the jet carrier and the jet bomber): their hit operations and info
// rows.
#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"

// JetDropper
void HitJetDropper(int slot) { HitEnemySlot(JetDropperPool, slot); }
const ShotPoolRow kJetDropperShots[] = {
    PoolRow(JetDropperWhip1Pool),
    PoolRow(JetDropperWhip2Pool),
    PoolRow(JetDropperShotColumn1Pool),
};
const KindInfo kJetDropperInfo =
    Kind("JetDropper", JetDropperPool, HitJetDropper, kParkedBelow, ShotsOf(kJetDropperShots),
         {{-45, -45, -45}, {{-40, 50}, {-60, 70}, {-20, 70}}, {-60, 50}, {100, 50, 50}, {}, 0});

// LaneDiverLeft
void HitLaneDiverLeft(int slot) { HitEnemySlot(LaneDiverLeftPool, slot); }
const ShotPoolRow kLaneDiverLeftShots[] = {PoolRow(LaneDiverLeftAimedShot1Pool)};
const KindInfo kLaneDiverLeftInfo =
    Kind("LaneDiverLeft", LaneDiverLeftPool, HitLaneDiverLeft, kParkedBelow, ShotsOf(kLaneDiverLeftShots),
         {{-50, -50, -50}, {{-40, 40}, {-60, 60}, {-20, 60}}, {-60, 50}, {100, 50, 50}, {}, 0});

// LaneDiverRight
void HitLaneDiverRight(int slot) { HitEnemySlot(LaneDiverRightPool, slot); }
const ShotPoolRow kLaneDiverRightShots[] = {PoolRow(LaneDiverRightAimedShot1Pool)};
const KindInfo kLaneDiverRightInfo =
    Kind("LaneDiverRight", LaneDiverRightPool, HitLaneDiverRight, kParkedBelow, ShotsOf(kLaneDiverRightShots),
         {{-50, -50, -50}, {{-40, 40}, {-60, 60}, {-20, 60}}, {-60, 50}, {100, 50, 50}, {}, 0});

// TrackerA
void HitTrackerA(int slot) { HitEnemySlot(TrackerAPool, slot); }
const ShotPoolRow kTrackerAShots[] = {PoolRow(TrackerAAimedShot1Pool)};
const KindInfo kTrackerAInfo =
    Kind("TrackerA", TrackerAPool, HitTrackerA, kParkedBelow, ShotsOf(kTrackerAShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// TrackerB
void HitTrackerB(int slot) { HitEnemySlot(TrackerBPool, slot); }
const ShotPoolRow kTrackerBShots[] = {PoolRow(TrackerBAimedShot1Pool, kFrameZero)};
const KindInfo kTrackerBInfo =
    Kind("TrackerB", TrackerBPool, HitTrackerB, kParkedBelow, ShotsOf(kTrackerBShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// SlowDropper
void HitSlowDropper(int slot) { HitEnemySlot(SlowDropperPool, slot); }
const ShotPoolRow kSlowDropperShots[] = {PoolRow(SlowDropperAimedShot1Pool, kFrameZero)};
const KindInfo kSlowDropperInfo =
    Kind("SlowDropper", SlowDropperPool, HitSlowDropper, kParkedBelow, ShotsOf(kSlowDropperShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// JetCarrier
void HitJetCarrier(int slot) { HitEnemySlot(JetCarrierPool, slot); }
const ShotPoolRow kJetCarrierShots[] = {
    PoolRow(JetCarrierShotColumn1Pool),
    PoolRow(JetCarrierDropShot1Pool, kFrameZero),
    PoolRow(JetCarrierDropShot2Pool, kFrameZero),
    PoolRow(JetCarrierDropShot3Pool, kFrameZero),
};
const KindInfo kJetCarrierInfo =
    Kind("JetCarrier", JetCarrierPool, HitJetCarrier, kParkedAbove, ShotsOf(kJetCarrierShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// JetBomber
void HitJetBomber(int slot) { HitEnemySlot(JetBomberPool, slot); }
const ShotPoolRow kJetBomberShots[] = {
    PoolRow(JetBomberDropShot1Pool),   PoolRow(JetBomberDropShot2Pool),   PoolRow(JetBomberDropShot3Pool),
    PoolRow(JetBomberDropShot4Pool),   PoolRow(JetBomberDropShot5Pool),   PoolRow(JetBomberShotColumn1Pool),
    PoolRow(JetBomberShotColumn2Pool), PoolRow(JetBomberShotColumn3Pool), PoolRow(JetBomberShotColumn4Pool),
    PoolRow(JetBomberShotColumn5Pool),
};
const KindInfo kJetBomberInfo =
    Kind("JetBomber", JetBomberPool, HitJetBomber, kParkedAbove, ShotsOf(kJetBomberShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});
