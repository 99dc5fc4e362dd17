// What playtest promises, checked on the program itself: the same seed gives
// the same frames, key scripts, tap, --until-scene, --start, exit codes and
// messages, outputs that can neither hang a run nor overwrite another file,
// pipes and standard output among them, and runs that always end. Its
// arguments' refusals are checked in-process in playtest_arguments_test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/state.h"
#include "tests/hang_guard.h"
#include "tests/playtest_files.h"
#include "tests/watched_command.h"
#include "tools/assets/catalogue.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/output_files.h"

namespace {

struct Outcome {
  int exitCode;
  std::string output;  // stdout and stderr
};

// Runs the program at `path` with `args` (shell words), waited for
// (RunWatched): a run that waits on a pipe, or spins, through `spanSeconds` of
// its own time is ended (exit code -1, the reason after its output), so a hang
// fails its case instead of stalling it.
Outcome RunPath(const std::string& path, const std::string& args, int spanSeconds = ProgressWait::kSpanSeconds) {
  const CommandRun run = RunWatched(ShellWord(path) + " " + args, spanSeconds);
  return {run.ExitCode(), run.output + run.gaveUp};
}

// One of the build's programs.
Outcome RunProgram(const std::string& program, const std::string& args, int spanSeconds = ProgressWait::kSpanSeconds) {
  return RunPath(SHOOTER_BUILD_DIR "/" + program, args, spanSeconds);
}

Outcome Playtest(const std::string& args, int spanSeconds = ProgressWait::kSpanSeconds) {
  return RunProgram("playtest", "--assets " + ShellWord(SHOOTER_BUILD_DIR) + " " + args, spanSeconds);
}

// Trace rows as cells; row i is frame i + 1.
std::vector<std::vector<std::string>> TraceRows(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::vector<std::vector<std::string>> rows;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream f(line);
    std::string cell;
    while (std::getline(f, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// Cells of a trace by column name: columns are only ever added at the end.
struct NamedTrace {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  const std::string& At(size_t row, const std::string& column) const {
    for (size_t c = 0; c < header.size(); ++c) {
      if (header[c] == column) return rows.at(row).at(c);
    }
    ADD_FAILURE() << "no column " << column;
    static const std::string none;
    return none;
  }
};

NamedTrace ReadNamedTrace(const std::string& path) {
  NamedTrace t;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::istringstream h(line);
  std::string cell;
  while (std::getline(h, cell, '\t')) t.header.push_back(cell);
  t.rows = TraceRows(path);
  return t;
}

// The play mode options are set after each new game's own values (the
// title's Enter here, then again after T and Enter) and shown in the trace.
TEST(PlaytestPromises, PlayModeHoldsFromEveryNewGameAndShowsInTheTrace) {
  std::string keys = WriteFile("mode.keys", "5 tap Enter\n100 tap T\n150 tap Enter\n");
  std::string trace = Temp("mode.tsv");
  Outcome o = Playtest("--frames 200 --level 3 --difficulty 2 --extra 1 --keys " + keys + " --trace " + trace);
  ASSERT_EQ(o.exitCode, 0) << o.output;
  NamedTrace t = ReadNamedTrace(trace);
  ASSERT_EQ(t.rows.size(), 200u);
  // Frame 3: the title, before any game; the program's start values.
  EXPECT_EQ(t.At(2, "play_level"), "0");
  EXPECT_EQ(t.At(2, "boss_counter"), "-1");
  for (size_t row : {10u, 90u, 199u}) {
    EXPECT_EQ(t.At(row, "play_level"), "3") << row;
    EXPECT_EQ(t.At(row, "difficulty"), "2") << row;
    EXPECT_EQ(t.At(row, "extra_attacks"), "1") << row;
  }
  EXPECT_EQ(t.At(120, "scene"), "1");
  EXPECT_EQ(t.At(199, "scene"), "2");
  EXPECT_EQ(t.At(199, "boss_counter"), "0");
  // Without the options the title's Enter gives level 1, difficulty 1, no extra attacks.
  ASSERT_EQ(Playtest("--frames 20 --keys " + keys + " --trace " + trace).exitCode, 0);
  t = ReadNamedTrace(trace);
  EXPECT_EQ(t.At(19, "play_level"), "1");
  EXPECT_EQ(t.At(19, "difficulty"), "1");
  EXPECT_EQ(t.At(19, "extra_attacks"), "0");
}

// The draw digest runs over every frame: it moves from frame to frame, a
// sparse trace carries the same values as a full one, and one seed gives the
// same digests.
TEST(PlaytestPromises, DrawDigestCoversEveryFrameAndRepeats) {
  std::string full = Temp("digest_full.tsv"), sparse = Temp("digest_sparse.tsv"), again = Temp("digest_again.tsv");
  ASSERT_EQ(Playtest("--frames 200 --start 2 --trace " + full).exitCode, 0);
  ASSERT_EQ(Playtest("--frames 200 --start 2 --trace-every 100 --trace " + sparse).exitCode, 0);
  ASSERT_EQ(Playtest("--frames 200 --start 2 --trace " + again).exitCode, 0);
  NamedTrace f = ReadNamedTrace(full), s = ReadNamedTrace(sparse);
  EXPECT_EQ(ReadFile(full), ReadFile(again));
  EXPECT_NE(f.At(98, "draw_digest"), f.At(99, "draw_digest"));
  EXPECT_EQ(f.At(99, "draw_digest").size(), 16u);
  EXPECT_EQ(s.At(0, "draw_digest"), f.At(99, "draw_digest"));
  EXPECT_EQ(s.At(1, "draw_digest"), f.At(199, "draw_digest"));
  // Another seed draws other frames.
  ASSERT_EQ(Playtest("--frames 200 --start 2 --seed 9 --trace " + again).exitCode, 0);
  EXPECT_NE(ReadNamedTrace(again).At(199, "draw_digest"), f.At(199, "draw_digest"));
}

constexpr int kSceneColumn = 2, kPlayerXColumn = 9, kPausedColumn = 12;

TEST(PlaytestPromises, OneSeedGivesTheSameFramesByteForByteAnotherSeedOtherFrames) {
  auto shotsOf = [](int run) {
    std::string s;
    for (int frame : {1, 60})
      s += " --shot " + std::to_string(frame) + ":" +
           Temp("seed" + std::to_string(run) + "_" + std::to_string(frame) + ".bmp");
    return s;
  };
  ASSERT_EQ(Playtest("--frames 60 --start 2 --seed 7" + shotsOf(1)).exitCode, 0);
  ASSERT_EQ(Playtest("--frames 60 --start 2 --seed 7" + shotsOf(2)).exitCode, 0);
  ASSERT_EQ(Playtest("--frames 60 --start 2 --seed 8" + shotsOf(3)).exitCode, 0);
  for (int frame : {1, 60}) {
    std::string a = ReadFile(Temp("seed1_" + std::to_string(frame) + ".bmp"));
    std::string b = ReadFile(Temp("seed2_" + std::to_string(frame) + ".bmp"));
    ASSERT_EQ(a.size(), 54u + 440 * 600 * 3) << frame;  // a 24-bit 440 x 600 picture
    EXPECT_TRUE(a == b) << "frame " << frame << " differs between two runs of seed 7";
  }
  // The stars are placed from the seed.
  EXPECT_FALSE(ReadFile(Temp("seed1_60.bmp")) == ReadFile(Temp("seed3_60.bmp")));
}

TEST(PlaytestPromises, UntilSceneStopsOnTheFrameTheSceneBecomesIt) {
  std::string keys = WriteFile("until.txt", "# Enter on the title\n5 tap Enter\n");
  std::string trace = Temp("until.tsv");
  Outcome o = Playtest("--until-scene 2 --keys " + keys + " --trace " + trace);
  ASSERT_EQ(o.exitCode, 0) << o.output;
  auto rows = TraceRows(trace);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3][kSceneColumn], "1");
  EXPECT_EQ(rows[4][kSceneColumn], "2");
  EXPECT_NE(o.output.find("frames 5 scene 2 score 0\n"), std::string::npos) << o.output;
}

// A tap is down in its own frame only. S pauses in the frame that sees its
// key-down; the ship moves only while an arrow key is held past its first
// frame, so Left held for two frames moves it and a tapped Left never does.
TEST(PlaytestPromises, TapIsDownForItsFrameAndUpBeforeTheNext) {
  std::string keys = WriteFile("tap.txt", "100 down Left\n102 up Left\n150 tap Left\n200 tap S\n");
  std::string trace = Temp("tap.tsv");
  ASSERT_EQ(Playtest("--frames 201 --start 2 --keys " + keys + " --trace " + trace).exitCode, 0);
  auto rows = TraceRows(trace);
  ASSERT_EQ(rows.size(), 201u);
  auto cell = [&rows](int frame, int column) { return std::stod(rows[frame - 1][column]); };
  EXPECT_LT(cell(102, kPlayerXColumn), cell(100, kPlayerXColumn));
  for (int frame = 150; frame <= 160; ++frame) EXPECT_EQ(cell(frame, kPlayerXColumn), cell(149, kPlayerXColumn));
  EXPECT_EQ(cell(199, kPausedColumn), 0);
  EXPECT_EQ(cell(200, kPausedColumn), 1);
  EXPECT_EQ(cell(201, kPausedColumn), 1);
}

// A sparse trace keeps the full trace's rows of every Nth frame and ends on the last frame.
TEST(PlaytestPromises, TraceEveryKeepsEveryNthRowAndTheLast) {
  std::string full = Temp("every_full.tsv"), sparse = Temp("every_sparse.tsv");
  ASSERT_EQ(Playtest("--frames 250 --start 2 --trace " + full).exitCode, 0);
  ASSERT_EQ(Playtest("--frames 250 --start 2 --trace-every 100 --trace " + sparse).exitCode, 0);
  auto all = TraceRows(full), kept = TraceRows(sparse);
  ASSERT_EQ(all.size(), 250u);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0], all[99]);
  EXPECT_EQ(kept[1], all[199]);
  EXPECT_EQ(kept[2], all[249]);
  EXPECT_EQ(Playtest("--frames 10 --trace-every 0").exitCode, 2);
}

