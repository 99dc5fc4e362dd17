/*
 * Tests the sound slot table behind engSound::LoadObject and engSound::Play against the headless
 * platform. It covers loading a wave into a slot with a number of buffers, playing them in turn,
 * the clamped volume, frequency and pan controls, echo replay, pause, format change, release and
 * reload, and the message boxes shown on failure. Each test writes a 100 ms mono wave into a fresh
 * program folder and calls Start to initialise sound and empty the slots. Results are read from
 * SoundSlotTable and the platform's audio queries. Time passes only through
 * plat::headless::AdvanceMilliseconds and FrameSeconds.
 */
#include <filesystem>
#include <string>

#include "engine/frame_pacer.h"
#include "engine/sound_objects.h"
#include "engine/sound_play.h"
#include "headless_fixture.h"
#include "platform/audio.h"
#include "sound_files.h"

namespace {

using plat::headless::ShownBoxes;

class SoundTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Relative names such as SOUND/A.WAV resolve inside this test's own folder.
    plat::headless::SetProgramDirectory(dir_);
    // 100 ms at 22050 Hz.
    soundtest::WriteFile(dir_ + "/SOUND/A.WAV", soundtest::Wave(1, 16, 22050, soundtest::Mono16(2205, 1000)));
  }
  void Start() {
    ASSERT_EQ(SoundInit(), 1);
    SoundEmptySlots();
  }
  // Asks the platform whether one buffer of a slot is playing.
  static bool Playing(int slot, int b) { return plat::AudioIsPlaying(SoundSlotTable[slot].buffers[b]); }
  // Returns the text of the last message box shown, or an empty string when none has been shown.
  static std::string LastBox() { return ShownBoxes().empty() ? "" : ShownBoxes().back().text; }
  // folder_ is declared before dir_ so it is constructed first: members are initialised in
  // declaration order, and dir_ reads folder_'s path.
  const soundtest::ProgramFolder folder_;
  const std::string dir_ = folder_.Path();
};

TEST_F(SoundTest, MixCountGivesBuffersAndEchoState) {
  Start();
  struct Case {
    int copies, buffers, echo;
  } cases[] = {{1, 1, -1}, {-1, 1, -1}, {3, 3, 0}, {-3, 3, -1}};
  for (const Case& c : cases) {
    int slot = engSound::LoadObject("SOUND/A.WAV", c.copies);
    ASSERT_GE(slot, 0) << c.copies;
    const SoundSlotRecord& s = SoundSlotTable[slot];
    EXPECT_EQ(s.bufferCount, c.buffers) << c.copies;
    EXPECT_EQ(s.echoStep, c.echo) << c.copies;
    for (int b = 0; b < kSoundMaxBuffers; ++b) EXPECT_EQ(s.buffers[b] != 0, b < c.buffers) << c.copies;
    EXPECT_EQ(s.baseFrequency, 22050u);
    EXPECT_STREQ(s.name, "SOUND/A.WAV");
  }
  EXPECT_TRUE(ShownBoxes().empty());

  // Eleven copies: refused before a slot is taken.
  EXPECT_EQ(engSound::LoadObject("SOUND/A.WAV", 11), -1);
  EXPECT_NE(LastBox().find("engSound::LoadObject : ミックス数が多過ぎます"), std::string::npos);
  EXPECT_EQ(engSound::LoadObject("SOUND/A.WAV", 1), 4);
}

TEST_F(SoundTest, SlotTableFillsAtSeventy) {
  Start();
  // Slots fill in order up to kSoundSlotCount, and the next load fails with a box. Releasing slot
  // 5 frees it, and the next load reuses slot 5.
  for (int i = 0; i < kSoundSlotCount; ++i) ASSERT_EQ(engSound::LoadObject("SOUND/A.WAV", 1), i);
  EXPECT_EQ(engSound::LoadObject("SOUND/A.WAV", 1), -1);
  EXPECT_NE(LastBox().find("オブジェクト数が多過ぎます"), std::string::npos);
  SoundReleaseObject(5);
  EXPECT_EQ(SoundSlotTable[5].used, 0);
  EXPECT_EQ(engSound::LoadObject("SOUND/A.WAV", 1), 5);
}

