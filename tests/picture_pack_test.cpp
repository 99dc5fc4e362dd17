/*
 * Tests the picture pack. Convert gathers a folder's BMP files into one file of entries, and
 * LoadPack, SwapPack and RestoreSurfaces read pictures back by name from the file that SetPackFile
 * names. Each entry holds a 2-byte little-endian width and height, a NUL-terminated upper-case
 * name, and 2-byte x-R5-G5-B5 pixels; loading turns these into RGB565 surfaces. Packs come either
 * from converting the folder that PackTest writes or from bytes put together with Entry.
 */
#include "engine/picture_pack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/object_table.h"
#include "platform/headless.h"
#include "tests/pixel_fixture.h"

namespace {

// Counts the boxes whose text equals `text` exactly.
int Boxes(const std::string& text) {
  int n = 0;
  for (const auto& box : plat::headless::ShownBoxes()) n += box.text == text;
  return n;
}

const std::string kNoPack = "engDraw::LoadPack : パックファイル名が指定されていません";
const std::string kNotFound = "engDraw::LoadPack : BMPファイルを読み込めません";

// One pack entry laid out as LoadPack reads it, with every pixel set to `pixel`.
std::vector<std::uint8_t> Entry(int w, int h, const std::string& name, std::uint16_t pixel) {
  std::vector<std::uint8_t> e;
  PutLe(e, static_cast<std::uint32_t>(w), 2);
  PutLe(e, static_cast<std::uint32_t>(h), 2);
  e.insert(e.end(), name.begin(), name.end());
  e.push_back(0);
  for (int i = 0; i < w * h; ++i) PutLe(e, pixel, 2);
  return e;
}

class PackTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    // A 32-bit desktop, because Convert refuses to run at 16 bits.
    plat::headless::SetDesktopDepth(32);
    // Red, a dark grey that 5 bits would turn black, black, and full green.
    WritePicture("PICS/RED.BMP", 3, 2, [](int x, int y) -> std::uint32_t {
      static const std::uint32_t colours[2][3] = {{0xF80000, 0x070707, 0x000000}, {0x00FC00, 0x0000F8, 0x808080}};
      return colours[y][x];
    });
    WritePicture("PICS/blue.bmp", 2, 2, [](int, int) -> std::uint32_t { return 0x0000F8; });
    // This file is not a BMP, so the pack holds only the two pictures.
    WriteFile("PICS/NOTES.TXT", {'x'});
  }

  std::vector<std::uint8_t> PackBytes(const std::string& name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // pitch counts pixels, so row y starts at y * pitch.
  static std::uint16_t Pixel(int slot, int x, int y) {
    const plat::Surface* s = ObjectTable[slot].surface;
    return s->pixels[y * s->pitch + x];
  }
};

}  // namespace

TEST_F(PackTest, ConvertThenLoad) {
  EXPECT_EQ(engDraw::Convert("TEST.PAK", "PICS", 1), 1);
  // Sorted entries, upper-case names without folder, x-R5-G5-B5 pixels.
  std::vector<std::uint8_t> bytes = PackBytes("TEST.PAK");
  // BLUE.BMP takes 4 size bytes, 8 name bytes plus a NUL, and 2 × 2 × 2 pixel bytes, 21 in all;
  // RED.BMP takes 4 + 8 + 12 = 24.
  ASSERT_EQ(bytes.size(), (4 + 9 + 2 * 2 * 2) + (4 + 8 + 2 * 3 * 2));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[4])), "BLUE.BMP");
  engDraw::SetPackFile("TEST.PAK");
  // The request is matched without regard to case.
  int slot = engDraw::LoadPack("red.bmp", 2);
  ASSERT_GE(slot, kFirstPictureSlot);
  const ObjectRecord& r = ObjectTable[slot];
  EXPECT_STREQ(r.name, "RED.BMP");
  EXPECT_EQ(r.fromPack, 1);
  EXPECT_EQ(r.memoryKind, 2);
  EXPECT_EQ(r.width, 3);
  EXPECT_EQ(r.height, 2);
  EXPECT_EQ(Pixel(slot, 0, 0), 0xF800);
  EXPECT_EQ(Pixel(slot, 1, 0), 0x0001);  // dark grey kept opaque as the darkest blue
  EXPECT_EQ(Pixel(slot, 2, 0), 0x0000);  // black stays transparent
  EXPECT_EQ(Pixel(slot, 0, 1), 0x07C0);  // green 31 of 5 bits is 62 of 6
  EXPECT_EQ(Pixel(slot, 1, 1), 0x001F);
  // 0x808080 becomes 16 in each 5-bit field, and green is doubled to 6 bits: 16 << 11 | 32 << 5 |
  // 16 = 0x8410.
  EXPECT_EQ(Pixel(slot, 2, 1), 0x8410);
  EXPECT_EQ(ObjectTable[slot].surface->colorKey, 0);
  EXPECT_TRUE(plat::headless::ShownBoxes().empty());
  // A folder in the request finds nothing: stored names carry none.
  EXPECT_EQ(engDraw::LoadPack("PICS/RED.BMP", 2), 0);
  EXPECT_EQ(Boxes(kNotFound), 1);
}

TEST_F(PackTest, ConvertKeepsTheFirstOfTwoNames) {
  ASSERT_EQ(engDraw::Convert("TEST.PAK", "PICS", 1), 1);
  WritePicture("PICS/RED.BMP", 1, 1, [](int, int) -> std::uint32_t { return 0x00F800; });
  // Passing 0 appends, so the pack now holds the 3 × 2 and the 1 × 1 RED.BMP, and the earlier
  // entry is the one found.
  ASSERT_EQ(engDraw::Convert("TEST.PAK", "PICS", 0), 1);
  engDraw::SetPackFile("TEST.PAK");
  int slot = engDraw::LoadPack("RED.BMP", 2);
  ASSERT_GE(slot, kFirstPictureSlot);
  EXPECT_EQ(ObjectTable[slot].width, 3);
}

