/*
 * Tests the WAVE reader on a generated good file and on copies broken one way each. Good builds
 * the file in memory. Parse runs ParseWave on a byte buffer and keeps only the format block and
 * the data size. The file-level test writes files into a temporary folder, reads them back through
 * ReadWaveFile and releases its blocks. The byte offsets that the cases poke follow the usual RIFF
 * layout: the size at 4, "WAVE" at 8, the fmt chunk at 12 with a 16-byte body, and the data chunk
 * at 36.
 */
#include "engine/wave_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "sound_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Two channels, 16 bits, 22050 Hz and 40 sample bytes, each of value 7; data[39] and the size 40
// below are checked against these.
Bytes Good() { return soundtest::Wave(2, 16, 22050, Bytes(40, 7)); }

int Parse(const Bytes& b, WaveFormatBlock& f, std::uint32_t& size) {
  const std::uint8_t* samples = nullptr;
  // A return of 0 means success; the sample pointer is discarded here.
  return ParseWave(b.data(), b.size(), &f, &samples, &size);
}

TEST(WaveFile, ReadsPcmAndSkipsOtherChunks) {
  // An odd-sized chunk before the data is padded to an even offset.
  Bytes b = Good();
  // The chunk is 8 header bytes, 3 content bytes and 1 pad byte, 12 bytes in all, so the data
  // chunk after it starts at an even offset.
  Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  b.insert(b.begin() + 36, list.begin(), list.end());
  // Only the low byte of the RIFF size grows by the 12 inserted bytes, which holds while the sum
  // stays below 256.
  b[4] = static_cast<std::uint8_t>(b[4] + list.size());
  WaveFormatBlock f;
  std::uint32_t size = 0;
  ASSERT_EQ(Parse(b, f, size), 0);
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.samplesPerSec, 22050u);
  EXPECT_EQ(f.bitsPerSample, 16);
  EXPECT_EQ(f.cbSize, 0);
  EXPECT_EQ(size, 40u);
}

TEST(WaveFile, RefusesBrokenFiles) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> breakIt;
  } cases[] = {
      {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
      {"not WAVE", [](Bytes& b) { b[8] = 'A'; }},
      {"RIFF size past the file",
       [](Bytes& b) {
         b[4] = 0xFF;
         b[5] = 0xFF;
       }},
      {"RIFF size too small", [](Bytes& b) { std::memset(&b[4], 0, 4); }},
      {"format chunk short", [](Bytes& b) { b[16] = 14; }},
      {"no format chunk", [](Bytes& b) { b[12] = 'x'; }},
      {"no data chunk", [](Bytes& b) { b[36] = 'x'; }},
      {"data past the file",
       [](Bytes& b) {
         // The data chunk claims 41 bytes while only 39 remain, and the RIFF size drops by one so
         // that it still matches the file; only the data length is wrong.
         b[40] = 41;
         b.pop_back();
         b[4] -= 1;
       }},
      {"truncated", [](Bytes& b) { b.resize(30); }},
      {"float samples", [](Bytes& b) { b[20] = 3; }},
      {"three channels", [](Bytes& b) { b[22] = 3; }},
      {"24 bits", [](Bytes& b) { b[34] = 24; }},
      {"block align wrong", [](Bytes& b) { b[32] = 3; }},
      {"zero rate", [](Bytes& b) { std::memset(&b[24], 0, 4); }},
      {"empty", [](Bytes& b) { b.clear(); }},
  };
  for (const Case& c : cases) {
    Bytes b = Good();
    c.breakIt(b);
    WaveFormatBlock f;
    std::uint32_t size = 0;
    EXPECT_NE(Parse(b, f, size), 0) << c.what;
  }
}

TEST(WaveFile, ReadWaveFileGivesBlocksOrNothing) {
  const TempFolder folder("wave");
  const std::string& dir = folder.Path();
  soundtest::WriteFile(dir + "/good.wav", Good());
  WaveFormatBlock* format = nullptr;
  std::uint8_t* data = nullptr;
  std::uint32_t formatSize = 0, dataSize = 0;
  ASSERT_EQ(ReadWaveFile((dir + "/good.wav").c_str(), &format, &formatSize, &data, &dataSize), 0);
  EXPECT_EQ(formatSize, 18u);
  EXPECT_EQ(dataSize, 40u);
  EXPECT_EQ(data[39], 7);
  // ReadWaveFile hands back heap blocks that the caller frees with std::free.
  std::free(format);
  std::free(data);

  Bytes cut = Good();
  cut.resize(cut.size() - 1);
  soundtest::WriteFile(dir + "/cut.wav", cut);
  for (const std::string& path : {dir + "/cut.wav", dir + "/none.wav", dir}) {
    EXPECT_NE(ReadWaveFile(path.c_str(), &format, &formatSize, &data, &dataSize), 0) << path;
    // format and data still hold the addresses freed above, so these checks show that a failed
    // read overwrites its outputs with null and a size of 0.
    EXPECT_EQ(format, nullptr);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(dataSize, 0u);
  }
}

}  // namespace
