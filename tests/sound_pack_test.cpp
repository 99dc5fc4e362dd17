/*
 * Tests sound packs from end to end. Waves written under a per-test program folder are packed from
 * its SOUND folder by BuildSoundPack, then loaded by name either as whole sounds through
 * engSound::LoadPack or as ring-buffered streams through engSound::LoadStream, and played on the
 * headless audio back end. Each test starts with the headless platform pointed at its own folder,
 * sound initialized and the slot table emptied. Tests check slot fields in SoundSlotTable and the
 * message boxes the platform recorded. Every second of a test wave holds one distinct byte value,
 * so a captured sample shows which second was playing. The stream tests call engSound::Streaming
 * before each 16 ms step of headless time.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sound_objects.h"
#include "engine/sound_pack.h"
#include "engine/sound_play.h"
#include "engine/sound_stream.h"
#include "headless_fixture.h"
#include "platform/audio.h"
#include "sound_files.h"

namespace {

using plat::headless::ShownBoxes;

// 8000 Hz, 8-bit mono: 8000 bytes a second; second k of a sound holds 128 + 16 (k + 1).
constexpr std::uint32_t kRate = 8000;
// Builds `seconds` seconds of 8-bit samples, each second kRate bytes of one value. For example,
// Seconds(2) is 8000 bytes of 144 followed by 8000 bytes of 160.
std::vector<std::uint8_t> Seconds(int seconds) {
  std::vector<std::uint8_t> v;
  for (int k = 0; k < seconds; ++k) v.insert(v.end(), kRate, static_cast<std::uint8_t>(128 + 16 * (k + 1)));
  return v;
}

// Reads the file one byte at a time. A file that cannot be opened gives an empty vector, so a
// missing pack reads as size 0 instead of stopping the test here.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::vector<std::uint8_t> v;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    int c;
    while ((c = std::fgetc(f)) != EOF) v.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
  }
  return v;
}

class SoundPackTest : public HeadlessTest {
 protected:
  // The program directory is set before SoundInit, and the ASSERT stops the test when sound fails
  // to start. Emptying the slots keeps slots taken by earlier tests from carrying over into this
  // one.
  void SetUp() override {
    HeadlessTest::SetUp();
    plat::headless::SetProgramDirectory(dir_);
    ASSERT_EQ(SoundInit(), 1);
    SoundEmptySlots();
  }
  // Writes a mono 8-bit wave at kRate holding Seconds(seconds). The name is relative to the
  // program folder, so a subfolder such as SOUND has to be part of it.
  void WriteWave(const std::string& name, int seconds) {
    soundtest::WriteFile(dir_ + "/" + name, soundtest::Wave(1, 8, kRate, Seconds(seconds)));
  }
  // A pack of the named waves, built from the SOUND folder.
  void BuildPack(std::initializer_list<std::pair<const char*, int>> waves) {
    // Waves go under SOUND, the folder the pack is built from. Flag 1 builds SE.PAK afresh (the
    // first test shows that 0 appends), and the pack is then selected so later loads read it.
    for (auto& w : waves) WriteWave(std::string("SOUND/") + w.first, w.second);
    ASSERT_EQ(BuildSoundPack("SE.PAK", "SOUND", 1), 1);
    SetSoundPackFile("SE.PAK");
  }
  // Text of the most recent message box the headless platform recorded, or an empty string when
  // none has been shown.
  static std::string LastBox() { return ShownBoxes().empty() ? "" : ShownBoxes().back().text; }
  // Declared before dir_ so it is constructed first: members initialize in declaration order, and
  // dir_ reads this folder's path.
  const soundtest::ProgramFolder folder_;
  const std::string dir_ = folder_.Path();
};

TEST_F(SoundPackTest, BuiltPackStoresUpperCaseNamesFoundByLowerCase) {
  WriteWave("SOUND/shot.wav", 1);
  WriteWave("SOUND/BOM.WAV", 1);
  // A non-wave file in the folder is left out of the pack, so the size check counts only the two
  // waves.
  soundtest::WriteFile(dir_ + "/SOUND/notes.txt", {'x'});
  ASSERT_EQ(BuildSoundPack("SE.PAK", "SOUND", 1), 1);
  // BOM.WAV with its NUL takes 8 bytes and SHOT.WAV takes 9. These are the 8 + 9 added outside the
  // doubled fixed part of the expected size.
  std::vector<std::uint8_t> pack = ReadAll(dir_ + "/SE.PAK");
  // Two entries: 4 + name and NUL + 4 + 18 + 8000 bytes each.
  ASSERT_EQ(pack.size(), 2u * (4 + 4 + 18 + kRate) + 8 + 9);
  // The first name starts right after its entry's 4-byte size. Names are stored upper case, so
  // shot.wav appears as SHOT.WAV.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(pack.data() + 4)), "BOM.WAV");
  // The second name lies one whole first entry in (4 + 8 + 4 + 18 + 8000 = 8034 bytes), plus its
  // own 4-byte size, which puts it at offset 8038.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(pack.data() + 4 + 8 + 4 + 18 + kRate + 4)), "SHOT.WAV");
  // Building again without deleting appends; with the flag it starts afresh.
  BuildSoundPack("SE.PAK", "SOUND", 0);
  // Flag 0 adds a second copy of both entries, doubling the file.
  EXPECT_EQ(ReadAll(dir_ + "/SE.PAK").size(), 2 * pack.size());
  BuildSoundPack("SE.PAK", "SOUND", 1);
  EXPECT_EQ(ReadAll(dir_ + "/SE.PAK").size(), pack.size());

  SetSoundPackFile("SE.PAK");
  // The lower-case name finds the upper-case entry, and 3 asks for the three buffers that
  // bufferCount then shows.
  int slot = engSound::LoadPack("shot.wav", 3);
  ASSERT_GE(slot, 0);
  const SoundSlotRecord& s = SoundSlotTable[slot];
  EXPECT_EQ(s.fromPack, 1);
  EXPECT_EQ(s.bufferCount, 3);
  EXPECT_EQ(s.echoStep, 0);
  EXPECT_EQ(s.baseFrequency, kRate);
  EXPECT_STREQ(s.name, "shot.wav");
  // A dataSize of 0 marks a sound held whole rather than streamed. The base frequency above comes
  // from the packed wave's 8000 Hz format.
  EXPECT_EQ(s.stream.dataSize, 0u);
  EXPECT_TRUE(ShownBoxes().empty());
  engSound::Play(slot, 0);
  EXPECT_TRUE(plat::AudioIsPlaying(s.buffers[0]));
}

TEST_F(SoundPackTest, LoadFailuresShowTheirBox) {
  // No pack file has been selected yet in this test, so the load fails and shows its box.
  EXPECT_EQ(engSound::LoadPack("SHOT.WAV", 1), -1);
  EXPECT_EQ(LastBox(), "engSound::LoadPack : パックファイル名が指定されていません");
  BuildPack({{"SHOT.WAV", 1}});
  EXPECT_EQ(engSound::LoadPack("MISSING.WAV", 1), -1);
  EXPECT_EQ(LastBox(), "engSound::LoadPack : WAVEファイルを読み込めません");
  // Eleven mixes are refused even though the wave exists, while the other tests load with 1, 2 and
  // 3.
  EXPECT_EQ(engSound::LoadPack("SHOT.WAV", 11), -1);
  EXPECT_EQ(LastBox(), "engSound::LoadPack : ミックス数が多過ぎます");
  // A name over 30 characters loads, then is refused; its slot stays taken.
  const char* longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1.WAV";
  // The name is 31 characters long. It is written at the folder root and appended to SE.PAK, so
  // the lookup itself succeeds before the length is refused.
  WriteWave(longName, 1);
  AppendWaveToPack("SE.PAK", longName);
  EXPECT_EQ(engSound::LoadPack(longName, 1), -1);
  EXPECT_EQ(LastBox(), "engSound::LoadPack : ファイル名が長すぎます");
  // The refused load leaves slot 0 marked used, so it is released by hand before the final check
  // that every slot is free.
  EXPECT_EQ(SoundSlotTable[0].used, 1);
  SoundReleaseObject(0);
  // LoadStream reports a missing wave in a box carrying its own name.
  EXPECT_EQ(engSound::LoadStream("MISSING.WAV", 0), -1);
  EXPECT_EQ(LastBox(), "engSound::LoadStream : WAVEファイルを読み込めません");
  for (const SoundSlotRecord& s : SoundSlotTable) EXPECT_EQ(s.used, 0);
}

// Hand-made packs: every broken entry is refused without reading past the file.
TEST_F(SoundPackTest, CorruptPacksAreRefused) {
  // Builds one raw pack entry: data size, name and NUL, and format size. Then comes a WAVE format
  // block (tag 1, mono, kRate, `avg` bytes a second, block align 1, 8 bits) resized to formatSize,
  // followed by `samples` bytes of 0x80. Resizing to 12 cuts the block off inside the byte-rate
  // field, and dataSize is written independently of samples.
  auto entry = [](std::uint32_t dataSize, const std::string& name, std::uint32_t formatSize, std::uint32_t avg,
                  std::size_t samples) {
    std::vector<std::uint8_t> v;
    soundtest::Put32(v, dataSize);
    v.insert(v.end(), name.begin(), name.end());
    v.push_back(0);
    soundtest::Put32(v, formatSize);
    std::vector<std::uint8_t> format;
    soundtest::Put16(format, 1);
    soundtest::Put16(format, 1);
    soundtest::Put32(format, kRate);
    soundtest::Put32(format, avg);
    soundtest::Put16(format, 1);
    soundtest::Put16(format, 8);
    format.resize(formatSize, 0);
    v.insert(v.end(), format.begin(), format.end());
    v.insert(v.end(), samples, 0x80);
    return v;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> pack;
    bool loads;
  };
  // 200 characters, past the 127 that the case's label names.
  std::vector<std::uint8_t> longName = entry(100, std::string(200, 'A'), 18, kRate, 100);
  // OTHER.WAV's 22-byte format block means the lookup has to skip by the stored format size, not a
  // fixed 18, to reach A.WAV behind it.
  std::vector<std::uint8_t> skipped = entry(100, "OTHER.WAV", 22, kRate, 100);
  std::vector<std::uint8_t> good = entry(100, "A.WAV", 18, kRate, 100);
  skipped.insert(skipped.end(), good.begin(), good.end());
  // A size and three name bytes, then the end of the file with no NUL.
  std::vector<std::uint8_t> noNul = {100, 0, 0, 0, 'A', '.', 'W'};
  // Each refused entry differs from good in one field: a claimed 5000 data bytes with only 100
  // present, a missing NUL, a long name, a byte rate of 0, or a 12-byte format block. The last two
  // cases end before any name.
  const Case cases[] = {
      {"whole entry", good, true},
      {"found behind an entry with a longer format block", skipped, true},
      {"data past the end", entry(5000, "A.WAV", 18, kRate, 100), false},
      {"name without its NUL", noNul, false},
      {"name longer than 127", longName, false},
      {"zero byte rate", entry(100, "A.WAV", 18, 0, 100), false},
      {"format block too short", entry(100, "A.WAV", 12, kRate, 100), false},
      {"empty file", {}, false},
      {"only a size", {1, 0, 0, 0}, false},
  };
  // resize_file needs an existing file, so BAD.PAK is created once. Each case truncates it to 0
  // and writes its bytes, which leaves the empty case at size 0.
  soundtest::WriteFile(dir_ + "/BAD.PAK", {0});
  for (const Case& c : cases) {
    std::filesystem::resize_file(dir_ + "/BAD.PAK", 0);
    if (!c.pack.empty()) soundtest::WriteFile(dir_ + "/BAD.PAK", c.pack);
    SetSoundPackFile("BAD.PAK");
    // Asks for "a.wav", so each loading case also relies on the lower-case lookup.
    int slot = engSound::LoadPack("a.wav", 1);
    EXPECT_EQ(slot >= 0, c.loads) << c.what;
    // Loaded slots are released so every case starts from the same free slots.
    if (slot >= 0) SoundReleaseObject(slot);
  }
}

TEST_F(SoundPackTest, StreamsOnlyFromFiveSeconds) {
  // The four-second wave loads as a whole pack sound even through LoadStream, while the
  // five-second wave becomes a stream.
  BuildPack({{"FOUR.WAV", 4}, {"FIVE.WAV", 5}});
  int still = engSound::LoadStream("four.wav", 0);
  ASSERT_GE(still, 0);
  EXPECT_EQ(SoundSlotTable[still].stream.dataSize, 0u);
  EXPECT_EQ(SoundSlotTable[still].fromPack, 1);
  EXPECT_EQ(SoundSlotTable[still].bufferCount, 1);

  int stream = engSound::LoadStream("five.wav", 0);
  ASSERT_GE(stream, 0);
  const SoundStreamRecord& st = SoundSlotTable[stream].stream;
  // One second is 8000 bytes. The ring holds 4 s in two 2 s halves, and loading already read the
  // first half, so 16000 bytes are read and written and the file position is 16000 past the data
  // start.
  EXPECT_EQ(st.dataSize, 5 * kRate);
  EXPECT_EQ(st.bufferSize, 4 * kRate);
  EXPECT_EQ(st.halfSize, 2 * kRate);
  EXPECT_EQ(st.bytesRead, 2 * kRate);
  EXPECT_EQ(st.writePos, 2 * kRate);
  EXPECT_EQ(st.wrapCursor, -1);
  EXPECT_EQ(st.filePos, st.dataStart + 2 * kRate);
  EXPECT_EQ(SoundSlotTable[stream].echoStep, -1);
  EXPECT_STREQ(SoundSlotTable[stream].name, "five.wav");

  // Loop offsets are kept inside the sound.
  int far = engSound::LoadStream("five.wav", 1 << 30);
  ASSERT_GE(far, 0);
  EXPECT_EQ(SoundSlotTable[far].stream.loopPos, SoundSlotTable[far].stream.dataStart + 5 * kRate - 1);
  int before = engSound::LoadStream("five.wav", -5);
  EXPECT_EQ(SoundSlotTable[before].stream.loopPos, SoundSlotTable[before].stream.dataStart);
}

// With 2000 bytes per fill, 9000 or 5000 left gives a full 2000, while 3000 or 3500 left is split
// into two equal reads of 1500 or 1750. 1000 left is read at once and nothing left gives 0. With
// align 4, the 3002 left halves to 1501 and is rounded down to 1500 so each read holds whole
// frames.
TEST(StreamFillSize, SpreadsTheLastDataOverTwoFills) {
  // One second is 1000 bytes, a fill two seconds.
  struct Case {
    std::uint32_t bytesRead, dataSize, align, fill;
  };
  const Case cases[] = {
      {0, 9000, 1, 2000},                                                // plenty left
      {2000, 7000, 1, 2000},                                             // 5 s left: 2, then 1.5 and 1.5
      {4000, 7000, 1, 1500}, {5500, 7000, 1, 1500}, {0, 3500, 1, 1750},  // 3.5 s left: 1.75 and 1.75
      {1750, 3500, 1, 1750}, {6000, 7000, 1, 1000},                      // 1 s left: one fill
      {0, 3002, 4, 1500},                                                // halves stay whole frames
      {7000, 7000, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StreamFillSize(c.bytesRead, 2000, c.dataSize, c.align), c.fill) << c.bytesRead << " of " << c.dataSize;
}

class SoundStreamPlayTest : public SoundPackTest {
 protected:
  // Plays the stream for `seconds`, refilling every 16 ms frame; returns the
  // left channel every half second from 0.5 s on, in units of 16 sample steps.
  std::vector<int> Run(int slot, bool loop, double seconds) {
    plat::headless::SetAudioCapture(true);
    plat::headless::ClearAudioCaptured();
    loop ? SoundPlayLoop(slot, -1) : engSound::Play(slot, -1);
    // Streaming is called before every 16 ms advance so the ring is refilled in step with
    // playback, and it has to report 1 each time.
    for (int ms = 0; ms < seconds * 1000; ms += 16) {
      EXPECT_EQ(engSound::Streaming(), 1);
      plat::headless::AdvanceMilliseconds(16);
    }
    const std::vector<std::int16_t>& out = plat::headless::AudioCaptured();
    std::vector<int> levels;
    // Samples are taken at 0.5, 1.5 and so on, the middle of each second of a test wave. Stopping
    // 0.1 s short of the end gives one level per whole second, for example 8 for an 8 s run.
    for (double t = 0.5; t < seconds - 0.1; t += 1.0) {
      std::size_t frame = static_cast<std::size_t>(t * plat::headless::kAudioRate);
      // The capture is interleaved 16-bit stereo, so frame f's left sample is out[2f]. Dividing by
      // 16 * 256 turns second k of a test wave into k and silence into 0, and -99 marks a time
      // past the captured data.
      levels.push_back(frame * 2 < out.size() ? out[frame * 2] / (16 * 256) : -99);
    }
    return levels;
  }
};

TEST_F(SoundStreamPlayTest, OneShotStreamPlaysItsDataThenStops) {
  BuildPack({{"LONG.WAV", 5}});
  int slot = engSound::LoadStream("LONG.WAV", 0);
  ASSERT_GE(slot, 0);
  // Five levels for the 5 s of data, then silence, and the buffer has stopped by the end.
  EXPECT_EQ(Run(slot, false, 8.0), (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0}));
  EXPECT_FALSE(plat::AudioIsPlaying(SoundSlotTable[slot].buffers[0]));
  // A new play starts from the first sample again.
  EXPECT_EQ(Run(slot, false, 3.0), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(SoundStreamPlayTest, PausedOneShotStreamResumesPastTheRingsEnd) {
  BuildPack({{"LONG.WAV", 7}});
  int slot = engSound::LoadStream("LONG.WAV", 0);
  ASSERT_GE(slot, 0);
  plat::headless::SetAudioCapture(true);
  plat::headless::ClearAudioCaptured();
  engSound::Play(slot, -1);
  for (int ms = 0; ms < 7500; ms += 16) {
    // The toggles at 1008 and 1504 ms pause for about half a second. The 7 s sound is longer than
    // the 4 s ring, so after resuming, play has to run past the ring's end.
    if (ms == 1008) SoundTogglePause(slot, -1);
    if (ms == 1504) SoundTogglePause(slot, -1);
    engSound::Streaming();
    plat::headless::AdvanceMilliseconds(16);
  }
  // Half a second paused: second k of the sound is heard from k + 0.5 s on.
  const std::vector<std::int16_t>& out = plat::headless::AudioCaptured();
  std::vector<int> levels;
  // At 2.2 s the sound is at 1.7 s (level 2), at 4.7 s it is at 4.2 s (level 5), and at 6.7 s it
  // is at 6.2 s (level 7). 44100 is the capture rate, written out here.
  for (double t : {0.5, 2.2, 4.7, 6.7}) levels.push_back(out[static_cast<std::size_t>(t * 44100) * 2] / (16 * 256));
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 5, 7}));
}

TEST_F(SoundStreamPlayTest, LoopingStreamResumesAtItsLoopOffset) {
  BuildPack({{"LONG.WAV", 5}});
  // A loop offset of kRate bytes is one second in, so after the first pass each loop restarts at
  // second 2 and levels 2 to 5 repeat.
  int slot = engSound::LoadStream("LONG.WAV", static_cast<int>(kRate));
  ASSERT_GE(slot, 0);
  EXPECT_EQ(Run(slot, true, 14.0), (std::vector<int>{1, 2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 5, 2}));
  SoundStop(slot, -1);
  // A new stream with loop offset 0 loops back to the first second.
  int whole = engSound::LoadStream("LONG.WAV", 0);
  EXPECT_EQ(Run(whole, true, 7.0), (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
}

TEST_F(SoundStreamPlayTest, VanishedPackStopsTheStreamWithOneBox) {
  BuildPack({{"LONG.WAV", 6}});
  int slot = engSound::LoadStream("LONG.WAV", 0);
  engSound::Play(slot, -1);
  // Deleting the pack while the stream plays makes the next refill fail.
  std::filesystem::remove(dir_ + "/SE.PAK");
  EXPECT_EQ(engSound::Streaming(), 0);
  EXPECT_EQ(LastBox(), "engSound::Streaming : パックファイル名が指定されていません");
  EXPECT_FALSE(plat::AudioIsPlaying(SoundSlotTable[slot].buffers[0]));
  // The failure stopped the stream, so the next call returns 1 and shows no second box.
  EXPECT_EQ(engSound::Streaming(), 1);
  EXPECT_EQ(ShownBoxes().size(), 1u);
  engSound::Play(slot, -1);
  // Playing again starts the stream over, and that start reports the missing pack under
  // ResetStream.
  EXPECT_EQ(LastBox(), "engSound::ResetStream : パックファイル名が指定されていません");
}

TEST_F(SoundPackTest, ReloadKeepsPackAndStreamSlots) {
  BuildPack({{"LONG.WAV", 5}});
  int stream = engSound::LoadStream("LONG.WAV", 0);
  // The stream reads its own pack; the static pack sound comes from the current one.
  WriteWave("SHOT.WAV", 1);
  AppendWaveToPack("OTHER.PAK", "SHOT.WAV");
  SetSoundPackFile("OTHER.PAK");
  int shot = engSound::LoadPack("SHOT.WAV", 2);
  SoundSetVolume(shot, -20, 1);
  // Between the two loads the current pack changed. No box after SoundReloadAll means each slot
  // found its sound again, with the stream keeping its size and the shot keeping two buffers and
  // its volume of -20 held as -2000.
  SoundReloadAll();
  // The streamed message is built only when the expectation fails, so back() is reached only when
  // a box exists.
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().back().text;
  EXPECT_EQ(SoundSlotTable[stream].stream.dataSize, 5 * kRate);
  EXPECT_NE(SoundSlotTable[stream].buffers[0], 0);
  EXPECT_EQ(SoundSlotTable[shot].bufferCount, 2);
  EXPECT_EQ(SoundSlotTable[shot].volume[1], -2000);
  // After SelectFormat returns 1, the stream still has a buffer.
  EXPECT_EQ(engSound::SelectFormat(2, 44, 16), 1);
  EXPECT_NE(SoundSlotTable[stream].buffers[0], 0);
}

}  // namespace