TEST_F(PackTest, ConvertRefusals) {
  WriteFile("OLD.PAK", {1, 2, 3});
  plat::headless::SetDesktopDepth(16);
  EXPECT_EQ(engDraw::Convert("OLD.PAK", "PICS", 1), 0);
  EXPECT_EQ(Boxes("engDraw::Convert : 画面をフルカラーにして下さい"), 1);
  EXPECT_EQ(PackBytes("OLD.PAK").size(), 3u);
  // No BMP files: 1, and with truncate the pack is gone for good.
  plat::headless::SetDesktopDepth(24);
  std::filesystem::create_directories(dir_ + "/EMPTY");
  // An empty folder still counts as success.
  EXPECT_EQ(engDraw::Convert("OLD.PAK", "EMPTY", 1), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/OLD.PAK"));
}

TEST_F(PackTest, LoadFailures) {
  EXPECT_EQ(engDraw::LoadPack("RED.BMP", 2), 0);
  EXPECT_EQ(Boxes(kNoPack), 1);
  engDraw::SetPackFile("MISSING.PAK");
  EXPECT_EQ(engDraw::LoadPack("RED.BMP", 2), 0);
  // A pack that cannot be opened gives the same message as having no pack at all.
  EXPECT_EQ(Boxes(kNoPack), 2);
  // Requests longer than an object name are refused before the file is read.
  EXPECT_EQ(engDraw::LoadPack("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345.BMP", 2), 0);
  EXPECT_EQ(Boxes("engDraw::LoadPack : ファイル名またはリソース名が長すぎます"), 1);
}

// Damaged packs end the search: the picture is not found, nothing is read
// past the file, and earlier whole entries still load.
TEST_F(PackTest, DamagedPacks) {
  std::vector<std::uint8_t> good = Entry(2, 2, "OK.BMP", 0x7FFF);
  auto with = [&good](std::vector<std::uint8_t> tail) {
    std::vector<std::uint8_t> all = good;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  std::vector<std::uint8_t> cutPixels = Entry(4, 4, "X.BMP", 0x1234);
  // Cuts a pixel and a half off the end of a 4 × 4 entry.
  cutPixels.resize(cutPixels.size() - 3);
  std::vector<std::uint8_t> hugeSize = Entry(1, 1, "X.BMP", 1);
  // Sets the width and height to 0xFFFF each, far beyond the bytes that follow.
  hugeSize[0] = hugeSize[1] = hugeSize[2] = hugeSize[3] = 0xFF;
  std::vector<std::uint8_t> longName = Entry(1, 1, std::string(300, 'X'), 1);
  std::vector<std::uint8_t> zeroSize = Entry(0, 5, "X.BMP", 1);
  // The tails after the good entry are none, a lone header, an unterminated name, cut pixels, a
  // huge size, a 300-character name and a zero width.
  const std::vector<std::uint8_t> cases[] = {
      with({}),       with({1, 0}),   with({1, 0, 1, 0, 'X', '.'}), with(cutPixels), with(hugeSize),
      with(longName), with(zeroSize),
  };
  int n = 0;
  for (const auto& bytes : cases) {
    WriteFile("BAD.PAK", bytes);
    engDraw::SetPackFile("BAD.PAK");
    // Cleared so that each case counts only its own single message.
    plat::headless::ClearShownBoxes();
    EXPECT_EQ(engDraw::LoadPack("X.BMP", 2), 0) << n;
    EXPECT_EQ(Boxes(kNotFound), 1) << n;
    int slot = engDraw::LoadPack("ok.bmp", 2);
    EXPECT_GE(slot, kFirstPictureSlot) << n;
    // Freeing the slot again keeps the seven rounds from filling the table.
    if (slot) engDraw::ReleaseObject(slot);
    ++n;
  }
}

TEST_F(PackTest, RestoreReloadsFromThePack) {
  WriteFile("P.PAK", Entry(2, 2, "SHIP.BMP", 0x7C00));
  engDraw::SetPackFile("P.PAK");
  int slot = engDraw::LoadPack("ship.bmp", 2);
  ASSERT_GE(slot, kFirstPictureSlot);
  plat::Surface* s = ObjectTable[slot].surface;
  s->pixels[0] = 0x1234;
  s->lost = true;
  engDraw::RestoreSurfaces();
  // 0x7C00 is pure red in x-R5-G5-B5 and comes back as 0xF800 on the surface.
  EXPECT_EQ(Pixel(slot, 0, 0), 0xF800);
  EXPECT_EQ(ObjectTable[slot].fromPack, 1);
  EXPECT_FALSE(ObjectTable[slot].surface->lost);
  // A swap to a missing name leaves the slot as it was.
  EXPECT_EQ(engDraw::SwapPack("NONE.BMP", slot, 2), 0);
  EXPECT_EQ(Boxes("engDraw::SwapPack : BMPファイルを読み込めません"), 1);
  EXPECT_STREQ(ObjectTable[slot].name, "SHIP.BMP");
  EXPECT_EQ(Pixel(slot, 1, 1), 0xF800);
  // The engine's own work surfaces are never swapped.
  EXPECT_EQ(engDraw::SwapPack("SHIP.BMP", 0, 2), 0);
  EXPECT_EQ(ObjectTable[0].width, 440);
}
