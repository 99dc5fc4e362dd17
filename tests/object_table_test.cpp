/*
 * Drives the object table through engDraw's load, swap, create, release, colour-key and restore
 * calls on a PixelTest display. Each test first writes BMP files into the fixture's folder and
 * then loads them by name. It then reads the ObjectRecord slots and the message boxes that the
 * headless platform records. LoadObject hands out 4 as its first slot here.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/pixel_fixture.h"

namespace {

// Counts the shown boxes whose text contains `text`, so a test can check that a failure raised
// exactly one message.
int ShownCount(const char* text) {
  int n = 0;
  for (const auto& box : plat::headless::ShownBoxes()) n += box.text.find(text) != std::string::npos;
  return n;
}

// Odd columns are red and even columns black, so pixel 1 of a row reads as 0xF800 in 16 bits.
std::uint32_t Stripes(int x, int) { return x % 2 ? 0xFF0000 : 0x000000; }

}  // namespace

using ObjectTableTest = PixelTest;

TEST_F(ObjectTableTest, LoadsAPictureIntoTheFirstFreeSlot) {
  WritePicture("IMAGE/A.BMP", 6, 4, Stripes);
  int first = engDraw::LoadObject("IMAGE/A.BMP", 1);
  int second = engDraw::LoadObject("IMAGE/A.BMP", 1);
  EXPECT_EQ(first, 4);
  // LoadObject does not look for a matching name: every call takes a fresh slot.
  EXPECT_EQ(second, 5);  // the same file twice takes two slots
  const ObjectRecord& r = ObjectTable[first];
  EXPECT_STREQ(r.name, "IMAGE/A.BMP");
  EXPECT_EQ(r.width, 6);
  EXPECT_EQ(r.height, 4);
  EXPECT_EQ(r.colorKey, 0);
  EXPECT_EQ(r.surface->colorKey, 0);
  EXPECT_EQ(r.surface->pixels[1], 0xF800);
  EXPECT_TRUE(plat::headless::ShownBoxes().empty());
}

TEST_F(ObjectTableTest, NameLengthLimit) {
  std::string thirty = "IMAGE/" + std::string(20, 'N') + ".BMP";
  ASSERT_EQ(thirty.size(), 30u);
  WritePicture(thirty, 2, 2, Stripes);
  EXPECT_EQ(engDraw::LoadObject(thirty.c_str(), 1), 4);
  std::string longer = "IMAGE/" + std::string(21, 'N') + ".BMP";
  WritePicture(longer, 2, 2, Stripes);
  // A 31-character name returns 0 and shows one message; 30 characters is the longest accepted.
  EXPECT_EQ(engDraw::LoadObject(longer.c_str(), 1), 0);
  EXPECT_EQ(ShownCount("engDraw::LoadObject : ファイル名またはリソース名が長すぎます"), 1);
  EXPECT_EQ(ObjectTable[5].name[0], 0);  // refused before a slot is taken
  // SwapObject refuses the same long name with 0 and leaves slot 4's name as it was.
  EXPECT_EQ(engDraw::SwapObject(longer.c_str(), 4, 1), 0);
  EXPECT_STREQ(ObjectTable[4].name, thirty.c_str());
}

TEST_F(ObjectTableTest, FailedLoadKeepsItsSlotReserved) {
  WritePicture("GOOD.BMP", 2, 2, Stripes);
  WriteFile("BAD.BMP", {'B', 'M', 1, 2, 3});
  // A missing file and a damaged one each return 0 but keep the slot they took, holding the name
  // and a null surface, which is why GOOD.BMP lands in slot 6.
  EXPECT_EQ(engDraw::LoadObject("MISSING.BMP", 1), 0);
  EXPECT_EQ(engDraw::LoadObject("BAD.BMP", 1), 0);
  EXPECT_EQ(ShownCount("engDraw::LoadObject : BMPファイルを読み込めません"), 2);
  EXPECT_STREQ(ObjectTable[4].name, "MISSING.BMP");
  EXPECT_EQ(ObjectTable[4].surface, nullptr);
  EXPECT_EQ(engDraw::LoadObject("GOOD.BMP", 1), 6);
  // Releasing a reserved or free slot changes nothing.
  engDraw::ReleaseObject(4);
  engDraw::ReleaseObject(100);
  EXPECT_STREQ(ObjectTable[4].name, "MISSING.BMP");
  engDraw::ReleaseObject(6);
  EXPECT_EQ(ObjectTable[6].name[0], 0);
  EXPECT_EQ(ObjectTable[6].surface, nullptr);
}

TEST_F(ObjectTableTest, TableFull) {
  WritePicture("P.BMP", 1, 1, Stripes);
  // Fills slots 4 up to kObjectSlots − 1, after which both a load and a create find no slot.
  for (int slot = 4; slot < kObjectSlots; ++slot) ASSERT_EQ(engDraw::LoadObject("P.BMP", 1), slot);
  EXPECT_EQ(engDraw::LoadObject("P.BMP", 1), 0);
  EXPECT_EQ(ShownCount("engDraw::LoadObject : オブジェクト数が多過ぎます"), 1);
  EXPECT_EQ(engDraw::CreateObject(4, 4, 1), 0);
  EXPECT_EQ(ShownCount("engDraw::CreateObject : オブジェクト数が多過ぎます"), 1);
}

TEST_F(ObjectTableTest, ColourKeys) {
  WritePicture("K.BMP", 3, 1, [](int x, int) { return x == 0 ? 0x00FF00 : 0xFFFFFF; });
  engDraw::SetLoadColorKeyCorner();
  int corner = engDraw::LoadObject("K.BMP", 1);
  // Corner mode records −1 and keys on the top-left pixel, green 0x00FF00, stored as 0x07E0.
  EXPECT_EQ(ObjectTable[corner].colorKey, -1);
  EXPECT_EQ(ObjectTable[corner].surface->colorKey, 0x07E0);
  engDraw::SetLoadColorKey(0xFFFFFF);
  int white = engDraw::LoadObject("K.BMP", 1);
  EXPECT_EQ(ObjectTable[white].surface->colorKey, 0xFFFF);
  // The first slot receives the second slot's surface key, while its recorded key stays −1.
  engDraw::CopyColorKey(corner, white);
  EXPECT_EQ(ObjectTable[corner].surface->colorKey, 0xFFFF);
  EXPECT_EQ(ObjectTable[corner].colorKey, -1);
  // The key is read as a COLORREF (0x00BBGGRR), so 0x0000FF is red, which is 0xF800 on the
  // surface.
  engDraw::SetObjectColorKey(white, 0x0000FF);
  EXPECT_EQ(ObjectTable[white].surface->colorKey, 0xF800);

  int blank = engDraw::CreateObject(8, 5, 1);
  EXPECT_STREQ(ObjectTable[blank].name, "*");
  EXPECT_EQ(ObjectTable[blank].surface->width, 8);
  EXPECT_EQ(ObjectTable[blank].colorKey, 0xFFFFFF);
}

TEST_F(ObjectTableTest, LostPicturesComeBackFromTheirFiles) {
  WritePicture("R.BMP", 2, 2, [](int, int) { return 0xFF0000; });
  int slot = engDraw::LoadObject("R.BMP", 1);
  engDraw::SetObjectColorKey(slot, 0x0000FF);  // COLORREF red
  int blank = engDraw::CreateObject(2, 2, 1);
  ObjectTable[slot].surface->pixels[0] = 0x1234;
  ObjectTable[slot].surface->lost = true;
  ObjectTable[blank].surface->lost = true;
  BackSurface->lost = true;
  // Loaded pictures are read again from their files and their recorded key is applied again; the
  // created object and the back surface only lose their lost flag.
  engDraw::RestoreSurfaces();
  EXPECT_FALSE(BackSurface->lost);
  EXPECT_FALSE(ObjectTable[blank].surface->lost);
  EXPECT_EQ(ObjectTable[slot].surface->pixels[0], 0xF800);
  EXPECT_EQ(ObjectTable[slot].surface->colorKey, 0xF800);
  EXPECT_EQ(ObjectTable[slot].colorKey, 0x0000FF);
}

TEST_F(ObjectTableTest, ReleaseAllEmptiesEverySlot) {
  WritePicture("R.BMP", 2, 2, Stripes);
  engDraw::LoadObject("R.BMP", 1);
  engDraw::ReleaseAll();
  EXPECT_EQ(BackSurface, nullptr);
  for (const ObjectRecord& r : ObjectTable) EXPECT_EQ(r.surface, nullptr);
  EXPECT_EQ(ObjectTable[0].name[0], 0);
}

TEST_F(ObjectTableTest, SwapAndFailedCreation) {
  WritePicture("A.BMP", 2, 2, [](int, int) { return 0xFF0000; });
  WritePicture("B.BMP", 3, 1, [](int, int) { return 0x0000FF; });
  int slot = engDraw::LoadObject("A.BMP", 1);
  EXPECT_EQ(engDraw::SwapObject("B.BMP", slot, 1), 1);
  EXPECT_STREQ(ObjectTable[slot].name, "B.BMP");
  EXPECT_EQ(ObjectTable[slot].width, 3);
  EXPECT_EQ(ObjectTable[slot].surface->pixels[0], 0x001F);
  // A failed swap still writes the new name into the slot but leaves it with no surface.
  EXPECT_EQ(engDraw::SwapObject("GONE.BMP", slot, 1), 0);
  EXPECT_EQ(ShownCount("engDraw::SwapObject : BMPファイルを読み込めません"), 1);
  EXPECT_STREQ(ObjectTable[slot].name, "GONE.BMP");
  EXPECT_EQ(ObjectTable[slot].surface, nullptr);

  // A zero width fails, yet the next slot is taken anyway, named "*" with no surface.
  EXPECT_EQ(engDraw::CreateObject(0, 5, 1), 0);
  EXPECT_EQ(ShownCount("engDraw::CreateObject : スプライトを作成できません"), 1);
  EXPECT_STREQ(ObjectTable[slot + 1].name, "*");
  EXPECT_EQ(ObjectTable[slot + 1].surface, nullptr);
}