// --until-scene waits for the scene to change to S: a run that begins on the
// title plays on until it comes back, and says which music it opened.
TEST(PlaytestPromises, UntilSceneWaitsForAChangeAndTheMusicIsListed) {
  Outcome title = Playtest("--frames 40 --until-scene 1");
  EXPECT_EQ(title.exitCode, 1) << title.output;
  EXPECT_NE(title.output.find("frames 40 scene 1"), std::string::npos) << title.output;
  Outcome stage = Playtest("--frames 40 --start 2");
  EXPECT_NE(stage.output.find("music: ZKMG1.MID\n"), std::string::npos) << stage.output;
}

// Without --frames a run has a bound: the title with no key waits for Enter
// for ever, and the run ends there, saying it never got to the stage. Its
// frames take some 40 s under the sanitizers: its wait's span is fifteen times
// that.
TEST(PlaytestPromises, ARunWithoutFramesEndsAtItsBoundAndSaysWhatItMissed) {
  Outcome o = Playtest("--until-scene 2", 600);
  EXPECT_EQ(o.exitCode, 1) << o.output;
  EXPECT_NE(o.output.find("playtest: --until-scene 2 not reached: the run stood in scene 1 at frame " +
                          std::to_string(kRunBoundFrames) + " when the bound of a run without --frames ended it\n"),
            std::string::npos)
      << o.output;
}

