// The music's sides and level as the player hears them: a tune played by the
// game's call, through the synthesiser and the mixer into the one stream.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/midi.h"
#include "headless_fixture.h"
#include "platform/audio.h"
#include "platform/audio/synth.h"
#include "sound_files.h"

namespace {

// The left side's peak, measured with libfluidsynth 2.3.1 and timgm6mb-soundfont
// 1.3 at 44100 Hz; every run renders the same samples. The bounds allow 25% (2 dB)
// either way for another FluidSynth release's interpolation and envelopes, and a
// level halved or doubled (6 dB) lies 4 dB beyond them.
constexpr int kLeftPeak = 3547;
constexpr int kLeftPeakLow = kLeftPeak * 4 / 5;
constexpr int kLeftPeakHigh = kLeftPeak * 5 / 4;
// The soundfont sends every instrument to the reverb, which the synthesiser
// spreads over both sides: the right side carries that alone, measured 150 (27
// dB below the left). Swapped sides put the note there, a pan lost as much as on the left.
constexpr int kRightToLeftAtMost = 10;

// One middle C of 0.25 s (piano, the default program) at velocity 100, panned hard left.
std::vector<std::uint8_t> NoteHardLeft() {
  return soundtest::OneTrackMidi({
      0x00, 0xB0, 10, 0,      // pan: hard left
      0x00, 0x90, 0x3C, 100,  // note on
      48, 0x80, 0x3C, 0x00,   // note off
  });
}

class MusicChannelsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    plat::headless::SetProgramDirectory(dir_);
    MidiInit();
  }
  const soundtest::ProgramFolder folder_;
  const std::string dir_ = folder_.Path();
};

TEST_F(MusicChannelsTest, ANoteHardLeftSoundsOnTheLeftAtItsLevel) {
  ASSERT_TRUE(std::filesystem::exists(plat::detail::kSoundFont)) << plat::detail::kSoundFont << " is missing";
  soundtest::WriteFile(dir_ + "/MIDI/LEFT.MID", NoteHardLeft());
  ASSERT_TRUE(plat::AudioOpen());
  plat::headless::SetAudioCapture(true);
  // The synthesiser outlives a back-end restart: an earlier test's reverb dies away first.
  plat::headless::AdvanceMilliseconds(3000);
  plat::headless::ClearAudioCaptured();
  engSound::PlayMidi("MIDI/LEFT.MID", 0);
  plat::headless::AdvanceMilliseconds(600);
  const std::vector<std::int16_t>& out = plat::headless::AudioCaptured();
  ASSERT_EQ(out.size(), 2u * plat::headless::kAudioRate * 600 / 1000);
  int left = 0, right = 0;
  for (std::size_t i = 0; i < out.size(); i += 2) {
    left = std::max(left, std::abs(out[i]));
    right = std::max(right, std::abs(out[i + 1]));
  }
  EXPECT_LE(right * kRightToLeftAtMost, left)
      << "the right side carries a note panned hard left: left peak " << left << ", right peak " << right;
  EXPECT_GE(left, kLeftPeakLow) << "the music plays too quietly: left peak " << left << ", measured " << kLeftPeak;
  EXPECT_LE(left, kLeftPeakHigh) << "the music plays too loudly: left peak " << left << ", measured " << kLeftPeak;
}

}  // namespace