TEST_F(SoundTest, LoadFailures) {
  Start();
  // A missing file returns -1, shows a box and takes no slot.
  EXPECT_EQ(engSound::LoadObject("SOUND/NONE.WAV", 1), -1);
  EXPECT_NE(LastBox().find("WAVEリソースが見つかりません"), std::string::npos);
  EXPECT_EQ(SoundSlotTable[0].used, 0);

  // A name over 30 characters loads, keeps its slot, but gives no handle.
  std::string longName = "SOUND/ABCDEFGHIJKLMNOPQRSTU.WAV";
  ASSERT_EQ(longName.size(), 31u);
  std::filesystem::copy_file(dir_ + "/SOUND/A.WAV", dir_ + "/" + longName);
  EXPECT_EQ(engSound::LoadObject(longName.c_str(), 1), -1);
  EXPECT_NE(LastBox().find("ファイル名またはリソース名が長すぎます"), std::string::npos);
  // The long name's slot stays used but with an empty name, so the later load takes a different
  // slot.
  EXPECT_EQ(SoundSlotTable[0].used, 1);
  EXPECT_STREQ(SoundSlotTable[0].name, "");

  // A failed load's handle and indexes past the slot play nothing.
  int slot = engSound::LoadObject("SOUND/A.WAV", 3);
  // None of these calls plays anything: slot -1, slot kSoundSlotCount and buffer 3 all lie past
  // the table or the slot's three buffers, and volume and echo calls on slot -1 do nothing either.
  // nextBuffer stays 0.
  engSound::Play(-1, -1);
  engSound::Play(kSoundSlotCount, 0);
  engSound::Play(slot, 3);
  SoundSetVolume(-1, -5, -1);
  SoundEchoStep(-1, 1, 1, 1);
  for (int b = 0; b < 3; ++b) EXPECT_FALSE(Playing(slot, b));
  EXPECT_EQ(SoundSlotTable[slot].nextBuffer, 0);
}

TEST_F(SoundTest, RoundRobinPlaysBuffersInTurn) {
  Start();
  int slot = engSound::LoadObject("SOUND/A.WAV", 3);
  // Each play starts the next buffer while the earlier ones keep playing. After three plays the
  // turn has wrapped to 0, so once everything is stopped the fourth play starts buffer 0 and
  // leaves nextBuffer at 1.
  bool expected[4][3] = {{true, false, false}, {true, true, false}, {true, true, true}, {true, false, false}};
  for (int play = 0; play < 4; ++play) {
    if (play == 3) SoundStop(slot, -1);
    engSound::Play(slot, -1);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Playing(slot, b), expected[play][b]) << play << " " << b;
  }
  EXPECT_EQ(SoundSlotTable[slot].nextBuffer, 1);

  // One buffer: every play restarts it.
  int one = engSound::LoadObject("SOUND/A.WAV", 1);
  engSound::Play(one, -1);
  // After 50 ms the cursor has moved, and a replay sets it back to 0. 150 ms later the 100 ms
  // sound has ended, while a looped play is still going after the same time.
  plat::headless::AdvanceMilliseconds(50);
  EXPECT_GT(SoundGetPlayCursor(one), 0u);
  engSound::Play(one, -1);
  EXPECT_EQ(SoundGetPlayCursor(one), 0u);
  plat::headless::AdvanceMilliseconds(150);
  EXPECT_FALSE(Playing(one, 0));
  SoundPlayLoop(one, 0);
  plat::headless::AdvanceMilliseconds(150);
  EXPECT_TRUE(Playing(one, 0));
}

