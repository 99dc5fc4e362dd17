/*
 * Drives the headless audio backend and reads back what it mixes. The fixture opens the device and
 * turns capture on, and each test creates buffers, starts them and advances the virtual clock. It
 * then reads interleaved 16-bit stereo frames to check volume, pan, one-shot end, looping,
 * playback rate, clipping of summed voices and refusal of unplayable formats.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "headless_fixture.h"
#include "platform/audio.h"
#include "sound_files.h"

namespace {

using plat::headless::AudioCaptured;

class MixerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // ASSERT here ends the test early when the device cannot open, before any buffer is made.
    ASSERT_TRUE(plat::AudioOpen());
    plat::headless::SetAudioCapture(true);
  }
  // Left and right of captured frame i.
  static std::int16_t Left(size_t i) { return AudioCaptured()[2 * i]; }
  static std::int16_t Right(size_t i) { return AudioCaptured()[2 * i + 1]; }
};

TEST_F(MixerTest, VolumeAndPanScaleAKnownBuffer) {
  std::vector<std::uint8_t> samples = soundtest::Mono16(4410, 10000);
  int b = plat::AudioCreateBuffer({1, 16, 44100}, samples.data(), static_cast<std::uint32_t>(samples.size()));
  ASSERT_NE(b, 0);
  struct Case {
    int volume, pan;
    std::int16_t left, right;
  } cases[] = {
      {0, 0, 10000, 10000},    {-600, 0, 5012, 5012},  // 10^(-6/20)
      {-600, 2000, 501, 5012},                         // 20 dB off the left
      {0, -10000, 10000, 0},                           // right side silent
      {-10000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    plat::headless::ClearAudioCaptured();
    plat::AudioSetVolume(b, c.volume);
    plat::AudioSetPan(b, c.pan);
    // Each case rewinds to 0 because the previous case's playback moved the position.
    plat::AudioSetPosition(b, 0);
    plat::AudioPlay(b, false);
    plat::headless::AdvanceMilliseconds(10);  // 441 frames
    ASSERT_EQ(AudioCaptured().size(), 2u * 441);
    EXPECT_EQ(Left(0), c.left) << c.volume << " " << c.pan;
    EXPECT_EQ(Right(440), c.right) << c.volume << " " << c.pan;
  }
}

TEST_F(MixerTest, OneShotEndsAndLoopWraps) {
  // 8-bit stereo, 100 frames: left +64, right -64 (in 8-bit steps).
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < 100; ++i) samples.insert(samples.end(), {192, 64});
  int b = plat::AudioCreateBuffer({2, 8, 44100}, samples.data(), 200);
  plat::AudioPlay(b, false);
  plat::headless::AdvanceMilliseconds(10);
  // 8-bit samples are unsigned around 128, so 192 is +64 steps, scaled by 256 to 16384.
  EXPECT_EQ(Left(0), 64 * 256);
  EXPECT_EQ(Right(99), -64 * 256);
  // The one-shot ran out after its 100 frames, so frame 100 onward is silence and the position
  // goes back to 0.
  EXPECT_EQ(Left(100), 0);
  EXPECT_FALSE(plat::AudioIsPlaying(b));
  EXPECT_EQ(plat::AudioGetPosition(b), 0u);

  plat::headless::ClearAudioCaptured();
  plat::AudioPlay(b, true);
  plat::AudioSetFrequency(b, 22050);  // half speed: 200 output frames per pass
  plat::headless::AdvanceMilliseconds(10);
  EXPECT_EQ(Left(300), 64 * 256);
  EXPECT_TRUE(plat::AudioIsPlaying(b));
  // The position counts bytes: 441 output frames at half speed advance 441 / 2 = 220 source
  // frames, 220 % 100 = 20, and two bytes a stereo 8-bit frame give 40.
  EXPECT_EQ(plat::AudioGetPosition(b), (441u / 2 % 100) * 2);

  // Two voices add and the sum saturates.
  std::vector<std::uint8_t> loud = soundtest::Mono16(441, 30000);
  // 882 bytes are 441 mono 16-bit frames, enough to cover the 5 ms played.
  int x = plat::AudioCreateBuffer({1, 16, 44100}, loud.data(), 882);
  int y = plat::AudioCreateBuffer({1, 16, 44100}, loud.data(), 882);
  plat::AudioStop(b);
  plat::headless::ClearAudioCaptured();
  plat::AudioPlay(x, false);
  plat::AudioPlay(y, false);
  plat::headless::AdvanceMilliseconds(5);
  // 30000 + 30000 = 60000 clips to the 16-bit maximum.
  EXPECT_EQ(Left(10), 32767);
}

TEST_F(MixerTest, RefusesUnplayableBuffers) {
  std::uint8_t bytes[4] = {0, 0, 0, 0};
  // Each call breaks one rule: three channels, 24 bits, a rate of 99, and 3 bytes, which is less
  // than one 4-byte stereo 16-bit frame.
  EXPECT_EQ(plat::AudioCreateBuffer({3, 16, 44100}, bytes, 4), 0);
  EXPECT_EQ(plat::AudioCreateBuffer({1, 24, 44100}, bytes, 4), 0);
  EXPECT_EQ(plat::AudioCreateBuffer({1, 16, 99}, bytes, 4), 0);
  EXPECT_EQ(plat::AudioCreateBuffer({2, 16, 44100}, bytes, 3), 0);
  // Calls on handles that name nothing are ignored.
  plat::AudioPlay(0, true);
  plat::AudioSetVolume(12345, 0);
  EXPECT_FALSE(plat::AudioIsPlaying(-1));
}

}  // namespace
