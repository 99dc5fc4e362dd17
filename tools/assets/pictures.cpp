/*
 * Maps each Look to the function that paints it. The pairs sit in a fixed table that PainterFor
 * searches in order, returning the first matching painter. A Look absent from the table falls back
 * to PaintSpare, so a caller gets a painter to call for any Look rather than a null.
 */
#include <iterator>

#include "tools/assets/art.h"

namespace assets {

namespace {

// One Look with its painter; a list of these rather than an array indexed by Look, so the rows
// need not follow the enum's order.
struct LookPainter {
  Look look;
  Painter painter;
};

// clang-format off
const LookPainter kPainters[] = {
    {Look::Spare, PaintSpare},           {Look::Explosion, PaintExplosion},   {Look::Debris, PaintDebris},
    {Look::ShipBurst, PaintShipBurst},   {Look::PlayerShip, PaintPlayerShip}, {Look::Bomb, PaintBomb},
    {Look::PanelStrip, PaintPanelStrip}, {Look::Banner, PaintBanner},         {Look::BigDigits, PaintBigDigits},
    {Look::PlayerShot, PaintPlayerShot}, {Look::Flash, PaintFlash},           {Look::WideShot, PaintWideShot},
    {Look::Orb, PaintOrb},               {Look::Missile, PaintMissile},       {Look::SpinStrip, PaintSpinStrip},
    {Look::ShapeStrip, PaintShapeStrip}, {Look::DropStrip, PaintDropStrip},   {Look::Needle, PaintNeedle},
    {Look::DiagonalShot, PaintDiagonalShot}, {Look::WhipLink, PaintWhipLink}, {Look::PowerUp, PaintPowerUp},
    {Look::Block, PaintBlock},           {Look::SlantBlock, PaintSlantBlock}, {Look::ArmStrike, PaintArmStrike},
    {Look::Flame, PaintFlame},           {Look::LockSight, PaintLockSight},   {Look::LaserBolt, PaintLaserBolt},
    {Look::Enemy, PaintEnemy},           {Look::Squadron, PaintSquadron},     {Look::Boss, PaintBoss},
    {Look::Backdrop, PaintBackdrop},     {Look::Title, PaintTitle},           {Look::EndingStill, PaintEndingStill},
    {Look::ShipSelect, PaintShipSelect}, {Look::LevelSelect, PaintLevelSelect}, {Look::Continue, PaintContinue},
};
// clang-format on

}  // namespace

// A linear search, so a Look listed twice resolves to its first row.
Painter PainterFor(Look look) {
  for (const LookPainter& entry : kPainters)
    if (entry.look == look) return entry.painter;
  return PaintSpare;
}

}  // namespace assets
