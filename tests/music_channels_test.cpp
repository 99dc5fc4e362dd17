// The music's sides and level as the player hears them: a tune played by the
// game's call, through the synthesiser and the mixer into the one stream.
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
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

// The level the game means for its music: FluidSynth's gain (its default, 0.2,
// leaves the music far below the sound effects). Written here, not read from
// the game's settings, so that a changed setting shows.
constexpr double kMusicGain = 0.6;
// The music is compared with the same tune rendered by FluidSynth itself at its
// defaults but for that gain, with the game's soundfont (whichever General MIDI
// font the system names): each side's peak lies within this share of the
// reference's left peak. A level halved or doubled misses it by half the peak or more.
constexpr double kPeakTolerance = 0.05;
// Swapped sides miss by the difference of the reference's sides, which must
// be well beyond the tolerance: a soundfont's stereo piano keeps a part of a
// note panned hard left on the right (measured: nothing but the reverb, 4 %
// of the left, with timgm6mb-soundfont; 62 % with fluid-soundfont-gm).
constexpr double kRightOfLeftAtMost = 0.8;
// The note and its release.
constexpr int kMilliseconds = 600;

struct Peaks {
  int left = 0;
  int right = 0;
};

Peaks PeaksOf(const std::vector<std::int16_t>& stereo) {
  Peaks p;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    p.left = std::max(p.left, std::abs(int{stereo[i]}));
    p.right = std::max(p.right, std::abs(int{stereo[i + 1]}));
  }
  return p;
}

// One middle C of 0.25 s (piano, the default program) at velocity 100, panned hard left.
std::vector<std::uint8_t> NoteHardLeft() {
  return soundtest::OneTrackMidi({
      0x00, 0xB0, 10, 0,      // pan: hard left
      0x00, 0x90, 0x3C, 100,  // note on
      48, 0x80, 0x3C, 0x00,   // note off
  });
}

// A sample of FluidSynth's in 16-bit units, as a peak.
int Level(float sample) { return static_cast<int>(std::lround(std::min(std::fabs(sample) * 32768.0f, 32768.0f))); }

// The tune played by FluidSynth alone, on the synthesiser's own blocks and its
// player timed by them: what the music must sound like in the game's output.
Peaks ReferencePeaks(const std::vector<std::uint8_t>& tune, int rate) {
  Peaks p;
  fluid_settings_t* settings = new_fluid_settings();
  if (settings) {
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setnum(settings, "synth.gain", kMusicGain);
  }
  fluid_synth_t* synth = settings ? new_fluid_synth(settings) : nullptr;
  fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
  if (player && fluid_synth_sfload(synth, plat::detail::kSoundFont, 1) != FLUID_FAILED &&
      fluid_player_add_mem(player, tune.data(), tune.size()) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
    constexpr int kBlock = 64;
    float left[kBlock], right[kBlock];
    for (int done = 0; done < rate * kMilliseconds / 1000; done += kBlock) {
      fluid_synth_write_float(synth, kBlock, left, 0, 1, right, 0, 1);
      for (int i = 0; i < kBlock; ++i) {
        p.left = std::max(p.left, Level(left[i]));
        p.right = std::max(p.right, Level(right[i]));
      }
    }
  }
  if (player) delete_fluid_player(player);
  if (synth) delete_fluid_synth(synth);
  if (settings) delete_fluid_settings(settings);
  return p;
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
  ASSERT_NO_FATAL_FAILURE(soundtest::WriteFile(dir_ + "/MIDI/LEFT.MID", NoteHardLeft()));
  ASSERT_TRUE(plat::AudioOpen());
  plat::headless::SetAudioCapture(true);
  // The synthesiser outlives a back-end restart: an earlier test's reverb dies away first.
  plat::headless::AdvanceMilliseconds(3000);
  plat::headless::ClearAudioCaptured();
  engSound::PlayMidi("MIDI/LEFT.MID", 0);
  plat::headless::AdvanceMilliseconds(kMilliseconds);
  const std::vector<std::int16_t>& out = plat::headless::AudioCaptured();
  ASSERT_EQ(out.size(), 2u * plat::headless::kAudioRate * kMilliseconds / 1000);
  const Peaks game = PeaksOf(out);
  const Peaks reference = ReferencePeaks(NoteHardLeft(), plat::headless::kAudioRate);
  ASSERT_GT(reference.left, 0) << "FluidSynth played nothing with " << plat::detail::kSoundFont;
  ASSERT_LE(reference.right, reference.left * kRightOfLeftAtMost)
      << "the soundfont plays a note panned hard left on both sides: left peak " << reference.left << ", right peak "
      << reference.right;
  const double tolerance = reference.left * kPeakTolerance;
  EXPECT_NEAR(game.left, reference.left, tolerance)
      << "the music's left side is not FluidSynth's at the level meant: game " << game.left << ", reference "
      << reference.left;
  EXPECT_NEAR(game.right, reference.right, tolerance)
      << "the music's right side is not FluidSynth's at the level meant: game " << game.right << ", reference "
      << reference.right;
}

}  // namespace
