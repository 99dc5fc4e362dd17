// The falling kinds (the jet dropper, the lane divers, the trackers, the slow
// dropper, the jet carrier and the jet bomber): their hit operations and info
// rows.
#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/lane_diver_left_shots.h"
#include "enemies/kinds/lane_diver_right_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "enemies/shots/shot_reset_rows.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"

// JetDropper
void HitJetDropper(int slot) { HitEnemySlot(JetDropperPool, slot); }
const ShotPoolRow kJetDropperShots[] = {
    ResetRow(kJetDropperWhip1),
    ResetRow(kJetDropperWhip2),
    ResetRow(kJetDropperShotColumn1),
};
const KindInfo kJetDropperInfo =
    Kind("JetDropper", JetDropperPool, HitJetDropper, kParkedBelow, ShotsOf(kJetDropperShots),
         {{-45, -45, -45}, {{-40, 50}, {-60, 70}, {-20, 70}}, {-60, 50}, {100, 50, 50}, {}, 0});

// LaneDiverLeft
void HitLaneDiverLeft(int slot) { HitEnemySlot(LaneDiverLeftPool, slot); }
const ShotPoolRow kLaneDiverLeftShots[] = {ResetRow(kLaneDiverLeftAimedShot1)};
const KindInfo kLaneDiverLeftInfo =
    Kind("LaneDiverLeft", LaneDiverLeftPool, HitLaneDiverLeft, kParkedBelow, ShotsOf(kLaneDiverLeftShots),
         {{-50, -50, -50}, {{-40, 40}, {-60, 60}, {-20, 60}}, {-60, 50}, {100, 50, 50}, {}, 0});

// LaneDiverRight
void HitLaneDiverRight(int slot) { HitEnemySlot(LaneDiverRightPool, slot); }
const ShotPoolRow kLaneDiverRightShots[] = {ResetRow(kLaneDiverRightAimedShot1)};
const KindInfo kLaneDiverRightInfo =
    Kind("LaneDiverRight", LaneDiverRightPool, HitLaneDiverRight, kParkedBelow, ShotsOf(kLaneDiverRightShots),
         {{-50, -50, -50}, {{-40, 40}, {-60, 60}, {-20, 60}}, {-60, 50}, {100, 50, 50}, {}, 0});

// TrackerA
void HitTrackerA(int slot) { HitEnemySlot(TrackerAPool, slot); }
const ShotPoolRow kTrackerAShots[] = {ResetRow(kTrackerAAimedShot1)};
const KindInfo kTrackerAInfo =
    Kind("TrackerA", TrackerAPool, HitTrackerA, kParkedBelow, ShotsOf(kTrackerAShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// TrackerB
void HitTrackerB(int slot) { HitEnemySlot(TrackerBPool, slot); }
const ShotPoolRow kTrackerBShots[] = {ResetRow(kTrackerBAimedShot1)};
const KindInfo kTrackerBInfo =
    Kind("TrackerB", TrackerBPool, HitTrackerB, kParkedBelow, ShotsOf(kTrackerBShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// SlowDropper
void HitSlowDropper(int slot) { HitEnemySlot(SlowDropperPool, slot); }
const ShotPoolRow kSlowDropperShots[] = {ResetRow(kSlowDropperAimedShot1)};
const KindInfo kSlowDropperInfo =
    Kind("SlowDropper", SlowDropperPool, HitSlowDropper, kParkedBelow, ShotsOf(kSlowDropperShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// JetCarrier
void HitJetCarrier(int slot) { HitEnemySlot(JetCarrierPool, slot); }
const ShotPoolRow kJetCarrierShots[] = {
    ResetRow(kJetCarrierShotColumn1),
    ResetRow(kJetCarrierDropShot1),
    ResetRow(kJetCarrierDropShot2),
    ResetRow(kJetCarrierDropShot3),
};
const KindInfo kJetCarrierInfo =
    Kind("JetCarrier", JetCarrierPool, HitJetCarrier, kParkedAbove, ShotsOf(kJetCarrierShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// JetBomber
void HitJetBomber(int slot) { HitEnemySlot(JetBomberPool, slot); }
const ShotPoolRow kJetBomberShots[] = {
    ResetRow(kJetBomberDropShot1),   ResetRow(kJetBomberDropShot2),   ResetRow(kJetBomberDropShot3),
    ResetRow(kJetBomberDropShot4),   ResetRow(kJetBomberDropShot5),   ResetRow(kJetBomberShotColumn1),
    ResetRow(kJetBomberShotColumn2), ResetRow(kJetBomberShotColumn3), ResetRow(kJetBomberShotColumn4),
    ResetRow(kJetBomberShotColumn5),
};
const KindInfo kJetBomberInfo =
    Kind("JetBomber", JetBomberPool, HitJetBomber, kParkedAbove, ShotsOf(kJetBomberShots),
         {{-30, -30, -30}, {{-40, 60}, {-60, 80}, {-20, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});
