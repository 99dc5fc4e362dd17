// Checks the generated pictures, sounds and music the game loads from the build folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/plain_bmp.h"
#include "tests/watched_command.h"
#include "tools/assets/catalogue.h"

namespace {

using plain_bmp::Bytes;
using plain_bmp::le;
using plain_bmp::parseBmp;
using plain_bmp::Picture;
using plain_bmp::readFile;

const std::string kBuild = SHOOTER_BUILD_DIR;

// Reads size bytes from offset at as one big-endian number, first byte most significant; bytes
// 0x01 0x02 give 258.
uint32_t be(const Bytes& b, size_t at, int size) {
  uint32_t v = 0;
  for (int i = 0; i < size; ++i) v = (v << 8) | b[at + size_t(i)];
  return v;
}

// A parse failure is logged with the name, but the default Picture is still returned, so the
// caller's checks go on.
Picture loadPicture(const std::string& name) {
  Picture p;
  EXPECT_TRUE(parseBmp(readFile(kBuild + "/" + name), p)) << name;
  return p;
}

// Keeps the top 5 bits of red, 6 of green and 5 of blue; 0xFFFFFF gives 0xFFFF and 0x070307 gives
// 0.
uint16_t toRgb565(uint32_t c) {
  return uint16_t((((c >> 16) & 0xF8) << 8) | (((c >> 8) & 0xFC) << 3) | ((c & 0xF8) >> 3));
}

TEST(Assets, EveryPictureLoadsAtItsSizeInExactRgb565) {
  for (const assets::AssetRow& e : assets::PictureFiles()) {
    SCOPED_TRACE(e.path);
    Picture p = loadPicture(e.path);
    // Only lower bounds: a file may be larger than the size its row lists.
    EXPECT_GE(p.width, e.width);
    EXPECT_GE(p.height, e.height);
    int opaque = 0, inexact = 0, vanishing = 0;
    for (uint32_t c : p.rgb) {
      // Zero is the transparent colour and needs no check.
      if (c == 0) continue;
      ++opaque;
      if ((c & 0x070307) != 0) ++inexact;  // RGB565 keeps it unchanged
      if (toRgb565(c) == 0) ++vanishing;   // would turn transparent in play
    }
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(inexact, 0);
    EXPECT_EQ(vanishing, 0);
  }
}

// The generator writes a file once per row that names it, the last write
// winning: rows naming one file (a second load) must agree.
TEST(Assets, RowsNamingOneFileAgreeOnSizeAndLook) {
  const std::vector<assets::AssetRow> files = assets::PictureFiles();
  int repeats = 0;
  // Each pair of rows is compared once, so a file named three times would count three repeats.
  for (size_t i = 0; i < files.size(); ++i) {
    for (size_t j = i + 1; j < files.size(); ++j) {
      if (std::string(files[i].path) != files[j].path) continue;
      SCOPED_TRACE(files[i].path);
      ++repeats;
      EXPECT_EQ(files[i].width, files[j].width);
      EXPECT_EQ(files[i].height, files[j].height);
      EXPECT_TRUE(files[i].look == files[j].look);
      EXPECT_EQ(files[i].variant, files[j].variant);
    }
  }
  EXPECT_EQ(repeats, 1);  // IMAGE/VAL402.BMP
}

// One sheet region: the first cell's top-left at (x, y), cells of cellW by cellH, columns across
// and rows down.
struct Grid {
  const char* path;
  int x, y, cellW, cellH, columns, rows;
};

// Animation strips and grids: every cell drawn and no two cells alike.
const Grid kGrids[] = {
    {"IMAGE/ZBAK1B.BMP", 0, 0, 60, 60, 10, 1},   {"IMAGE/ZBAK2B.BMP", 0, 0, 80, 80, 8, 1},
    {"IMAGE/ZBAK3B.BMP", 0, 0, 80, 80, 10, 1},   {"IMAGE/ZBAK4B.BMP", 0, 0, 80, 80, 10, 1},
    {"IMAGE/ZBAK6B.BMP", 0, 0, 40, 40, 8, 1},    {"IMAGE/BBAK1B.BMP", 0, 0, 160, 160, 4, 1},
    {"IMAGE/GFBAK1.BMP", 0, 0, 60, 60, 8, 2},    {"IMAGE/MYME1.BMP", 0, 0, 60, 70, 7, 1},
    {"MYME1.BMP", 0, 0, 60, 70, 7, 1},           {"MYME2.BMP", 0, 0, 60, 70, 7, 1},
    {"IMAGE/SUJI09.BMP", 0, 0, 20, 25, 10, 1},   {"IMAGE/MYMY.BMP", 8, 70, 7, 10, 10, 1},
    {"IMAGE/MYMY.BMP", 139, 70, 3, 10, 7, 1},    {"IMAGE/SZAK30.BMP", 0, 0, 100, 100, 5, 1},
    {"IMAGE/SZAK31.BMP", 0, 0, 100, 100, 5, 1},  {"IMAGE/SZAK32.BMP", 0, 0, 100, 100, 5, 1},
    {"IMAGE/SZAK33.BMP", 0, 0, 100, 100, 5, 1},  {"IMAGE/VAL1.BMP", 0, 0, 16, 16, 16, 1},
    {"IMAGE/VAL2.BMP", 0, 0, 16, 16, 16, 1},     {"IMAGE/VAL3.BMP", 0, 0, 16, 16, 16, 1},
    {"IMAGE/VAL16241.BMP", 0, 0, 16, 16, 24, 1}, {"IMAGE/VAL20241.BMP", 0, 0, 20, 20, 24, 1},
    {"IMAGE/VAL201.BMP", 0, 0, 20, 20, 10, 1},   {"IMAGE/VAL401.BMP", 0, 0, 40, 40, 5, 1},
    {"IMAGE/VAL402.BMP", 0, 0, 40, 40, 5, 1},    {"IMAGE/VAL404.BMP", 0, 0, 40, 40, 7, 1},
    {"IMAGE/VAL405.BMP", 0, 0, 40, 40, 7, 1},    {"IMAGE/VAL151L.BMP", 0, 0, 30, 30, 2, 1},
    {"IMAGE/VALARM51.BMP", 0, 0, 90, 400, 3, 1}, {"IMAGE/ZFIRE1.BMP", 0, 0, 20, 70, 20, 1},
    {"IMAGE/ZFIRE2.BMP", 0, 0, 20, 70, 20, 1},
};

// Cell (col, row) starts at x + col * cellW, y + row * cellH; column 2 of a 60-wide strip starts
// at x 120.
std::vector<uint32_t> cellPixels(const Picture& p, const Grid& g, int col, int row) {
  std::vector<uint32_t> px;
  for (int y = 0; y < g.cellH; ++y)
    for (int x = 0; x < g.cellW; ++x) px.push_back(p.at(g.x + col * g.cellW + x, g.y + row * g.cellH + y));
  return px;
}

TEST(Assets, AnimationCellsAreDrawnAndDistinct) {
  for (const Grid& g : kGrids) {
    SCOPED_TRACE(std::string(g.path) + " at x " + std::to_string(g.x));
    Picture p = loadPicture(g.path);
    // Stops this grid's test when the cells would reach past the picture.
    ASSERT_GE(p.width, g.x + g.cellW * g.columns);
    ASSERT_GE(p.height, g.y + g.cellH * g.rows);
    std::vector<std::vector<uint32_t>> cells;
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.columns; ++c) cells.push_back(cellPixels(p, g, c, r));
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_NE(cells[i], std::vector<uint32_t>(cells[i].size(), 0)) << "cell " << i << " is empty";
      // Each cell is checked against all earlier ones: 24 cells make 276 comparisons.
      for (size_t j = 0; j < i; ++j) EXPECT_NE(cells[i], cells[j]) << "cells " << j << " and " << i;
    }
  }
}