TEST(PlaytestPromises, StartTwoIsEnterOnTheTitlesFirstFrame) {
  std::string keys = WriteFile("enter1.txt", "1 tap Enter\n");
  ASSERT_EQ(Playtest("--frames 150 --keys " + keys + " --trace " + Temp("enter.tsv")).exitCode, 0);
  Outcome o = Playtest("--frames 150 --start 2 --trace " + Temp("start.tsv"));
  ASSERT_EQ(o.exitCode, 0) << o.output;
  std::string entered = ReadFile(Temp("enter.tsv"));
  EXPECT_FALSE(entered.empty());
  EXPECT_TRUE(entered == ReadFile(Temp("start.tsv")));
  EXPECT_EQ(TraceRows(Temp("start.tsv"))[0][kSceneColumn], "2");
}

// The summary's line counting `count` of the game's files missing or unreadable.
std::string UnreadableLine(long long count) {
  return "asset files missing or unreadable: " + std::to_string(count) + " of " +
         std::to_string(assets::GameFiles().size()) + "\n";
}

// Links into `folder` each top file or folder of the game's files that
// `wanted` takes, from the build folder.
void LinkGameFiles(const std::string& folder, bool (*wanted)(const std::string& top)) {
  ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
  for (const std::string file : assets::GameFiles()) {
    std::string top = file.substr(0, file.find('/'));
    std::string link = folder + "/" + top;
    if (wanted(top) && access(link.c_str(), F_OK) != 0) {
      ASSERT_EQ(symlink((SHOOTER_BUILD_DIR "/" + top).c_str(), link.c_str()), 0);
    }
  }
}

