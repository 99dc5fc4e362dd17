#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/midi.h"
#include "engine/midi_notify.h"
#include "headless_fixture.h"
#include "platform/audio.h"
#include "platform/messages.h"
#include "sound_files.h"

namespace {

using plat::headless::MciCommandLog;
using Log = std::vector<std::string>;

class MidiTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dir_ = soundtest::TestFolder();
    plat::headless::SetProgramDirectory(dir_);
    MidiInit();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    HeadlessTest::TearDown();
  }
  std::string Open(const char* name) { return "open \"" + dir_ + "/" + name + "\" type sequencer alias midi"; }
  // Runs the message loop for `ms` of virtual time, as the window procedure
  // would handle the music's notifications; returns how many arrived.
  int Pump(int ms) {
    int notifications = 0;
    for (int t = 0; t < ms; ++t) {
      plat::Msg m;
      while (plat::PeekMessage(m)) {
        if (m.message == plat::MM_MCINOTIFY && m.wParam == plat::MCI_NOTIFY_SUCCESSFUL) {
          ++notifications;
          HandleMidiNotify();
        }
      }
      plat::headless::AdvanceMilliseconds(1);
    }
    return notifications;
  }
  std::string dir_;
};

TEST_F(MidiTest, PlayAndStopSendTheirCommandsInOrder) {
  engSound::PlayMidi("MIDI/ZKMG1.MID", 1);
  engSound::PlayMidi("MIDI/ZKMG2.MID", 1);
  Log expected = {Open("MIDI/ZKMG1.MID"), "seek midi to start",   "play midi notify",   "stop midi",
                  "close midi",           Open("MIDI/ZKMG2.MID"), "seek midi to start", "play midi notify"};
  EXPECT_EQ(MciCommandLog(), expected);
  EXPECT_EQ(MidiOpen, 1);

  plat::headless::ClearMciCommandLog();
  engSound::StopMidi();
  engSound::StopMidi();
  EXPECT_EQ(MciCommandLog(), (Log{"stop midi", "close midi"}));
  EXPECT_EQ(MidiOpen, 0);
  // A closed device gets no status query.
  HandleMidiNotify();
  EXPECT_EQ(MciCommandLog().size(), 2u);
}

TEST_F(MidiTest, FinishedTuneLoopsThroughTheNotification) {
  soundtest::WriteFile(dir_ + "/MIDI/T.MID", soundtest::TinyMidi(24));  // 0.125 s
  plat::headless::SetAudioCapture(true);
  engSound::PlayMidi("MIDI/T.MID", 1);
  char mode[32];
  EXPECT_EQ(plat::MciSendString("status midi mode", mode, sizeof(mode)), 0);
  EXPECT_STREQ(mode, "playing");
  plat::headless::ClearMciCommandLog();

  int notifications = Pump(1000);
  EXPECT_GE(notifications, 3);
  ASSERT_GE(MciCommandLog().size(), 3u);
  EXPECT_EQ(MciCommandLog()[0], "status midi mode");
  EXPECT_EQ(MciCommandLog()[1], "seek midi to start");
  EXPECT_EQ(MciCommandLog()[2], "play midi notify");
  EXPECT_EQ(MidiOpen, 1);

  // The synthesizer sounds through the mixer (when the soundfont is there).
  if (std::filesystem::exists("/usr/share/sounds/sf2/default-GM.sf2")) {
    bool heard = false;
    for (std::int16_t s : plat::headless::AudioCaptured()) heard = heard || s != 0;
    EXPECT_TRUE(heard);
  }

  // Without looping the end closes the tune.
  engSound::PlayMidi("MIDI/T.MID", 0);
  plat::headless::ClearMciCommandLog();
  EXPECT_EQ(Pump(1000), 1);
  EXPECT_EQ(MidiOpen, 0);
  EXPECT_EQ(MciCommandLog(), (Log{"status midi mode", "stop midi", "close midi"}));
}

// The loop's polls let a headless run render in large slices; every other
// audio call renders up to the clock. Both give the same samples, and the tune
// ends at the same moment. The synthesiser outlives a back-end restart (reverb
// tails and all), so each way plays in a child process forked from one state.
TEST_F(MidiTest, SlicesOfRenderingChangeNoSampleNorTheEnd) {
  soundtest::WriteFile(dir_ + "/MIDI/T.MID", soundtest::TinyMidi(60));  // 0.3125 s
  // The synthesiser is made here, before the children fork.
  engSound::PlayMidi("MIDI/T.MID", 1);
  Pump(5);
  engSound::StopMidi();
  auto play = [this](bool renderEveryMs) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      plat::headless::SetAudioCapture(true);
      engSound::PlayMidi("MIDI/T.MID", 1);
      std::vector<std::int16_t> ends;  // milliseconds at which a notification arrived
      for (int ms = 0; ms < 1000; ++ms) {
        if (renderEveryMs) plat::AudioIsPlaying(0);
        if (Pump(1) > 0) ends.push_back(static_cast<std::int16_t>(ms));
      }
      std::vector<std::int16_t> out = plat::headless::AudioCaptured();
      out.insert(out.end(), ends.begin(), ends.end());
      out.push_back(static_cast<std::int16_t>(ends.size()));
      (void)!write(fds[1], out.data(), out.size() * sizeof(std::int16_t));
      _exit(0);
    }
    close(fds[1]);
    std::vector<std::int16_t> got;
    std::int16_t buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.insert(got.end(), buf, buf + n / 2);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got;
  };
  std::vector<std::int16_t> polled = play(false);
  std::vector<std::int16_t> everyMs = play(true);
  ASSERT_FALSE(polled.empty());
  EXPECT_GE(polled.back(), 3);  // notifications: the tune looped
  EXPECT_EQ(polled.size(), everyMs.size());
  EXPECT_TRUE(polled == everyMs);
}

TEST_F(MidiTest, StoppedOrBrokenTunesNeverNotify) {
  soundtest::WriteFile(dir_ + "/MIDI/T.MID", soundtest::TinyMidi(24));
  engSound::PlayMidi("MIDI/T.MID", 1);
  engSound::StopMidi();
  EXPECT_EQ(Pump(500), 0);

  std::vector<std::uint8_t> broken = soundtest::TinyMidi(24);
  broken[21] = 0x7F;  // track length past the end
  soundtest::WriteFile(dir_ + "/MIDI/B.MID", broken);
  EXPECT_EQ(plat::MciSendString(Open("MIDI/B.MID").c_str(), nullptr, 0), plat::MCIERR_BAD_FILE);
  EXPECT_EQ(plat::MciSendString(Open("MIDI/NONE.MID").c_str(), nullptr, 0), plat::MCIERR_FILE_NOT_FOUND);
  engSound::PlayMidi("MIDI/B.MID", 1);  // plays nothing, never crashes
  EXPECT_EQ(Pump(500), 0);
  char mode[32] = "x";
  EXPECT_NE(plat::MciSendString("status midi mode", mode, sizeof(mode)), 0);
  EXPECT_STREQ(mode, "");
}

}  // namespace