TEST(Assets, OverlayBackdropsAreMostlyTransparent) {
  for (const char* name : {"IMAGE/BBACK1S.BMP", "IMAGE/BBACK2S.BMP"}) {
    SCOPED_TRACE(name);
    Picture p = loadPicture(name);
    size_t clear = 0;
    for (uint32_t c : p.rgb) clear += c == 0;
    // Doubling the clear count tests "more than half" in whole numbers.
    EXPECT_GT(clear * 2, p.rgb.size());
  }
}

// Seconds of 16-bit mono PCM in a RIFF WAVE file, or -1 when the file is not one.
double wavSeconds(const Bytes& b) {
  // Under 44 bytes, or with the wrong tags at offsets 0 and 8, the file is refused.
  if (b.size() < 44 || be(b, 0, 4) != 0x52494646u || be(b, 8, 4) != 0x57415645u) return -1;
  uint32_t rate = 0, bits = 0, channels = 0, format = 0;
  // Each chunk has an 8-byte id and size header, with its body padded to even length; a size of 5
  // moves on 14 bytes.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t id = be(b, at, 4), size = le(b, at + 4, 4);
    if (at + 8 + size > b.size()) return -1;
    if (id == 0x666D7420u && size >= 16) {  // "fmt "
      format = le(b, at + 8, 2);
      channels = le(b, at + 10, 2);
      rate = le(b, at + 12, 4);
      bits = le(b, at + 22, 2);
    }
    // If the format chunk has not come first, format is still 0 and -1 results; 8820 data bytes at
    // 44100 give 0.1 seconds.
    if (id == 0x64617461u)  // "data"
      return format == 1 && channels == 1 && bits == 16 && rate > 0 ? double(size) / 2.0 / rate : -1;
    at += 8 + size + (size & 1);
  }
  return -1;
}