// An install folder 300 characters deep plays stage 1 with its pictures,
// sounds and music: the assets are linked in from the build folder.
TEST(PlaytestPromises, ADeepInstallFolderPlaysWithPicturesSoundsAndMusic) {
  std::string deep = Temp("deep");
  while (deep.size() < 300) deep += "/" + std::string(40, 'd');
  LinkGameFiles(deep, [](const std::string&) { return true; });
  ASSERT_GE(deep.size(), 300u);
  Outcome o = RunProgram("playtest", "--assets " + deep + " --start 2 --frames 600");
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find("refused blits: 0\n"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find(UnreadableLine(0)), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("music: ZKMG1.MID\n"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find("エラー"), std::string::npos) << o.output;
}

// A folder that holds some of the game's files plays on, the engine saying
// what it could not load, and the summary counts the files missing; one that
// holds none is refused before the run (exit 2, as a bad argument).
TEST(PlaytestPromises, MissingAssetFilesAreCountedAndAFolderWithNoneRefused) {
  const std::vector<const char*> files = assets::GameFiles();
  const long long outsideImage = std::count_if(
      files.begin(), files.end(), [](const char* file) { return std::string(file).rfind("IMAGE/", 0) != 0; });
  const std::string pictures = Temp("only_pictures"), none = Temp("no_assets");
  LinkGameFiles(pictures, [](const std::string& top) { return top == "IMAGE"; });
  LinkGameFiles(none, [](const std::string&) { return false; });
  Outcome some = RunProgram("playtest", "--assets " + pictures + " --frames 5");
  EXPECT_EQ(some.exitCode, 0) << some.output;
  EXPECT_NE(some.output.find(UnreadableLine(outsideImage)), std::string::npos) << some.output;
  EXPECT_NE(some.output.find("[エラー発生] engSound::LoadObject"), std::string::npos) << some.output;
  // Without --assets the folder is the program's own: a copy of it where
  // nothing else is.
  const std::string bare = Temp("bare"), program = bare + "/playtest";
  ASSERT_EQ(mkdir(bare.c_str(), 0700), 0);
  const std::string built = ShellWord(SHOOTER_BUILD_DIR "/playtest");
  ASSERT_EQ(std::system(("ln " + built + " " + program + " 2>/dev/null || cp " + built + " " + program).c_str()), 0);
  const std::string real = std::filesystem::canonical(bare).string();
  const struct {
    std::string program;
    std::string args;
    std::string says;
  } refusals[] = {
      {SHOOTER_BUILD_DIR "/playtest", "--assets " + none, "playtest: --assets " + none},
      {program, "", "playtest: the program's folder " + real},
  };
  for (const auto& c : refusals) {
    Outcome refused = RunPath(c.program, c.args + " --frames 5");
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_EQ(refused.output.rfind(c.says + " holds none of the game's files (IMAGE/, SOUND/, MIDI/): a build folder "
                                            "gets them with 'cmake --build <build folder> --target assets'",
                                   0),
              0u)
        << refused.output;
    EXPECT_EQ(refused.output.find("エラー"), std::string::npos) << "refused before the run:\n" << refused.output;
  }
}

// Every file there but damaged, each kind in turn: the summary counts the
// pictures and sounds that the engine's readers refuse, however the file was
// spoiled. A tune is read by the synthesiser, and the headless run plays
// none: a damaged one passes, a missing one counts.
TEST(PlaytestPromises, AssetFilesTheEngineCannotReadCountAsUnreadable) {
  const struct {
    const char* how;
    std::string (*spoil)(const std::string& whole);
    bool refused;
  } damage[] = {
      {"cut short", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }, true},
      {"kept whole", [](const std::string& whole) { return whole; }, false},
      {"text", [](const std::string&) { return std::string("not a picture or a sound\n"); }, true},
      {"empty", [](const std::string&) { return std::string(); }, true},
  };
  const std::string folder = Temp("damaged_assets");
  const std::vector<const char*> files = assets::GameFiles();
  std::map<std::string, int> ofType;  // files of each extension so far
  int refused = 0;
  for (const std::string file : files) {
    const std::string type = std::filesystem::path(file).extension().string();
    const int place = ofType[type]++;
    const std::string whole = ReadFile(SHOOTER_BUILD_DIR "/" + file);
    ASSERT_FALSE(whole.empty()) << file;
    std::string spoiled;
    if (type == ".MID") {
      if (place == 0) {
        ++refused;
        continue;
      }
      spoiled = "not a tune\n";
    } else {
      spoiled = damage[place % std::size(damage)].spoil(whole);
      refused += damage[place % std::size(damage)].refused;
    }
    std::filesystem::create_directories(std::filesystem::path(folder + "/" + file).parent_path());
    std::ofstream(folder + "/" + file, std::ios::binary) << spoiled;
  }
  EXPECT_EQ(ofType.size(), 3u) << "pictures, sounds and tunes";
  Outcome o = RunProgram("playtest", "--assets " + folder + " --frames 1");
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find(UnreadableLine(refused)), std::string::npos) << o.output;
}

