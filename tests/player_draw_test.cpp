/*
 * Checks that the player's ship, shots, muzzle flashes and falling item are drawn with the
 * pictures each ship state and level calls for. The fixture writes every picture as one solid
 * colour and the ship strip with one colour per 60-pixel cell, then loads them through the game's
 * own asset loading. Each test sets pool records and globals, calls one draw or update function
 * and reads pixels back with Back, comparing them with the RGB565 form of a colour. Because no two
 * pictures share a colour, one pixel is enough to tell which picture covers it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/blits.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/ship_state.h"
#include "player/shots.h"
#include "tests/game_assets_fixture.h"

namespace {

// Each picture one solid colour that RGB565 holds exactly; the ship's cells
// each their own.
struct Look {
  const char* path;
  int width, height;
  std::uint32_t colour;
};
// Sizes matter to the pixel checks: a picture covers x to x+width-1 and y to y+height-1 from where
// it is drawn, so each probe point is chosen inside one picture and outside its neighbours.
constexpr Look kLooks[] = {
    {"IMAGE/ZEB2.BMP", 20, 20, 0xF80000},     {"IMAGE/ZEB22.BMP", 20, 20, 0x00FC00},
    {"IMAGE/ZEB1.BMP", 30, 30, 0x0000F8},     {"IMAGE/ZEB11.BMP", 30, 30, 0xF8FC00},
    {"IMAGE/FLHST.BMP", 70, 36, 0xF800F8},    {"IMAGE/FLHST3.BMP", 70, 36, 0x00FCF8},
    {"IMAGE/SFLH1.BMP", 60, 60, 0x800000},    {"IMAGE/SFLH2.BMP", 60, 60, 0x008000},
    {"IMAGE/SFLH3.BMP", 60, 60, 0x000080},    {"IMAGE/SFLH11.BMP", 60, 60, 0x808000},
    {"IMAGE/SFLH22.BMP", 60, 60, 0x800080},   {"IMAGE/SFLH33.BMP", 60, 60, 0x008080},
    {"IMAGE/FLW1_3.BMP", 120, 60, 0xF88000},  {"IMAGE/FLW2_1.BMP", 60, 60, 0x80F800},
    {"IMAGE/FLW3_2.BMP", 60, 60, 0x0080F8},   {"IMAGE/FLHST2.BMP", 70, 36, 0xF8F8F8},
    {"IMAGE/FLHST22.BMP", 124, 70, 0x404040}, {"IMAGE/SPOWER1.BMP", 60, 60, 0xC0C000},
};

// Gives 0 for a path not in the table, the same value the tests expect wherever nothing was drawn.
std::uint16_t ColourOf(const char* path) {
  for (const Look& look : kLooks)
    if (std::string(look.path) == path) return Rgb565Of(look.colour);
  return 0;
}

// Blue stays at 0xF8 and the remaining bits grow with the cell index; cell 0, for example, gives
// 0x8000F8.
std::uint32_t ShipCellColour(int cell) { return 0x100000u * static_cast<std::uint32_t>(8 * (cell + 1)) | 0x0000F8; }

class PlayerDrawTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    std::map<std::string, PictureFile> pictures;
    for (const Look& look : kLooks) {
      std::uint32_t colour = look.colour;
      pictures[look.path] = {look.width, look.height, [colour](int, int) { return colour; }};
    }
    // The 420-pixel strip holds seven 60-pixel cells, and x / 60 picks the cell, so cells 0 to 6
    // can each be told apart.
    pictures["IMAGE/MYME1.BMP"] = {420, 70, [](int x, int) { return ShipCellColour(x / 60); }};
    WriteAssets({}, pictures);
    LoadGameAssets();
    ShipType = 1;
    PlayLevel = 1;
    // The fractional position checks that drawing truncates: the ship is expected with its corner
    // at (200, 450).
    PlayerX = 200.6f;
    PlayerY = 450.9f;
  }
};

TEST_F(PlayerDrawTest, TheShipShowsItsBankCell) {
  KeyboardControl = 1;
  PlayerAlive = 1;
  for (int cell : {0, 3, 6}) {
    ShipBankFrame = cell;
    UpdatePlayerShip();
    EXPECT_EQ(Back(200, 450), Rgb565Of(ShipCellColour(cell)));
    // A 60x70 cell drawn from (200, 450) ends at (259, 519), and x 260 must stay empty.
    EXPECT_EQ(Back(259, 519), Rgb565Of(ShipCellColour(cell)));
    EXPECT_EQ(Back(260, 450), 0);
  }
}

TEST_F(PlayerDrawTest, ShotsAndFlashesTakeTheLookOfTheLevel) {
  struct Case {
    int level;
    const char *small, *large, *fan0, *fan1, *fan2, *flash;
  } cases[] = {
      {1, "IMAGE/ZEB2.BMP", "IMAGE/ZEB1.BMP", "IMAGE/SFLH1.BMP", "IMAGE/SFLH2.BMP", "IMAGE/SFLH3.BMP",
       "IMAGE/FLHST.BMP"},
      {2, "IMAGE/ZEB2.BMP", "IMAGE/ZEB1.BMP", "IMAGE/SFLH1.BMP", "IMAGE/SFLH2.BMP", "IMAGE/SFLH3.BMP",
       "IMAGE/FLHST.BMP"},
      {3, "IMAGE/ZEB22.BMP", "IMAGE/ZEB11.BMP", "IMAGE/SFLH11.BMP", "IMAGE/SFLH22.BMP", "IMAGE/SFLH33.BMP",
       "IMAGE/FLHST3.BMP"},
  };
  for (const Case& c : cases) {
    engDraw::ClearScreen();
    PlayLevel = c.level;
    // Record 120 is expected to take the small look and record 30 the large one. The large shot
    // must reach (75, 15), up and left of its (80, 20).
    SpecialShotPool[120] = {20, 20, 0, 20, 0, 1};
    SpecialShotPool[30] = {80, 20, 0, 20, 0, 1};
    // Records 1, 27 and 53 lie in the three 26-record groups and are expected to take the fan0,
    // fan1 and fan2 looks.
    ShotPoolA[1] = {20, 100, 0, 10, 1};
    ShotPoolA[27] = {100, 100, 2, 10, 1};
    ShotPoolA[53] = {180, 100, 2, 10, 1};
    MuzzleFlashA = 1;
    DrawPlayerShots();
    EXPECT_EQ(Back(20, 20), ColourOf(c.small)) << c.level;
    EXPECT_EQ(Back(75, 15), ColourOf(c.large)) << c.level;
    EXPECT_EQ(Back(20, 100), ColourOf(c.fan0)) << c.level;
    EXPECT_EQ(Back(100, 100), ColourOf(c.fan1)) << c.level;
    EXPECT_EQ(Back(180, 100), ColourOf(c.fan2)) << c.level;
    EXPECT_EQ(Back(195, 435), ColourOf(c.flash)) << c.level;
    // Drawing the flash clears its flag, so a flash shows for one draw only.
    EXPECT_EQ(MuzzleFlashA, 0);
  }
}

TEST_F(PlayerDrawTest, PoolBRecordZeroLiesUnderItsFlashAndTheOthersOver) {
  MuzzleFlashB = 1;
  ShotPoolB[0] = {230, 440, 0, 10, 1};  // drawn from x 200
  ShotPoolB[1] = {240, 450, 0, 10, 1};  // drawn from x 210
  ShotPoolB[27] = {100, 100, 3, 10, 1};
  ShotPoolB[53] = {300, 100, 3, 10, 1};
  DrawPlayerShots();
  EXPECT_EQ(Back(202, 442), ColourOf("IMAGE/FLHST2.BMP"));  // flash over record 0
  EXPECT_EQ(Back(212, 452), ColourOf("IMAGE/FLW1_3.BMP"));  // record 1 over the flash
  // Without ShotPower the wide flash is not drawn, so (170, 412), outside the small flash, stays
  // empty.
  EXPECT_EQ(Back(170, 412), 0);                             // no wide flash without power
  EXPECT_EQ(Back(100, 100), ColourOf("IMAGE/FLW2_1.BMP"));
  EXPECT_EQ(Back(300, 100), ColourOf("IMAGE/FLW3_2.BMP"));
  EXPECT_EQ(MuzzleFlashB, 0);

  // A powered ship's wide flash covers the small one.
  ShotPower = 1;
  MuzzleFlashB = 1;
  DrawPlayerShots();
  // The 124x70 wide flash covers both the empty point and the small flash, yet record 1 is still
  // drawn over it.
  EXPECT_EQ(Back(170, 412), ColourOf("IMAGE/FLHST22.BMP"));
  EXPECT_EQ(Back(202, 442), ColourOf("IMAGE/FLHST22.BMP"));
  EXPECT_EQ(Back(212, 452), ColourOf("IMAGE/FLW1_3.BMP"));
}

TEST_F(PlayerDrawTest, OtherShipTypesAndLevelsDrawNoShot) {
  struct Case {
    int shipType, level;
  } cases[] = {{2, 1}, {0, 1}, {1, 0}, {1, 4}};
  for (const Case& c : cases) {
    ShipType = c.shipType;
    PlayLevel = c.level;
    ShotPoolA[1] = {20, 100, 0, 10, 1};
    DrawPlayerShots();
    // Ship types 2 and 0, and levels 0 and 4, are each expected to leave the record undrawn.
    EXPECT_EQ(Back(20, 100), 0) << c.shipType << "," << c.level;
  }
}

TEST_F(PlayerDrawTest, TheFallingItemIsDrawnUntilItIsCollected) {
  PowerUp = {100.7f, 200.2f, 100, 1, 0};
  DrawPowerUp();
  // The item's fractional position truncates to (100, 200), and its 60x60 picture ends at (159,
  // 259).
  EXPECT_EQ(Back(100, 200), ColourOf("IMAGE/SPOWER1.BMP"));
  EXPECT_EQ(Back(159, 259), ColourOf("IMAGE/SPOWER1.BMP"));
  engDraw::ClearScreen();
  PowerUp.collected = 1;
  DrawPowerUp();
  EXPECT_EQ(Back(100, 200), 0);
}

}  // namespace
