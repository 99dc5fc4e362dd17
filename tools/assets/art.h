// The painters: each draws one kind of picture onto a canvas of its file's size.
#pragma once

#include "game/picture_looks.h"
#include "tools/assets/canvas.h"

namespace assets {

using Painter = void (*)(Canvas& canvas, int variant);

Painter PainterFor(Look look);

// Effects: explosions, flames, flashes and markers.
void PaintExplosion(Canvas& c, int variant);
void PaintDebris(Canvas& c, int variant);
void PaintShipBurst(Canvas& c, int variant);
void PaintFlame(Canvas& c, int variant);
void PaintArmStrike(Canvas& c, int variant);
void PaintFlash(Canvas& c, int variant);
void PaintBomb(Canvas& c, int variant);
void PaintLockSight(Canvas& c, int variant);
void PaintLaserBolt(Canvas& c, int variant);
void PaintMissile(Canvas& c, int variant);

// Shots and falling blocks.
void PaintPlayerShot(Canvas& c, int variant);
void PaintWideShot(Canvas& c, int variant);
void PaintOrb(Canvas& c, int variant);
void PaintSpinStrip(Canvas& c, int variant);
void PaintShapeStrip(Canvas& c, int variant);
void PaintDropStrip(Canvas& c, int variant);
void PaintNeedle(Canvas& c, int variant);
void PaintDiagonalShot(Canvas& c, int variant);
void PaintWhipLink(Canvas& c, int variant);
void PaintPowerUp(Canvas& c, int variant);
void PaintBlock(Canvas& c, int variant);
void PaintSlantBlock(Canvas& c, int variant);

// Ships.
void PaintPlayerShip(Canvas& c, int variant);
void PaintEnemy(Canvas& c, int variant);
void PaintSquadron(Canvas& c, int variant);
void PaintBoss(Canvas& c, int variant);
// The player's ship, nose up, centred at (cx, cy), `size` pixels per half wingspan.
void DrawPlayerShipAt(Canvas& c, int type, float cx, float cy, float size);

// Backdrops and screens.
void PaintBackdrop(Canvas& c, int variant);
void PaintTitle(Canvas& c, int variant);
void PaintEndingStill(Canvas& c, int variant);
void PaintShipSelect(Canvas& c, int variant);
void PaintLevelSelect(Canvas& c, int variant);
void PaintContinue(Canvas& c, int variant);
void PaintBanner(Canvas& c, int variant);
void PaintPanelStrip(Canvas& c, int variant);
void PaintBigDigits(Canvas& c, int variant);
void PaintSpare(Canvas& c, int variant);

}  // namespace assets