// What only the program shows: a refusal's exit code 2 with its message and
// the synopsis (every refusal is in playtest_arguments_test.cpp), the exit
// codes and messages of runs whose outputs could not be written or that
// ended early, what needs a shell (standard input and output), and
// make_assets' own command line. A refusal comes before the run: at once,
// writing nothing.
TEST(PlaytestPromises, RefusalsAndUnwrittenOutputsExitWithTheirCodeAndSay) {
  const std::string returnKey = WriteFile("return.txt", "60 tap Return\n");
  const std::string shot = Temp("late.bmp");
  const std::string first = Temp("first.tsv"), second = Temp("second.tsv");
  const std::string unmade = Temp("unmade") + "/trace.tsv";
  const struct {
    const char* program;
    std::string args;
    int exitCode;
    std::string says;
  } cases[] = {
      {"playtest", "--frames 100 --keys " + returnKey, 2,
       "playtest: " + returnKey + ": line 1: unknown key 'Return' (playtest --help lists the keys)\n"},
      {"playtest", "--frames 10 --start 4", 2, "--start 4: no stage that exists yet"},
      {"playtest", "--frames 10 --keys " + Temp("no_such_script.txt"), 2, "cannot read the key script"},
      {"playtest", "--frames 5 --trace " + first + " --trace " + second, 2,
       "playtest: --trace is given twice (" + first + ", then " + second + "); give it once\n"},
      {"playtest", "--frames 1 --bogus", 2,
       "playtest: unknown argument --bogus\nusage: playtest (--frames N | --until-scene S) [OPTION]...\n"
       "playtest --help lists the options.\n"},
      {"playtest", "--frames 1 --keys /dev/stdin < /dev/null", 0, "frames 1 scene 1"},
      {"playtest", "--help", 0, "  Insert Delete Num0..Num9 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 0..9 A..Z\n"},
      {"playtest", "-h --bogus", 0, "usage: playtest (--frames N | --until-scene S)"},
      {"playtest", "--frames 3 --trace " + unmade, 2,
       "playtest: --trace " + unmade + " cannot be written: " + std::strerror(ENOENT) + "\n"},
      {"playtest", "--frames 3 --shot 2:" + unmade, 2,
       "playtest: --shot 2:" + unmade + " cannot be written: " + std::strerror(ENOENT) + "\n"},
      {"playtest", "--frames 3 --trace /dev/full", 1,
       "playtest: cannot write the trace /dev/full in full: " + std::string(std::strerror(ENOSPC)) + "\n"},
      {"playtest", "--frames 3 --shot 2:/dev/full", 1,
       "playtest: cannot write the frame 2 to /dev/full: " + std::string(std::strerror(ENOSPC)) + "\n"},
      {"playtest", "--frames 10 --shot 20:" + shot, 1, "--shot 20:" + shot + ": the run ended at frame 10"},
      // Standard output and error are one pipe here.
      {"playtest", "--frames 10 --trace /dev/stdout --shot 3:/dev/fd/1", 2,
       "--shot 3:/dev/fd/1 names the same file as --trace /dev/stdout"},
      {"playtest", "--frames 10 --trace /proc/self/fd/1 --shot 3:/dev/stderr", 2,
       "--shot 3:/dev/stderr names the same file as --trace /proc/self/fd/1"},
      {"playtest", "--frames 3 --trace /dev/null --shot 2:/dev/null --shot 3:/dev/null", 0, "frames 3 scene 1"},
      {"playtest", "--frames 100 --until-scene 3", 1,
       "frames 100 scene 1 score 0\nplaytest: --until-scene 3 not reached: the run stood in scene 1 at frame 100 when "
       "--frames ended it\n"},
      {"make_assets", "--help", 0, "usage: make_assets FOLDER"},
      {"make_assets", "", 2, "usage: make_assets FOLDER"},
      {"make_assets", "--bogus", 2, "make_assets: unknown option: --bogus"},
      {"make_assets", "''", 2, "make_assets: empty folder name"},
      {"make_assets", "one two", 2, "usage: make_assets FOLDER"},
  };
  // A case that waits on a pipe is ended and fails.
  for (const auto& c : cases) {
    Outcome o = c.program == std::string("playtest") ? Playtest(c.args) : RunProgram(c.program, c.args);
    EXPECT_EQ(o.exitCode, c.exitCode) << c.program << " " << c.args << "\n" << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << c.program << " " << c.args << "\n" << o.output;
  }
  for (const std::string& unwritten : {shot, first, second}) {
    EXPECT_NE(access(unwritten.c_str(), F_OK), 0) << unwritten << ": no file for frames never reached or refused";
  }
}

