// How the asset generator (tools/assets) paints each picture file. The game
// carries it in its picture table beside the file's size but never reads it.
#pragma once

namespace assets {

enum class Look {
  Spare,
  Explosion,
  Debris,
  ShipBurst,
  PlayerShip,
  Bomb,
  PanelStrip,
  Banner,
  BigDigits,
  PlayerShot,
  Flash,
  WideShot,
  Orb,
  Missile,
  SpinStrip,
  ShapeStrip,
  DropStrip,
  Needle,
  DiagonalShot,
  WhipLink,
  PowerUp,
  Block,
  SlantBlock,
  ArmStrike,
  Flame,
  LockSight,
  LaserBolt,
  Enemy,
  Squadron,
  Boss,
  Backdrop,
  Title,
  EndingStill,
  ShipSelect,
  LevelSelect,
  Continue,
};

// Shot palettes (the low three bits of most shot variants).
enum ShotPalette { kRed, kMagenta, kViolet, kCyan, kGreen, kYellow, kBlue, kPink };
// Orb styles, added as style * 8.
enum OrbStyle { kSolid = 0, kRinged = 8, kStar = 16 };
// Player shot directions, added to palette * 3.
enum ShotDirection { kUp, kUpLeft, kUpRight };

constexpr int kAny = 32;  // files the game loads but never draws from

}  // namespace assets
