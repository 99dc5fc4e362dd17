#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/midi.h"
#include "engine/midi_notify.h"
#include "headless_fixture.h"
#include "platform/audio.h"
#include "platform/audio/synth.h"
#include "platform/messages.h"
#include "sound_files.h"

namespace {

using plat::headless::MciCommandLog;
using Log = std::vector<std::string>;

// A standard MIDI file: format 1, one track per list; a tempo of 0 is a note.
struct Event {
  std::uint32_t tick;
  std::uint32_t tempoUs;
};
std::vector<std::uint8_t> Tune(int division, const std::vector<std::vector<Event>>& tracks,
                               const std::vector<std::uint32_t>& ends) {
  std::vector<std::uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<std::uint8_t>(tracks.size()),
                                 static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division)};
  auto delta = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t b[4];
    int n = 0;
    b[n++] = v & 0x7F;
    while (v >>= 7) b[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7F));
    while (n) out.push_back(b[--n]);
  };
  for (size_t t = 0; t < tracks.size(); ++t) {
    std::vector<std::uint8_t> track;
    std::uint32_t last = 0;
    for (const Event& e : tracks[t]) {
      delta(track, e.tick - last);
      last = e.tick;
      if (e.tempoUs) {
        track.insert(track.end(), {0xFF, 0x51, 3, static_cast<std::uint8_t>(e.tempoUs >> 16),
                                   static_cast<std::uint8_t>(e.tempoUs >> 8), static_cast<std::uint8_t>(e.tempoUs)});
      } else {
        track.insert(track.end(), {0x90, 0x3C, 0x64});
      }
    }
    delta(track, ends[t] - last);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    f.insert(f.end(), {'M', 'T', 'r', 'k', 0, 0, static_cast<std::uint8_t>(track.size() >> 8),
                       static_cast<std::uint8_t>(track.size())});
    f.insert(f.end(), track.begin(), track.end());
  }
  return f;
}

class MidiTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    plat::headless::SetProgramDirectory(dir_);
    MidiInit();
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
  // The milliseconds at which the looping tune's end reached the loop, over
  // `ms` of virtual time; the sound recorded (a synthesiser) or not (none).
  std::vector<int> Ends(const char* name, bool recorded, int ms) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      plat::headless::SetAudioCapture(recorded);
      engSound::PlayMidi(name, 1);
      std::vector<int> ends;
      for (int t = 0; t < ms; ++t) {
        plat::Msg m;
        while (plat::PeekMessage(m)) {
          if (m.message == plat::MM_MCINOTIFY) {
            ends.push_back(t);
            HandleMidiNotify();
          }
        }
        plat::headless::AdvanceMilliseconds(1);
      }
      (void)!write(fds[1], ends.data(), ends.size() * sizeof(int));
      _exit(0);
    }
    close(fds[1]);
    std::vector<int> got;
    int buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.insert(got.end(), buf, buf + n / sizeof(int));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got;
  }
  const soundtest::ProgramFolder folder_;
  const std::string dir_ = folder_.Path();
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
  if (std::filesystem::exists(plat::detail::kSoundFont)) {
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
  // The synthesiser is made here (only a run that records has one), before the children fork.
  plat::headless::SetAudioCapture(true);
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

// The music's time without the synthesiser: a run that records no sound has no
// synthesiser, yet each tune must end on the very millisecond it ends with one,
// or the traces of the two kinds of run would part.
TEST_F(MidiTest, ATuneEndsOnTheSameMillisecondWithOrWithoutTheSynthesiser) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  const Case cases[] = {
      // As our own tunes are: one track, one tempo (150 a minute) at its start.
      {"one tempo", Tune(480, {{{0, 400000}, {0, 0}, {480, 0}}}, {1440})},
      // Tempo changes in two tracks at odd ticks, the second track the longer.
      {"tempo changes in two tracks",
       Tune(384, {{{0, 333333}, {97, 0}, {771, 777777}, {1001, 123457}}, {{5, 0}, {500, 600001}, {1200, 0}}},
            {1500, 1600})},
      // A coarse division: many milliseconds to a tick.
      {"seven ticks a quarter", Tune(7, {{{0, 999999}, {3, 0}, {11, 54321}}, {{1, 0}, {2, 0}}}, {30, 13})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    soundtest::WriteFile(dir_ + "/MIDI/T.MID", c.file);
    std::vector<int> silent = Ends("MIDI/T.MID", false, 5000);
    std::vector<int> heard = Ends("MIDI/T.MID", true, 5000);
    EXPECT_GE(silent.size(), 2u);
    EXPECT_EQ(silent, heard);
  }
}

// By hand: 1440 ticks at 400000 us a quarter of 480 ticks is 1.2 s; the end is
// seen on the pass after the 64-frame block whose tick reaches it.
TEST_F(MidiTest, WithoutTheSynthesiserATuneStillLastsItsLength) {
  soundtest::WriteFile(dir_ + "/MIDI/T.MID", Tune(480, {{{0, 400000}, {0, 0}}}, {1440}));
  std::vector<int> ends = Ends("MIDI/T.MID", false, 2500);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[0], 1200, 3);
  EXPECT_NEAR(ends[1] - ends[0], 1200, 3);
}

// A tune the synthesiser would refuse gets one error box naming it, and is not
// tried again until a scene asks for music again.
TEST_F(MidiTest, ARefusedTuneIsNamedOnceAndNeverRetried) {
  std::vector<std::uint8_t> noEnd = soundtest::TinyMidi(24);
  noEnd.resize(noEnd.size() - 4);  // the end-of-track event and its delta
  noEnd[21] = 8;
  std::vector<std::uint8_t> smpte = soundtest::TinyMidi(24);
  smpte[12] = 0xE7;  // 25 frames a second: no ticks a quarter
  std::vector<std::uint8_t> empty = Tune(96, {{}}, {0});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  const Case cases[] = {
      {"not MIDI at all", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"a track without its end", noEnd},
      {"SMPTE time", smpte},
      {"a tune of no length", empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::headless::ClearShownBoxes();
    soundtest::WriteFile(dir_ + "/MIDI/BAD.MID", c.file);
    engSound::PlayMidi("MIDI/BAD.MID", 1);
    for (int t = 0; t < 2000; ++t) {
      plat::Msg m;
      while (plat::PeekMessage(m)) {
        if (m.message == plat::MM_MCINOTIFY) HandleMidiNotify();
      }
      plat::headless::AdvanceMilliseconds(1);
    }
    ASSERT_EQ(plat::headless::ShownBoxes().size(), 1u);
    EXPECT_NE(plat::headless::ShownBoxes()[0].text.find("MIDI/BAD.MID"), std::string::npos);
    // Asked anew, it is tried anew.
    engSound::PlayMidi("MIDI/BAD.MID", 1);
    EXPECT_EQ(plat::headless::ShownBoxes().size(), 2u);
    engSound::StopMidi();
  }
}

TEST_F(MidiTest, TheCommandLogOfALongRunStopsGrowing) {
  for (int i = 0; i < 30000; ++i) plat::MciSendString("status midi mode", nullptr, 0);
  EXPECT_LE(plat::headless::MciCommandLog().size(), 10000u);
  EXPECT_GE(plat::headless::MciCommandLog().size(), 1000u);
}

}  // namespace