// The open itself never waits on a pipe, whatever the path became after the
// check: a pipe without a reader is refused, one with a reader written, a
// folder refused. A trace that became a pipe with no reader stops the run
// before it starts.
TEST(PlaytestPromises, OutputsOpenWithoutWaitingOnAPipe) {
  const HangGuard guard("failed: an output's open waited on a pipe");
  const std::string fifo = Temp("open_fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(OpenOutput(fifo), nullptr);
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  std::FILE* piped = OpenOutput(fifo);
  ASSERT_NE(piped, nullptr);
  EXPECT_GE(std::fputs("through", piped), 0);
  EXPECT_EQ(std::fclose(piped), 0);
  char got[16] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 7);
  EXPECT_STREQ(got, "through");
  close(reader);
  EXPECT_EQ(OpenOutput(::testing::TempDir()), nullptr);
  PlaytestOptions options;
  options.frames = 1;
  options.tracePath = fifo;
  EXPECT_EQ(RunPlaytest(options).error, "cannot write the trace " + fifo + ": " + std::strerror(ENXIO));
  // A named pipe is held from the check on, so that its reader sees one
  // stream: no end of file between the check and the run.
  reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  std::string frames = "--frames", one = "1", trace = "--trace", named = fifo;
  char* argv[] = {frames.data(), frames.data(), one.data(), trace.data(), named.data()};
  PlaytestOptions parsed;
  std::string error;
  ASSERT_TRUE(ParsePlaytestArgs(5, argv, parsed, error)) << error;
  char byte = 0;
  EXPECT_EQ(read(reader, &byte, 1), -1) << "the pipe has no writer after the check";
  EXPECT_EQ(errno, EAGAIN);
  RestoreProgramStartState();
  EXPECT_EQ(RunPlaytest(parsed).error, "");
  std::string rows(4096, '\0');
  ssize_t length = read(reader, &rows[0], rows.size());
  close(reader);
  ASSERT_GT(length, 0);
  rows.resize(static_cast<size_t>(length));
  EXPECT_EQ(rows.rfind("frame\t", 0), 0u) << rows;
  EXPECT_NE(rows.find("\n1\t"), std::string::npos) << rows;
  // A file is written from its start; a device is taken as it is.
  const std::string file = WriteFile("open_file.txt", "an older and longer text");
  for (const std::string& path : {file, std::string("/dev/null")}) {
    std::FILE* out = OpenOutput(path);
    ASSERT_NE(out, nullptr) << path;
    EXPECT_GE(std::fputs("new", out), 0);
    EXPECT_EQ(std::fclose(out), 0);
  }
  EXPECT_EQ(ReadFile(file), "new");
}

