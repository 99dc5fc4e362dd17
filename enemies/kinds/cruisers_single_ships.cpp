// The cruisers and the large single ships, one slot each: their hit operations
// and info rows.
#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"

// CruiserSpare: never spawned; its pool shots take the narrower neighbour's range.
void HitCruiserSpare() { HitEnemySlot(CruiserSparePool, 0); }
const KindInfo kCruiserSpareInfo =
    Kind("CruiserSpare", CruiserSparePool, HitCruiserSpare, kParkedBelow, kNoShots,
         {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 80}}, {-60, 50}, {100, 50, 50}, {}, 0});

// CruiserA
void HitCruiserA() { HitEnemySlot(CruiserAPool, 0); }
const ShotPoolRow kCruiserAShots[] = {
    PoolRow(CruiserAAimedFan1Pool, kFrameRandom7),  PoolRow(CruiserAAimedFan2Pool, kFrameRandom7),
    PoolRow(CruiserAAimedFan3Pool, kFrameRandom7),  PoolRow(CruiserATwinDrop1Pool, kFrameRandom7),
    PoolRow(CruiserASplitDrop1Pool, kFrameRandom7), PoolRow(CruiserAAimedFan4Pool, kFrameRandom7),
    PoolRow(CruiserAAimedFan5Pool, kFrameRandom7),  PoolRow(CruiserAAimedFan6Pool, kFrameRandom7),
};
const KindInfo kCruiserAInfo =
    Kind("CruiserA", CruiserAPool, HitCruiserA, kParkedBelow, ShotsOf(kCruiserAShots),
         {{-30, -30, 5}, {{60, 120}, {60, 120}, {40, 180}}, {-60, 50}, {100, 50, 50}, {}, 0});

// CruiserB
void HitCruiserB() { HitEnemySlot(CruiserBPool, 0); }
const ShotPoolRow kCruiserBShots[] = {
    PoolRow(CruiserBTwinDrop1Pool, kFrameRandom7),
    PoolRow(CruiserBSplitDrop1Pool, kFrameRandom7),
    PoolRow(CruiserBAimedFan1Pool, kFrameRandom7),
    PoolRow(CruiserBAimedRing1Pool, kFrameRandom7),
};
const KindInfo kCruiserBInfo = Kind("CruiserB", CruiserBPool, HitCruiserB, kParkedBelow, ShotsOf(kCruiserBShots),
                                    {{-30, -30, 5}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {100, 50, 50}, {}, 0});

// HoverShipLeft
void HitHoverShipLeft() { HitEnemySlot(HoverShipLeftPool, 0); }
const ShotPoolRow kHoverShipLeftShots[] = {
    PoolRow(HoverShipLeftSpinStream1Pool, kFrameRandom7),
    PoolRow(HoverShipLeftSpinStream2Pool, kFrameRandom7),
    PoolRow(HoverShipLeftQuadDrop1Pool),
};
const KindInfo kHoverShipLeftInfo =
    Kind("HoverShipLeft", HoverShipLeftPool, HitHoverShipLeft, kParkedBelow, ShotsOf(kHoverShipLeftShots),
         {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {300, 300, 300}, {}, 0});

// HoverShipRight
void HitHoverShipRight() { HitEnemySlot(HoverShipRightPool, 0); }
const ShotPoolRow kHoverShipRightShots[] = {
    PoolRow(HoverShipRightSpinStream1Pool, kFrameRandom7),
    PoolRow(HoverShipRightSpinStream2Pool, kFrameRandom7),
    PoolRow(HoverShipRightQuadDrop1Pool),
};
const KindInfo kHoverShipRightInfo =
    Kind("HoverShipRight", HoverShipRightPool, HitHoverShipRight, kParkedBelow, ShotsOf(kHoverShipRightShots),
         {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {300, 300, 300}, {}, 0});

// WhipShipLeft
void HitWhipShipLeft() { HitEnemySlot(WhipShipLeftPool, 0); }
const ShotPoolRow kWhipShipLeftShots[] = {
    PoolRow(WhipShipLeftWhip1Pool),
    PoolRow(WhipShipLeftWhip2Pool),
    PoolRow(WhipShipLeftQuadDrop1Pool),
};
const KindInfo kWhipShipLeftInfo =
    Kind("WhipShipLeft", WhipShipLeftPool, HitWhipShipLeft, kParkedBelow, ShotsOf(kWhipShipLeftShots),
         {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {300, 300, 300}, {}, 0});

// WhipShipRight
void HitWhipShipRight() { HitEnemySlot(WhipShipRightPool, 0); }
const ShotPoolRow kWhipShipRightShots[] = {
    PoolRow(WhipShipRightWhip1Pool),
    PoolRow(WhipShipRightWhip2Pool),
    PoolRow(WhipShipRightQuadDrop1Pool),
};
const KindInfo kWhipShipRightInfo =
    Kind("WhipShipRight", WhipShipRightPool, HitWhipShipRight, kParkedBelow, ShotsOf(kWhipShipRightShots),
         {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {300, 300, 300}, {}, 0});

// DiveShipLeft
void HitDiveShipLeft() { HitEnemySlot(DiveShipLeftPool, 0); }
const ShotPoolRow kDiveShipLeftShots[] = {PoolRow(DiveShipLeftSpreadDrop1Pool)};
const KindInfo kDiveShipLeftInfo =
    Kind("DiveShipLeft", DiveShipLeftPool, HitDiveShipLeft, kParkedBelow, ShotsOf(kDiveShipLeftShots),
         {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {300, 300, 300}, {}, 0});

// DiveShipRight
void HitDiveShipRight() { HitEnemySlot(DiveShipRightPool, 0); }
const ShotPoolRow kDiveShipRightShots[] = {PoolRow(DiveShipRightSpreadDrop1Pool)};
const KindInfo kDiveShipRightInfo =
    Kind("DiveShipRight", DiveShipRightPool, HitDiveShipRight, kParkedBelow, ShotsOf(kDiveShipRightShots),
         {{-30, -30, -30}, {{60, 80}, {60, 80}, {40, 140}}, {-60, 50}, {300, 300, 300}, {}, 0});

// HeavyHoverShip
void HitHeavyHoverShip() { HitEnemySlot(HeavyHoverShipPool, 0); }
const ShotPoolRow kHeavyHoverShipShots[] = {PoolRow(HeavyHoverShipSpreadDrop1Pool)};
const KindInfo kHeavyHoverShipInfo =
    Kind("HeavyHoverShip", HeavyHoverShipPool, HitHeavyHoverShip, kParkedBelow, ShotsOf(kHeavyHoverShipShots),
         {{-30, -30, -30}, {{60, 180}, {60, 180}, {40, 240}}, {-60, 200}, {500, 500, 500}, {}, 0})
        .ByContact();