TEST_F(SoundTest, ControlsClampAndReachTheBuffer) {
  Start();
  int slot = engSound::LoadObject("SOUND/A.WAV", 2);
  const SoundSlotRecord& s = SoundSlotTable[slot];
  // Volume is kept in hundredths and clamped to -10000 to 0. Adding 5 at 0 stays at 0, setting
  // -150 clamps -15000 to -10000, and adding 30 gives -7000. Buffer 1 is untouched.
  SoundAddVolume(slot, 5, 0);
  EXPECT_EQ(s.volume[0], 0);
  SoundSetVolume(slot, -150, 0);
  EXPECT_EQ(s.volume[0], -10000);
  SoundAddVolume(slot, 30, 0);
  EXPECT_EQ(s.volume[0], -7000);
  EXPECT_EQ(s.volume[1], 0);

  // Frequency offsets count in hundreds of hertz from the 22050 base, clamped to 100 to 100000.
  // Adding -30000 reaches the floor, an offset of 2000 the ceiling, and -20 gives 20050. Buffer -1
  // applies to every buffer.
  SoundAddFrequency(slot, -30000, 0);
  EXPECT_EQ(s.frequency[0], 100u);
  EXPECT_EQ(plat::AudioGetFrequency(s.buffers[0]), 100u);
  SoundSetFrequencyOffset(slot, 2000, -1);
  EXPECT_EQ(s.frequency[0], 100000u);
  EXPECT_EQ(s.frequency[1], 100000u);
  SoundSetFrequencyOffset(slot, -20, -2);  // -2: the next buffer, 0
  EXPECT_EQ(s.frequency[0], 20050u);
  SoundResetFrequency(slot, -1);
  EXPECT_EQ(plat::AudioGetFrequency(s.buffers[1]), 22050u);

  // Pan is also kept in hundredths and clamped to -10000 to 10000. Adding 250 reaches 10000,
  // setting -30 gives -3000, SoundPanRight sets 10000 and SoundResetPan with -1 clears every
  // buffer.
  SoundAddPan(slot, 250, 1);
  EXPECT_EQ(s.pan[1], 10000);
  SoundSetPan(slot, -30, 1);
  EXPECT_EQ(s.pan[1], -3000);
  SoundPanRight(slot, 0);
  EXPECT_EQ(s.pan[0], 10000);
  SoundResetPan(slot, -1);
  EXPECT_EQ(s.pan[0], 0);
}

TEST_F(SoundTest, EchoReplaysAtFallingVolume) {
  Start();
  int slot = engSound::LoadObject("SOUND/A.WAV", 3);
  SoundSetVolume(slot, -20, 1);
  SoundSetFrequencyOffset(slot, 10, 2);
  engSound::Play(slot, -2);  // resets every buffer, then plays buffer 0
  const SoundSlotRecord& s = SoundSlotTable[slot];
  EXPECT_EQ(s.volume[1], 0);
  EXPECT_EQ(s.frequency[2], 22050u);
  EXPECT_EQ(s.echoStep, 1);
  EXPECT_TRUE(s.echoPanDirection == 1 || s.echoPanDirection == -1);

  FrameSeconds = 0.1f;  // two frames per 200 ms echo
  int expectedVolume[3] = {-500, -1000, -1500};
  int expectedBuffer[3] = {1, 2, 0};
  for (int echo = 0; echo < 3; ++echo) {
    SoundStop(slot, 0);
    // At 0.1 s a frame, the first SoundEchoStep of each pair is not yet due and the second one
    // plays. With these arguments each echo moves to the next buffer (1, 2, then 0) at 500
    // hundredths lower: -500, -1000, then -1500. After the third echo echoStep returns to 0, and
    // further calls change nothing.
    SoundEchoStep(slot, 200, 3, 5);
    EXPECT_EQ(s.echoStep, echo + 1) << "not yet due";
    SoundEchoStep(slot, 200, 3, 5);
    int b = expectedBuffer[echo];
    EXPECT_EQ(s.volume[b], expectedVolume[echo]) << echo;
    EXPECT_TRUE(Playing(slot, b)) << echo;
  }
  EXPECT_EQ(s.echoStep, 0);
  SoundEchoStep(slot, 200, 3, 5);
  SoundEchoStep(slot, 200, 3, 5);
  EXPECT_EQ(s.volume[1], -500) << "the echo is over";

  // The pan sweep turns at 30 hundreds.
  engSound::Play(slot, -2);
  SoundSlotTable[slot].echoPanDirection = 1;
  SoundSlotTable[slot].echoPan = 25.0f;
  // The sweep moves echoPan from 25 towards 30, stops at 30 and turns its direction. The pan it
  // sets, 30 times 100, goes to buffer 2.
  SoundEchoPanStep(slot, 0, 3, 1, 1.0f);
  EXPECT_EQ(s.echoPan, 30.0f);
  EXPECT_EQ(s.echoPanDirection, -1);
  EXPECT_EQ(s.pan[2], 3000);  // the next buffer after the play of buffer 1
  // A stop with a negative index ends the echo.
  SoundStop(slot, -1);
  EXPECT_EQ(s.echoStep, 0);
}