// Runs `script` with bash (process substitution), the build folder in $B and
// P running its playtest on its assets, waited for (RunWatched).
CommandRun Bash(const std::string& script) {
  return RunWatched("B=" + ShellWord(SHOOTER_BUILD_DIR) + " bash -c " +
                    ShellWord("P() { \"$B/playtest\" --assets \"$B\" \"$@\"; }; " + script));
}

// Standard output that cannot be written, full or closed, fails the run as
// a file does (exit 1, the reason on standard error), and a closed standard
// output or error is never taken by a file the run opens.
TEST(PlaytestPromises, StandardOutputThatCannotBeWrittenExitsOneAndSaysWhy) {
  const std::string full = std::strerror(ENOSPC), closed = std::strerror(EBADF);
  const struct {
    std::string script;  // its standard error to $E, a trace to $T
    std::string reason;
  } cases[] = {
      {"P --frames 3 >/dev/full 2>$E", full},
      {"P --help >/dev/full 2>$E", full},
      {"P --frames 3 >&- 2>$E", closed},
      {"P --frames 3 --trace $T >&- 2>$E", closed},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string errors = Temp("stdout_" + std::to_string(i) + ".err");
    const std::string trace = Temp("stdout_" + std::to_string(i) + ".tsv");
    const CommandRun run = Bash("E=" + errors + "; T=" + trace + "; " + cases[i].script);
    EXPECT_EQ(run.ExitCode(), 1) << run.Told(cases[i].script);
    const std::string said = ReadFile(errors);
    const std::string want = "playtest: cannot write standard output: " + cases[i].reason + "\n";
    EXPECT_NE(said.find(want), std::string::npos) << cases[i].script << "\n" << said;
  }
  // The engine says on standard error what it could not load.
  const std::string pictures = Temp("closed_stderr_assets");
  LinkGameFiles(pictures, [](const std::string& top) { return top == "IMAGE"; });
  const std::string trace = Temp("closed_stderr.tsv");
  const std::string closing =
      "\"$B/playtest\" --assets " + pictures + " --frames 3 --trace " + trace + " >/dev/null 2>&-";
  const CommandRun unheard = Bash(closing);
  EXPECT_EQ(unheard.ExitCode(), 0) << unheard.Told(closing);
  for (const std::string& path : {Temp("stdout_3.tsv"), trace}) {
    const std::string rows = ReadFile(path);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 4) << "a header and three rows only:\n" << rows;
    EXPECT_EQ(rows.find("frames 3"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("エラー"), std::string::npos) << rows;
  }
}

