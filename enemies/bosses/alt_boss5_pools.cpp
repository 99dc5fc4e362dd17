/*
 * Defines the AltBoss5 defeat explosions and shot pools that alt_boss5_pools.h declares, with
 * every record value-initialized to zero.
 */
#include "enemies/bosses/alt_boss5_pools.h"

#include "engine/state.h"

// These hold six small and eight big explosion records, sized by kBossSmallExplosions and
// kBossBigExplosions so that they follow any change to those constants.
GAME_STATE BossExplosionRecord AltBoss5SmallExplosions[kBossSmallExplosions] = {};
GAME_STATE BossExplosionRecord AltBoss5BigExplosions[kBossBigExplosions] = {};

GAME_STATE DropShotRecord AltBoss5ArcVolley1Pool[50] = {};
GAME_STATE DropShotRecord AltBoss5ArcVolley2Pool[50] = {};
GAME_STATE DropShotRecord AltBoss5ArcVolley3Pool[50] = {};
GAME_STATE DropShotRecord AltBoss5ArcVolley4Pool[50] = {};
GAME_STATE DropShotRecord AltBoss5ArcVolley5Pool[50] = {};
// The pool sizes are literals repeated in alt_boss5_pools.h, so changing one means changing both.
GAME_STATE DropShotRecord AltBoss5SmallSpread1Pool[2] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread2Pool[2] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread3Pool[2] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread4Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread5Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread6Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread7Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread8Pool[3] = {};
GAME_STATE DropShotRecord AltBoss5SmallSpread9Pool[4] = {};