TEST_F(SoundTest, PauseResumesFromItsCursor) {
  Start();
  int slot = engSound::LoadObject("SOUND/A.WAV", 1);
  engSound::Play(slot, 0);
  plat::headless::AdvanceMilliseconds(40);
  // A pause with -1 stops every buffer and saves each cursor. 40 ms at 22050 Hz is 882 frames of 2
  // bytes, or 1764 bytes. After 500 ms more, toggling again resumes from that same cursor.
  SoundTogglePause(slot, -1);
  EXPECT_FALSE(Playing(slot, 0));
  std::uint32_t cursor = SoundSlotTable[slot].pauseCursor[0];
  EXPECT_EQ(cursor, 882u * 2);  // 40 ms of 22050 Hz, 2 bytes a frame
  plat::headless::AdvanceMilliseconds(500);
  SoundTogglePause(slot, 0);
  EXPECT_TRUE(Playing(slot, 0));
  EXPECT_EQ(SoundGetPlayCursor(slot), cursor);
}

TEST_F(SoundTest, FormatChangeAndReloadKeepSettings) {
  Start();
  int slot = engSound::LoadObject("SOUND/A.WAV", 2);
  SoundSetVolume(slot, -10, 1);
  SoundSetFrequencyOffset(slot, 5, 0);
  // The format change rebuilds the buffers with their settings kept: buffer 1's volume of -1000,
  // and 22050 plus 500 Hz on buffer 0.
  EXPECT_EQ(engSound::SelectFormat(2, 44, 16), 1);
  const SoundSlotRecord& s = SoundSlotTable[slot];
  ASSERT_NE(s.buffers[1], 0);
  EXPECT_EQ(s.volume[1], -1000);
  EXPECT_EQ(plat::AudioGetFrequency(s.buffers[0]), 22550u);

  // SoundRelease frees the buffers but keeps the slot marked used, so SoundReloadAll can rebuild
  // it with the same frequency.
  SoundRelease();
  EXPECT_EQ(s.buffers[0], 0);
  EXPECT_EQ(s.used, 1);
  SoundReloadAll();
  EXPECT_EQ(plat::AudioGetFrequency(s.buffers[0]), 22550u);
  engSound::Play(slot, -1);
  EXPECT_TRUE(Playing(slot, 0));

  // A format that cannot be selected returns 0 with a box and leaves every slot without buffers.
  EXPECT_EQ(engSound::SelectFormat(3, 44, 16), 0);
  EXPECT_NE(LastBox().find("engSound::SelectFormat : 再生フォーマットを変更できません"), std::string::npos);
  // The slots stay without buffers and play nothing.
  EXPECT_EQ(s.buffers[0], 0);
  engSound::Play(slot, -1);
  SoundTogglePause(slot, -1);
}

TEST_F(SoundTest, NoDeviceRunsSilently) {
  // With no audio device, SoundInit returns 0 and shows one box, and a second SoundInit shows no
  // further box. After that LoadObject fails, Play does nothing, SelectFormat returns 1 and
  // SoundRelease runs, all without another box.
  plat::headless::SetAudioDeviceMissing(true);
  EXPECT_EQ(SoundInit(), 0);
  SoundEmptySlots();
  EXPECT_EQ(SoundInit(), 0);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(engSound::LoadObject("SOUND/A.WAV", 1), -1);
  engSound::Play(-1, -1);
  EXPECT_EQ(engSound::SelectFormat(2, 44, 16), 1);
  SoundRelease();
  EXPECT_EQ(ShownBoxes().size(), 1u);
}

TEST_F(SoundTest, BrokenWaveGetsTheErrorBox) {
  Start();
  std::vector<std::uint8_t> wave = soundtest::Wave(1, 16, 22050, soundtest::Mono16(100, 1));
  wave.resize(wave.size() - 10);  // data chunk runs past the end
  soundtest::WriteFile(dir_ + "/SOUND/CUT.WAV", wave);
  EXPECT_EQ(engSound::LoadObject("SOUND/CUT.WAV", 1), -1);
  EXPECT_NE(LastBox().find("WAVEリソースが見つかりません"), std::string::npos);
  // An empty data chunk reads but makes no buffer.
  soundtest::WriteFile(dir_ + "/SOUND/EMPTY.WAV", soundtest::Wave(1, 16, 22050, {}));
  // An empty data chunk parses, but no buffer can be made from it. The load fails with its own box
  // and frees slot 0 again.
  EXPECT_EQ(engSound::LoadObject("SOUND/EMPTY.WAV", 3), -1);
  EXPECT_NE(LastBox().find("サウンドバッファが生成できません"), std::string::npos);
  EXPECT_EQ(SoundSlotTable[0].used, 0);
}

}  // namespace