// A trace through standard output, a pipe of the shell's or a named pipe with
// a reader carries the bytes a file gets, and a key script through a pipe
// plays as the file does. The summary lines keep out of a trace on standard
// output, and an appending standard output appends.
TEST(PlaytestPromises, PipesAndStandardOutputCarryTheTraceAFileGets) {
  const std::string keys = WriteFile("piped.keys", "5 tap Enter\n40 down Left\n60 up Left\n");
  const std::string run = "P --frames 120 --trace-every 7 ";
  const std::string file = Temp("piped_file.tsv"), fifo = Temp("piped_fifo");
  const std::string plain = run + "--keys " + keys + " --trace " + file + " >/dev/null";
  const CommandRun written = Bash(plain);
  ASSERT_EQ(written.ExitCode(), 0) << written.Told(plain);
  const std::string want = ReadFile(file);
  ASSERT_GT(want.size(), 200u);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string how;
    std::string script;  // writes its trace to $T
  } cases[] = {
      {"a pipe on standard output", run + "--keys " + keys + " --trace /dev/stdout 2>$T.err | cat > $T"},
      {"a process substitution", run + "--keys " + keys + " --trace >(cat > $T) >/dev/null; wait $!"},
      {"keys from a process substitution", run + "--keys <(cat " + keys + ") --trace $T >/dev/null"},
      {"keys from standard input", "cat " + keys + " | " + run + "--keys /dev/stdin --trace $T >/dev/null"},
      {"an appending standard output",
       "echo keep > $T; " + run + "--keys " + keys + " --trace /dev/stdout >> $T 2>/dev/null"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string trace = Temp("piped_" + std::to_string(i) + ".tsv");
    const CommandRun piped = Bash("T=" + trace + "; " + cases[i].script);
    EXPECT_EQ(piped.ExitCode(), 0) << cases[i].how << ": " << piped.Told(cases[i].script);
    const std::string got = ReadFile(trace);
    const std::string kept = cases[i].how == "an appending standard output" ? "keep\n" : "";
    EXPECT_TRUE(got == kept + want) << cases[i].how << ": " << got.size() << " bytes, want "
                                    << kept.size() + want.size();
  }
  EXPECT_NE(ReadFile(Temp("piped_0.tsv.err")).find("frames 120 scene 2 score 0\n"), std::string::npos)
      << "the summary goes to standard error when the trace is standard output";
  // A named pipe read as cat reads one, until its first end of file: the
  // run's check and its trace must be one stream.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  std::string got;
  std::thread cat([reader, &got] {
    char buffer[4096];
    for (;;) {
      // No end of file is seen before a writer came.
      pollfd ready{reader, POLLIN, 0};
      if (poll(&ready, 1, -1) < 0 && errno != EINTR) break;
      ssize_t n = read(reader, buffer, sizeof buffer);
      if (n > 0) got.append(buffer, static_cast<size_t>(n));
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
    }
    close(reader);
  });
  const std::string named = run + "--keys " + keys + " --trace " + fifo + " >/dev/null";
  const CommandRun toFifo = Bash(named);
  EXPECT_EQ(toFifo.ExitCode(), 0) << toFifo.Told(named);
  {
    // The run has ended: a reader that never sees the end fails the test.
    const HangGuard guard("failed: a pipe's reader never saw the run's end");
    cat.join();
  }
  EXPECT_TRUE(got == want) << "a named pipe: " << got.size() << " bytes, want " << want.size();
}

}  // namespace
