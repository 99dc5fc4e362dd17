// A headless program with the display set up (windowed 440 x 600) and an
// empty program folder for picture files.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/globals.h"
#include "engine/object_table.h"
#include "engine/screen.h"
#include "tests/bmp_builder.h"
#include "tests/headless_fixture.h"
#include "tests/temp_folder.h"

// Each test gets its own temporary folder as the program directory and a windowed 440 × 600
// screen. TearDown releases every object before the base fixture ends.
class PixelTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    plat::headless::SetProgramDirectory(dir_);
    FullScreen = 0;
    // FullScreen is cleared first so that Screen opens a window; if Screen does not return 1,
    // SetUp stops here.
    ASSERT_EQ(engDraw::Screen(440, 600, 2), 1);
  }
  void TearDown() override {
    engDraw::ReleaseAll();
    HeadlessTest::TearDown();
  }

  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // Creates any folders named in `name` first, so tests can write paths such as PICS/RED.BMP
    // directly.
    std::filesystem::create_directories(std::filesystem::path(dir_ + "/" + name).parent_path());
    std::FILE* f = std::fopen((dir_ + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  // A 24-bit picture whose pixel (x, y) is colour(x, y) (0xRRGGBB).
  void WritePicture(const std::string& name, int width, int height,
                    const std::function<std::uint32_t(int, int)>& colour) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bpp = 24;
    layout.pixels = PackRows(width, height, 24, false, colour);
    WriteFile(name, BuildBmp(layout));
  }

  // Reads one back-surface pixel; pitch counts pixels, not bytes.
  static std::uint16_t Back(int x, int y) { return BackSurface->pixels[y * BackSurface->pitch + x]; }

  // Declared before dir_ so that the folder is built before dir_ takes its path.
  const TempFolder folder_{"pixels"};
  const std::string dir_ = folder_.Path();
};
