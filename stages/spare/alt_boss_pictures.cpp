/*
 * Defines both spare-boss body picture handles, each starting at 0.
 */
#include "stages/spare/alt_boss_pictures.h"

#include "engine/state.h"

GAME_STATE int ImgAltBoss2Body = 0;
GAME_STATE int ImgAltBoss5Body = 0;
