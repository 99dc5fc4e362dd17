/*
 * Defines the storage for the pools declared in the header: arrays of aimed, drop and curl shot
 * records. Each is value-initialized with `= {}`, so every slot starts with `active` 0, the free
 * state that SpawnSpinShot and FireWhips test before arming a slot. Because this file includes its
 * own header, a bound that differs from its extern declaration fails to compile. Most bounds are
 * plain counts; the per-ship pools take their bounds from the slot constants of
 * `enemies/enemy_pools.h`.
 */
#include "enemies/squadron_shot_pools.h"

#include "engine/state.h"

GAME_STATE AimedShotRecord SquadronTopLeftAimedStream1Pool[4] = {};
GAME_STATE AimedShotRecord SquadronTopLeftAimedStream2Pool[5] = {};
GAME_STATE AimedShotRecord SquadronTopRightAimedStream1Pool[4] = {};
GAME_STATE AimedShotRecord SquadronTopRightAimedStream2Pool[5] = {};
GAME_STATE AimedShotRecord SquadronBottomLeftAimedStream1Pool[4] = {};
GAME_STATE AimedShotRecord SquadronBottomLeftAimedStream2Pool[5] = {};
GAME_STATE AimedShotRecord SquadronBottomRightAimedStream1Pool[4] = {};
GAME_STATE AimedShotRecord SquadronBottomRightAimedStream2Pool[5] = {};
// One aimed shot per ship of the kind: the bound follows `kSquadronSlots`, so resizing the
// squadron resizes these pools too.
GAME_STATE AimedShotRecord DipSquadronLeftAimedShot1Pool[kSquadronSlots] = {};
GAME_STATE AimedShotRecord DipSquadronRightAimedShot1Pool[kSquadronSlots] = {};
GAME_STATE AimedShotRecord ClimbSquadronLeftAimedShot1Pool[kSquadronSlots] = {};
GAME_STATE AimedShotRecord ClimbSquadronRightAimedShot1Pool[kSquadronSlots] = {};
GAME_STATE AimedShotRecord LockSquadronTopLeftAimedStream1Pool[4] = {};
GAME_STATE AimedShotRecord LockSquadronTopLeftAimedStream2Pool[5] = {};
GAME_STATE AimedShotRecord LockSquadronTopRightAimedStream1Pool[4] = {};
GAME_STATE AimedShotRecord LockSquadronTopRightAimedStream2Pool[5] = {};
GAME_STATE AimedShotRecord CruiserAAimedFan1Pool[25] = {};
GAME_STATE AimedShotRecord CruiserAAimedFan2Pool[15] = {};
GAME_STATE AimedShotRecord CruiserAAimedFan3Pool[15] = {};
GAME_STATE DropShotRecord CruiserATwinDrop1Pool[20] = {};
GAME_STATE DropShotRecord CruiserASplitDrop1Pool[20] = {};
GAME_STATE AimedShotRecord CruiserAAimedFan4Pool[25] = {};
GAME_STATE AimedShotRecord CruiserAAimedFan5Pool[25] = {};
GAME_STATE AimedShotRecord CruiserAAimedFan6Pool[25] = {};
GAME_STATE DropShotRecord CruiserBTwinDrop1Pool[20] = {};
GAME_STATE DropShotRecord CruiserBSplitDrop1Pool[20] = {};
GAME_STATE AimedShotRecord CruiserBAimedFan1Pool[25] = {};
GAME_STATE AimedShotRecord CruiserBAimedRing1Pool[120] = {};
// 36 is `kSpinSteps`, the exact size SpinStream asserts for one turn. LongSpinStream also accepts
// it as a single turn, but TripleSpinStream would need 108.
GAME_STATE AimedShotRecord HoverShipLeftSpinStream1Pool[36] = {};
GAME_STATE AimedShotRecord HoverShipLeftSpinStream2Pool[36] = {};
GAME_STATE DropShotRecord HoverShipLeftQuadDrop1Pool[4] = {};
GAME_STATE AimedShotRecord HoverShipRightSpinStream1Pool[36] = {};
GAME_STATE AimedShotRecord HoverShipRightSpinStream2Pool[36] = {};
GAME_STATE DropShotRecord HoverShipRightQuadDrop1Pool[4] = {};
// The first bound pairs one whip with each ship slot, and Whips deduces that count from it. The
// second bound must be `kWhipSegments`, which Whips asserts.
GAME_STATE CurlShotRecord WhipShipLeftWhip1Pool[kSingleShipSlots][kWhipSegments] = {};
GAME_STATE CurlShotRecord WhipShipLeftWhip2Pool[kSingleShipSlots][kWhipSegments] = {};
GAME_STATE DropShotRecord WhipShipLeftQuadDrop1Pool[4] = {};
GAME_STATE CurlShotRecord WhipShipRightWhip1Pool[kSingleShipSlots][kWhipSegments] = {};
GAME_STATE CurlShotRecord WhipShipRightWhip2Pool[kSingleShipSlots][kWhipSegments] = {};
GAME_STATE DropShotRecord WhipShipRightQuadDrop1Pool[4] = {};
GAME_STATE DropShotRecord DiveShipLeftSpreadDrop1Pool[6] = {};
GAME_STATE DropShotRecord DiveShipRightSpreadDrop1Pool[6] = {};
GAME_STATE DropShotRecord HeavyHoverShipSpreadDrop1Pool[6] = {};
