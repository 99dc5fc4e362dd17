// The SDL back end's sound under SDL's dummy audio driver: the game thread's
// changes reach the audio thread by the hand-over, what it reads back follows,
// and a tune's end comes back as MM_MCINOTIFY without the game thread locking.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/state.h"
#include "platform/audio.h"
#include "platform/messages.h"
#include "platform/plat.h"

namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RestoreProgramStartState();
    ASSERT_TRUE(plat::Init(plat::BackendKind::Sdl));
    FrameTimerStart();
    if (!plat::AudioOpen()) GTEST_SKIP() << "no dummy audio driver";
  }
  void TearDown() override { plat::Quit(); }

  // Runs the message loop's polls for up to `ms` of real time, until `done`.
  template <typename Done>
  static bool PumpUntil(int ms, Done done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
      plat::Msg m;
      while (plat::PeekMessage(m)) {
        if (m.message == plat::MM_MCINOTIFY) done.notified = true;
      }
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
};

struct SoundOver {
  int buffer;
  bool notified = false;
  bool operator()() const { return !plat::AudioIsPlaying(buffer); }
};

struct TuneOver {
  bool notified = false;
  bool operator()() const { return notified; }
};

TEST_F(SdlAudioTest, AShortSoundPlaysAndEndsThroughTheHandOver) {
  std::vector<std::int16_t> samples(4410, 1000);  // 0.1 s
  plat::AudioFormat format{1, 16, 44100};
  int buffer = plat::AudioCreateBuffer(format, samples.data(), static_cast<std::uint32_t>(samples.size() * 2));
  ASSERT_NE(buffer, 0);
  plat::AudioSetFrequency(buffer, 22050);
  EXPECT_EQ(plat::AudioGetFrequency(buffer), 22050u);
  plat::AudioPlay(buffer, false);
  // The game thread sees its own change at once, before the audio thread has it.
  EXPECT_TRUE(plat::AudioIsPlaying(buffer));
  EXPECT_TRUE(PumpUntil(3000, SoundOver{buffer}));
  EXPECT_EQ(plat::AudioGetPosition(buffer), 0u);
}

TEST_F(SdlAudioTest, ATunesEndComesBackAsANotification) {
  // 96 ticks a quarter at 120 a minute: 24 ticks are 0.125 s.
  const std::vector<std::uint8_t> tune = {'M',  'T',  'h',  'd',  0,    0, 0, 6,    0,    0,    0,    1,
                                          0,    96,   'M',  'T',  'r',  'k', 0, 0,  0,    12,   0x00, 0x90,
                                          0x3C, 0x64, 24,   0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
  std::string path = "/tmp/shooter-sdl-audio-" + std::to_string(getpid()) + ".mid";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(tune.data(), 1, tune.size(), f);
  std::fclose(f);
  std::string open = "open \"" + path + "\" type sequencer alias midi";
  ASSERT_EQ(plat::MciSendString(open.c_str(), nullptr, 0), 0);
  ASSERT_EQ(plat::MciSendString("play midi notify", nullptr, 0), 0);
  char mode[32];
  plat::MciSendString("status midi mode", mode, sizeof mode);
  EXPECT_STREQ(mode, "playing");
  EXPECT_TRUE(PumpUntil(5000, TuneOver{}));
  plat::MciSendString("status midi mode", mode, sizeof mode);
  EXPECT_STREQ(mode, "stopped");
  plat::MciSendString("close midi", nullptr, 0);
  unlink(path.c_str());
}

}  // namespace
