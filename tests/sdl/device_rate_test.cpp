// The SDL back end on a device that runs at another rate than the one it asks
// for (SDL may give 48 kHz for the 44.1 kHz asked): a sound effect lasts its
// length on its side, and a note of the music keeps its pitch and the tune its
// tempo. No SDL driver runs at a rate of its own choosing, so a stand-in takes
// the place of SDL's call that opens the device: what the back end asks goes to
// SDL's dummy driver at the rate under test, fed silence, while the test calls
// the back end's callback itself and reads what it renders.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/synth.h"
#include "platform/plat.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/surface.h"
#include "tests/sound_files.h"
#include "tests/temp_folder.h"

namespace {

// The device the stand-in opened, and the back end's callback it kept.
struct StandInDevice {
  int rate = 0;
  SDL_AudioCallback callback = nullptr;
  void* userdata = nullptr;
};
StandInDevice g_device;

void Silence(void*, Uint8* stream, int len) { std::memset(stream, 0, static_cast<std::size_t>(len)); }

// SDL_OpenAudioDevice for the back end: its request and the changes it allows,
// but at the test's rate and fed silence.
SDL_AudioDeviceID OpenAtTheTestsRate(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                     SDL_AudioSpec* obtained, int allowedChanges) {
  SDL_AudioSpec atTheTestsRate = *desired;
  atTheTestsRate.freq = g_device.rate;
  atTheTestsRate.callback = Silence;
  atTheTestsRate.userdata = nullptr;
  g_device.callback = desired->callback;
  g_device.userdata = desired->userdata;
  return SDL_OpenAudioDevice(device, iscapture, &atTheTestsRate, obtained, allowedChanges);
}

// A sound effect: 0.1 s at 22050 Hz, mono, of one level, panned hard left.
constexpr std::uint32_t kEffectRate = 22050;
constexpr int kEffectFrames = 2205;
constexpr std::int16_t kEffectLevel = 8000;

// The tune: A below middle C (220 Hz; piano, the default program) for 96
// ticks, 0.5 s at the file's 120 beats a minute, where the tune ends.
constexpr std::uint8_t kNote = 57;
constexpr double kNoteHz = 220.0;
constexpr double kTuneSeconds = 0.5;
// The synthesiser's highest rate: a device beyond it gets the music of a
// synthesiser at this rate, whose blocks are longer than the device's.
constexpr int kSynthRateAtMost = 96000;
// Half a semitone: a soundfont's tuning and a piano's stretched partials lie
// inside it (measured +0.5 % with timgm6mb-soundfont, +1.5 % with
// fluid-soundfont-gm), a rate mistaken for 44.1 kHz at 48 kHz (8.8 %) far beyond.
constexpr double kPitchTolerance = 0.03;

std::vector<std::uint8_t> Tune() {
  return soundtest::OneTrackMidi({
      0x00, 0x90, kNote, 100,  // note on
      96, 0x80, kNote, 0,      // note off, the tune's end
  });
}

// Where the pitch is measured: past the note's attack, a few dozen periods.
constexpr double kPitchFromSeconds = 0.1;
constexpr double kPitchWindowSeconds = 0.1;
// The lags searched: 60 Hz to 1 kHz.
constexpr double kLowestHz = 60.0;
constexpr double kHighestHz = 1000.0;

// The fundamental of the stereo frames [from, from + length), both sides
// summed, by autocorrelation: the shortest period whose correlation comes
// near the best, so a note's overtones do not pass for it nor its octave below.
double Fundamental(const std::vector<std::int16_t>& stereo, int rate, std::size_t from, std::size_t length) {
  const int minLag = static_cast<int>(rate / kHighestHz);
  const int maxLag = static_cast<int>(rate / kLowestHz) + 1;
  std::vector<double> x(length + static_cast<std::size_t>(maxLag) + 1);
  for (std::size_t i = 0; i < x.size() && 2 * (from + i) + 1 < stereo.size(); ++i)
    x[i] = double(stereo[2 * (from + i)]) + stereo[2 * (from + i) + 1];
  std::vector<double> r(static_cast<std::size_t>(maxLag) + 2, 0.0);
  double best = 0.0;
  for (int lag = minLag - 1; lag <= maxLag + 1; ++lag) {
    double xy = 0.0, xx = 0.0, yy = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
      xy += x[i] * x[i + static_cast<std::size_t>(lag)];
      xx += x[i] * x[i];
      yy += x[i + static_cast<std::size_t>(lag)] * x[i + static_cast<std::size_t>(lag)];
    }
    r[static_cast<std::size_t>(lag)] = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
    if (lag >= minLag && lag <= maxLag) best = std::max(best, r[static_cast<std::size_t>(lag)]);
  }
  if (best <= 0.5) return 0.0;  // no steady tone
  for (int lag = minLag; lag <= maxLag; ++lag) {
    const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
    if (b < 0.9 * best || b < a || b < c) continue;
    // The peak between the samples, on the parabola through the three.
    const double shift = (a - c) / (2.0 * (a - 2.0 * b + c));
    return rate / (lag + (std::isfinite(shift) ? shift : 0.0));
  }
  return 0.0;
}

class DeviceRateTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    g_device = StandInDevice{GetParam()};
    plat::detail::SetSdlOpenAudioDeviceCall(OpenAtTheTestsRate);
    ASSERT_TRUE(plat::Init(plat::BackendKind::Sdl));
    ASSERT_TRUE(plat::AudioOpen());
    ASSERT_NE(g_device.callback, nullptr) << "the back end opened no device through the stand-in";
  }
  void TearDown() override {
    plat::Quit();
    plat::detail::SetSdlOpenAudioDeviceCall(nullptr);
  }

  // What a frame does: the game thread's sound changes go to the audio thread.
  static void HandOver() {
    plat::Surface none;
    plat::Present(none, plat::PresentRect{0, 0, 0, 0});
  }

  // The device asks for `frames` more frames, as SDL's audio thread would.
  static void Pull(std::vector<std::int16_t>& out, int frames) {
    const std::size_t at = out.size();
    out.resize(at + 2 * static_cast<std::size_t>(frames));
    g_device.callback(g_device.userdata, reinterpret_cast<Uint8*>(out.data() + at), frames * 4);
  }
};

TEST_P(DeviceRateTest, ASoundEffectLastsItsLengthOnItsSide) {
  const int rate = GetParam();
  std::vector<std::uint8_t> samples = soundtest::Mono16(kEffectFrames, kEffectLevel);
  const int buffer = plat::AudioCreateBuffer(plat::AudioFormat{1, 16, kEffectRate}, samples.data(),
                                             static_cast<std::uint32_t>(samples.size()));
  ASSERT_NE(buffer, 0);
  plat::AudioSetPan(buffer, -10000);
  plat::AudioPlay(buffer, false);
  HandOver();
  std::vector<std::int16_t> out;
  // Twice its length in the device's blocks: the sound and silence after it.
  for (int pulled = 0; pulled < 2 * kEffectFrames * rate / static_cast<int>(kEffectRate); pulled += 1024)
    Pull(out, 1024);
  int sounding = 0, soundingRight = 0;
  for (std::size_t i = 0; i < out.size(); i += 2) {
    sounding += out[i] != 0;
    soundingRight += out[i + 1] != 0;
  }
  const int expected = kEffectFrames * rate / static_cast<int>(kEffectRate);
  EXPECT_NEAR(sounding, expected, 2) << "a 0.1 s sound lasts " << sounding << " frames on the left at " << rate
                                     << " Hz";
  EXPECT_EQ(soundingRight, 0) << "a sound panned hard left sounds on the right";
  // The game reads back the end at the next hand-over.
  HandOver();
  EXPECT_FALSE(plat::AudioIsPlaying(buffer));
}

TEST_P(DeviceRateTest, TheMusicKeepsItsPitchAndTempo) {
  ASSERT_TRUE(std::filesystem::exists(plat::detail::kSoundFont)) << plat::detail::kSoundFont << " is missing";
  const int rate = GetParam();
  const TempFolder folder("device-rate");
  const std::string path = folder / "tune.mid";
  ASSERT_NO_FATAL_FAILURE(soundtest::WriteFile(path, Tune()));
  const std::string open = "open \"" + path + "\" type sequencer alias midi";
  ASSERT_EQ(plat::MciSendString(open.c_str(), nullptr, 0), 0);
  ASSERT_EQ(plat::MciSendString("play midi", nullptr, 0), 0);
  HandOver();
  // The synthesiser's own blocks, so the tune's end shows to the block.
  constexpr int kSlice = 64;
  std::vector<std::int16_t> out;
  char mode[32] = "playing";
  // Four seconds at most: far beyond the tune, however slow.
  while (std::strcmp(mode, "playing") == 0 && out.size() < 2u * 4 * static_cast<std::size_t>(rate)) {
    Pull(out, kSlice);
    plat::MciSendString("status midi mode", mode, sizeof mode);
  }
  plat::MciSendString("close midi", nullptr, 0);
  const double ended = static_cast<double>(out.size() / 2) / rate;
  const double threeSynthBlocks = 3.0 * kSlice / std::min(rate, kSynthRateAtMost);
  EXPECT_NEAR(ended, kTuneSeconds, threeSynthBlocks) << "the tune's tempo at " << rate << " Hz";

  const double hz = Fundamental(out, rate, static_cast<std::size_t>(kPitchFromSeconds * rate),
                                static_cast<std::size_t>(kPitchWindowSeconds * rate));
  EXPECT_NEAR(hz, kNoteHz, kNoteHz * kPitchTolerance) << "the note's pitch at " << rate << " Hz";
}

// 44.1 kHz is the rate the back end asks for; the others are rates a device gives
// instead, 192 kHz beyond the synthesiser's.
INSTANTIATE_TEST_SUITE_P(Rates, DeviceRateTest, ::testing::Values(48000, 22050, 44100, 192000),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Hz"; });

}  // namespace
