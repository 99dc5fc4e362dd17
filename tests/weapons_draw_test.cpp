/*
 * Checks what the weapon draw routines paint into the back buffer. The fixture writes three
 * pictures under the file names the routines load, each filled with a single colour, then loads
 * the assets and places the player at (200, 400). Each test fills slots of the shared projectile
 * pools, calls one draw routine and reads pixels with Back. It compares them with the RGB565 form
 * of the picture colour, or with 0 where nothing may be drawn. Several tests switch ShipType to
 * show which ship type makes a routine draw.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/bosses/boss3_state.h"
#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "engine/blits.h"
#include "game/flow_state.h"
#include "player/bomb.h"
#include "player/bomb_pools.h"
#include "player/boss_lasers.h"
#include "player/ship_state.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/kind_weapons/squadrons.h"
#include "stages/spare/alt_boss5_body.h"
#include "stages/stage3/boss3_body.h"
#include "tests/game_assets_fixture.h"

namespace {

// Each colour sits in one channel at the top bits that RGB565 keeps (red 0xF8 in 5 bits, green
// 0xFC in 6 bits), so each picture is told apart by a single pixel.
constexpr std::uint32_t kBombColour = 0xF80000, kMissileColour = 0x00FC00, kBoltColour = 0x0000F8;

class WeaponsDrawTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    std::map<std::string, PictureFile> pictures;
    // The sizes set the pixel extents checked below: an 80 by 80 bomb, a 20 by 20 missile and a 20
    // by 60 bolt.
    pictures["IMAGE/FBOM1.BMP"] = {80, 80, [](int, int) { return kBombColour; }};
    pictures["IMAGE/ZEB10.BMP"] = {20, 20, [](int, int) { return kMissileColour; }};
    pictures["IMAGE/FLZ01_l.BMP"] = {20, 60, [](int, int) { return kBoltColour; }};
    WriteAssets({}, pictures);
    LoadGameAssets();
    PlayerX = 200;
    PlayerY = 400;
  }
  // An active missile record at (x, y) with every other field zero.
  static MissileRecord Flying(float x, float y) {
    MissileRecord m = {};
    m.x = x;
    m.y = y;
    m.active = 1;
    return m;
  }
};

TEST_F(WeaponsDrawTest, BombProjectilesShowTheirPictureWhereverTheyLie) {
  BombShotPool[3] = {100, 120, 40, 1, 0, 0, 0};
  BombShotPool[4] = {300, 300, 0, 0, 0, 0, 0};  // drawn even when free
  DrawBombs();
  EXPECT_EQ(Back(100, 120), Rgb565Of(kBombColour));
  // The 80-pixel picture drawn with its corner at (100, 120) covers x 100 to 179 and y 120 to 199,
  // so (180, 200) stays blank.
  EXPECT_EQ(Back(179, 199), Rgb565Of(kBombColour));
  EXPECT_EQ(Back(180, 200), 0);
  EXPECT_EQ(Back(300, 300), Rgb565Of(kBombColour));
}

TEST_F(WeaponsDrawTest, MissilesShowOnlyToShipType1) {
  // The position 50.9, 60.9 lands on pixel (50, 60), so the position is cut down, not rounded, and
  // the 20-pixel picture reaches (69, 79).
  CrosserRightMissiles[1][4] = Flying(50.9f, 60.9f);
  // Ship type 2 runs first, and the screen is cleared on each pass, so a blank pixel for type 2
  // cannot be hidden by paint left from type 1.
  for (int ship : {2, 1}) {
    engDraw::ClearScreen();
    ShipType = ship;
    DrawMissilesAtCrosserRight();
    EXPECT_EQ(Back(50, 60), ship == 1 ? Rgb565Of(kMissileColour) : 0);
    EXPECT_EQ(Back(69, 79), ship == 1 ? Rgb565Of(kMissileColour) : 0);
  }
}

TEST_F(WeaponsDrawTest, EnemyLasersAreBoltsForShipType1AndLightningForShipType2) {
  LockSquadronTopLeftLasers[2] = Flying(50, 60);
  LockSquadronTopLeftLockMarkers[2] = {300, 100, 1, 0};
  ShipType = 1;
  DrawHomingLaserAtLockSquadronTopLeft();
  EXPECT_EQ(Back(50, 60), Rgb565Of(kBoltColour));
  // The 20 by 60 bolt at (50, 60) reaches (69, 119).
  EXPECT_EQ(Back(69, 119), Rgb565Of(kBoltColour));
  engDraw::ClearScreen();
  ShipType = 2;
  DrawHomingLaserAtLockSquadronTopLeft();
  EXPECT_EQ(Back(50, 60), 0);
  // Without launch offsets the lightning runs straight from the nose (x 227
  // to 231, y 440) to the sight's middle (329, 129); its midpoint is lit.
  bool lit = false;
  // Nine pixels around x 279 on row 285 are scanned so that a line drawn a few pixels to one side
  // still passes.
  for (int dx = -4; dx <= 4; ++dx) lit = lit || Back(279 + dx, 285) != 0;
  EXPECT_TRUE(lit);
}

TEST_F(WeaponsDrawTest, BossSetsShowTheBoltToTheirShipTypes) {
  Boss3RightLasers[0] = Flying(50, 60);
  AltBoss5LeftLasers[0] = Flying(150, 60);
  AltBoss5LeftLockPoints[0] = {300, 100, 1, 0};
  for (int ship : {1, 2}) {
    engDraw::ClearScreen();
    ShipType = ship;
    DrawRightHomingLaserAtBoss3();
    DrawLeftHomingLaserAtAltBoss5();
    // Here the Boss3 bolt shows for ship type 2, the opposite of the squadron routine above.
    EXPECT_EQ(Back(50, 60), ship == 2 ? Rgb565Of(kBoltColour) : 0) << ship;
    EXPECT_EQ(Back(150, 60), 0) << ship;  // AltBoss5 shows no bolt
  }
}

}  // namespace
