// Shot pools of the squadrons, cruisers and large single ships; a pool that
// holds one shot, or one whip, per ship is sized by its kind's slot count.
#pragma once

#include "enemies/enemy_pools.h"
#include "enemies/shot_records.h"

// Each bound here must match its definition exactly; otherwise the definition becomes a
// conflicting declaration.
extern AimedShotRecord SquadronTopLeftAimedStream1Pool[4];
extern AimedShotRecord SquadronTopLeftAimedStream2Pool[5];
extern AimedShotRecord SquadronTopRightAimedStream1Pool[4];
extern AimedShotRecord SquadronTopRightAimedStream2Pool[5];
extern AimedShotRecord SquadronBottomLeftAimedStream1Pool[4];
extern AimedShotRecord SquadronBottomLeftAimedStream2Pool[5];
extern AimedShotRecord SquadronBottomRightAimedStream1Pool[4];
extern AimedShotRecord SquadronBottomRightAimedStream2Pool[5];
// `kSquadronSlots` comes from `enemies/enemy_pools.h`, so that include has to stay ahead of these
// declarations.
extern AimedShotRecord DipSquadronLeftAimedShot1Pool[kSquadronSlots];
extern AimedShotRecord DipSquadronRightAimedShot1Pool[kSquadronSlots];
extern AimedShotRecord ClimbSquadronLeftAimedShot1Pool[kSquadronSlots];
extern AimedShotRecord ClimbSquadronRightAimedShot1Pool[kSquadronSlots];
extern AimedShotRecord LockSquadronTopLeftAimedStream1Pool[4];
extern AimedShotRecord LockSquadronTopLeftAimedStream2Pool[5];
extern AimedShotRecord LockSquadronTopRightAimedStream1Pool[4];
extern AimedShotRecord LockSquadronTopRightAimedStream2Pool[5];
extern AimedShotRecord CruiserAAimedFan1Pool[25];
extern AimedShotRecord CruiserAAimedFan2Pool[15];
extern AimedShotRecord CruiserAAimedFan3Pool[15];
extern DropShotRecord CruiserATwinDrop1Pool[20];
extern DropShotRecord CruiserASplitDrop1Pool[20];
extern AimedShotRecord CruiserAAimedFan4Pool[25];
extern AimedShotRecord CruiserAAimedFan5Pool[25];
extern AimedShotRecord CruiserAAimedFan6Pool[25];
extern DropShotRecord CruiserBTwinDrop1Pool[20];
extern DropShotRecord CruiserBSplitDrop1Pool[20];
extern AimedShotRecord CruiserBAimedFan1Pool[25];
extern AimedShotRecord CruiserBAimedRing1Pool[120];
// Spin stream pools must keep 36 slots for the SpinStream builder to accept them.
extern AimedShotRecord HoverShipLeftSpinStream1Pool[36];
extern AimedShotRecord HoverShipLeftSpinStream2Pool[36];
extern DropShotRecord HoverShipLeftQuadDrop1Pool[4];
extern AimedShotRecord HoverShipRightSpinStream1Pool[36];
extern AimedShotRecord HoverShipRightSpinStream2Pool[36];
extern DropShotRecord HoverShipRightQuadDrop1Pool[4];
// Keeping both bounds in the declared type lets Whips deduce the ship count and segment count from
// the array itself. A single row, such as index 0, has the shape that Whip takes for one owner.
extern CurlShotRecord WhipShipLeftWhip1Pool[kSingleShipSlots][kWhipSegments];
extern CurlShotRecord WhipShipLeftWhip2Pool[kSingleShipSlots][kWhipSegments];
extern DropShotRecord WhipShipLeftQuadDrop1Pool[4];
extern CurlShotRecord WhipShipRightWhip1Pool[kSingleShipSlots][kWhipSegments];
extern CurlShotRecord WhipShipRightWhip2Pool[kSingleShipSlots][kWhipSegments];
extern DropShotRecord WhipShipRightQuadDrop1Pool[4];
extern DropShotRecord DiveShipLeftSpreadDrop1Pool[6];
extern DropShotRecord DiveShipRightSpreadDrop1Pool[6];
extern DropShotRecord HeavyHoverShipSpreadDrop1Pool[6];
