#include <cstdint>
#include <vector>

#include "headless_fixture.h"
#include "platform/audio.h"

namespace {

// An 8-bit mono buffer at the output rate: output frame i is buffer byte i.
std::vector<int> PlayOnce(int buffer, int frames) {
  plat::headless::SetAudioCapture(true);
  plat::headless::ClearAudioCaptured();
  plat::AudioSetPosition(buffer, 0);
  plat::AudioPlay(buffer, false);
  plat::headless::AdvanceMilliseconds(10);
  std::vector<int> bytes;
  const std::vector<std::int16_t>& out = plat::headless::AudioCaptured();
  for (int i = 0; i < frames; ++i) bytes.push_back(out[2 * static_cast<std::size_t>(i)] / 256 + 128);
  return bytes;
}

using AudioWriteTest = HeadlessTest;

TEST_F(AudioWriteTest, WrapsAndWritesSilence) {
  ASSERT_TRUE(plat::AudioOpen());
  std::vector<std::uint8_t> start(8, 130);
  int b = plat::AudioCreateBuffer({1, 8, plat::headless::kAudioRate}, start.data(), 8);
  ASSERT_NE(b, 0);
  const std::uint8_t data[] = {140, 141, 142, 143, 144, 145};
  plat::AudioWrite(b, 5, data, 6);
  EXPECT_EQ(PlayOnce(b, 8), (std::vector<int>{143, 144, 145, 130, 130, 140, 141, 142}));
  // Silence of 8-bit samples is 128; offsets past the end wrap; oversize writes stop at one lap.
  plat::AudioWrite(b, 8 + 6, nullptr, 3);
  EXPECT_EQ(PlayOnce(b, 8), (std::vector<int>{128, 144, 145, 130, 130, 140, 128, 128}));
  std::vector<std::uint8_t> big(100, 150);
  plat::AudioWrite(b, 3, big.data(), 100);
  EXPECT_EQ(PlayOnce(b, 8), std::vector<int>(8, 150));
  plat::AudioWrite(0, 0, data, 6);
  plat::AudioWrite(b + 100, 0, data, 6);
}

}  // namespace