TEST(Assets, SoundsAreShortPcmWaves) {
  const double shot = wavSeconds(readFile(kBuild + "/" + assets::kShotSound.path));
  const double blast = wavSeconds(readFile(kBuild + "/" + assets::kBlastSound.path));
  EXPECT_GT(shot, 0.03);
  EXPECT_LT(shot, 0.15);
  EXPECT_GE(blast, 0.4);
  EXPECT_LE(blast, 0.9);
}

// Playing time of a format-0/1 MIDI file's first track, or -1 when it does not parse.
double midiSeconds(const Bytes& b) {
  // Requires a 6-byte header of format 0 or 1 with at least one track; division is ticks per
  // quarter note.
  if (b.size() < 22 || be(b, 0, 4) != 0x4D546864u || be(b, 4, 4) != 6 || be(b, 8, 2) > 1 || be(b, 10, 2) < 1) return -1;
  const uint32_t division = be(b, 12, 2);
  if (be(b, 14, 4) != 0x4D54726Bu) return -1;
  const size_t end = 22 + be(b, 18, 4);
  // A set top bit of division means timecode timing, which is refused.
  if (end > b.size() || division == 0 || division & 0x8000) return -1;
  // Until a tempo event, half a second a quarter note, the MIDI default.
  double seconds = 0, secondsPerTick = 0.5 / division;
  uint8_t status = 0;
  bool ended = false;
  for (size_t at = 22; at < end && !ended;) {
    uint32_t delta = 0;
    // Delta time is seven bits a byte, top bit meaning more follow; 0x81 0x00 gives 128.
    do delta = (delta << 7) | (b[at] & 0x7F);
    while (b[at++] & 0x80 && at < end);
    seconds += delta * secondsPerTick;
    if (at >= end) return -1;
    // A byte without the top bit is data under the previous status, so status is kept.
    if (b[at] & 0x80) status = b[at++];
    if (status == 0xFF) {
      const uint8_t type = b[at];
      const uint32_t len = b[at + 1];
      // Tempo: three bytes of microseconds a quarter; 600000 at division 480 gives 1.25 ms a tick.
      if (type == 0x51) secondsPerTick = be(b, at + 2, 3) / 1e6 / division;
      ended = type == 0x2F;
      at += 2 + len;
    } else {
      // Program change and channel pressure carry one data byte, other channel messages two.
      at += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
    }
  }
  return ended ? seconds : -1;
}

TEST(Assets, MusicLoopsAreMidiOfHalfAMinuteToNinetySeconds) {
  for (const char* name : assets::kMusicFiles) {
    SCOPED_TRACE(name);
    const double seconds = midiSeconds(readFile(kBuild + "/" + name));
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 90.0);
  }
}

TEST(Assets, GeneratorIsDeterministicAndReportsWriteFailure) {
  const std::string tool = kBuild + "/make_assets", again = kBuild + "/assets-again";
  // Generates a second copy whose pictures and music must match the build folder byte for byte.
  ASSERT_EQ(std::system((ShellWord(tool) + " " + ShellWord(again)).c_str()), 0);
  for (const assets::AssetRow& e : assets::PictureFiles())
    EXPECT_EQ(readFile(again + "/" + e.path), readFile(kBuild + "/" + e.path)) << e.path;
  for (const char* name : assets::kMusicFiles) EXPECT_EQ(readFile(again + "/" + name), readFile(kBuild + "/" + name));
  // A folder cannot be made under /dev/null, so the tool must exit non-zero; its error text is
  // discarded.
  EXPECT_NE(std::system((ShellWord(tool) + " /dev/null/nowhere 2>/dev/null").c_str()), 0);
}

}  // namespace
