#include <iterator>

#include "tools/assets/art.h"

namespace assets {

namespace {

struct LookPainter {
  Look look;
  Painter painter;
};

const LookPainter kPainters[] = {
    {Look::Spare, paintSpare},           {Look::Explosion, paintExplosion},   {Look::Debris, paintDebris},
    {Look::ShipBurst, paintShipBurst},   {Look::PlayerShip, paintPlayerShip}, {Look::Bomb, paintBomb},
    {Look::PanelStrip, paintPanelStrip}, {Look::Banner, paintBanner},         {Look::BigDigits, paintBigDigits},
    {Look::PlayerShot, paintPlayerShot}, {Look::Flash, paintFlash},           {Look::WideShot, paintWideShot},
    {Look::Orb, paintOrb},               {Look::Missile, paintMissile},       {Look::SpinStrip, paintSpinStrip},
    {Look::ShapeStrip, paintShapeStrip}, {Look::DropStrip, paintDropStrip},   {Look::Needle, paintNeedle},
    {Look::DiagonalShot, paintDiagonalShot}, {Look::WhipPiece, paintWhipPiece}, {Look::PowerUp, paintPowerUp},
    {Look::Block, paintBlock},           {Look::SlantBlock, paintSlantBlock}, {Look::ArmStrike, paintArmStrike},
    {Look::Flame, paintFlame},           {Look::LockSight, paintLockSight},   {Look::LaserBolt, paintLaserBolt},
    {Look::Enemy, paintEnemy},           {Look::Squadron, paintSquadron},     {Look::Boss, paintBoss},
    {Look::Backdrop, paintBackdrop},     {Look::Title, paintTitle},           {Look::EndingStill, paintEndingStill},
    {Look::ShipSelect, paintShipSelect}, {Look::LevelSelect, paintLevelSelect}, {Look::Continue, paintContinue},
};

}  // namespace

Painter painterFor(Look look) {
  for (const LookPainter& entry : kPainters)
    if (entry.look == look) return entry.painter;
  return paintSpare;
}

}  // namespace assets
