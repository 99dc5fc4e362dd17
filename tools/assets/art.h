// The painters: each draws one kind of picture onto a canvas of its file's size.
#pragma once

#include "tools/assets/canvas.h"
#include "tools/assets/catalogue.h"

namespace assets {

using Painter = void (*)(Canvas& canvas, int variant);

Painter painterFor(Look look);

// Effects: explosions, flames, flashes and markers.
void paintExplosion(Canvas& c, int variant);
void paintDebris(Canvas& c, int variant);
void paintShipBurst(Canvas& c, int variant);
void paintFlame(Canvas& c, int variant);
void paintArmStrike(Canvas& c, int variant);
void paintFlash(Canvas& c, int variant);
void paintBomb(Canvas& c, int variant);
void paintLockSight(Canvas& c, int variant);
void paintLaserBolt(Canvas& c, int variant);
void paintMissile(Canvas& c, int variant);

// Shots and falling blocks.
void paintPlayerShot(Canvas& c, int variant);
void paintWideShot(Canvas& c, int variant);
void paintOrb(Canvas& c, int variant);
void paintSpinStrip(Canvas& c, int variant);
void paintShapeStrip(Canvas& c, int variant);
void paintDropStrip(Canvas& c, int variant);
void paintNeedle(Canvas& c, int variant);
void paintDiagonalShot(Canvas& c, int variant);
void paintWhipPiece(Canvas& c, int variant);
void paintPowerUp(Canvas& c, int variant);
void paintBlock(Canvas& c, int variant);
void paintSlantBlock(Canvas& c, int variant);

// Ships.
void paintPlayerShip(Canvas& c, int variant);
void paintEnemy(Canvas& c, int variant);
void paintSquadron(Canvas& c, int variant);
void paintBoss(Canvas& c, int variant);
// The player's ship, nose up, centred at (cx, cy), `size` pixels per half wingspan.
void drawPlayerShipAt(Canvas& c, int type, float cx, float cy, float size);

// Backdrops and screens.
void paintBackdrop(Canvas& c, int variant);
void paintTitle(Canvas& c, int variant);
void paintEndingStill(Canvas& c, int variant);
void paintShipSelect(Canvas& c, int variant);
void paintLevelSelect(Canvas& c, int variant);
void paintContinue(Canvas& c, int variant);
void paintBanner(Canvas& c, int variant);
void paintPanelStrip(Canvas& c, int variant);
void paintBigDigits(Canvas& c, int variant);
void paintSpare(Canvas& c, int variant);

}  // namespace assets
