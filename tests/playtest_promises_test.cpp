// What playtest promises, checked on the program itself: the same seed gives
// the same frames, key scripts and their errors, tap, --until-scene, --start,
// outputs that can neither hang a run nor overwrite another file, pipes and
// standard output among them, and runs that always end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/state.h"
#include "flow/scene_table.h"
#include "tests/hang_guard.h"
#include "tests/temp_folder.h"
#include "tools/assets/catalogue.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/key_script.h"
#include "tools/playtest/output_files.h"

namespace {

struct Outcome {
  int exitCode;
  std::string output;  // stdout and stderr
};

// Runs one of the build's programs with `args` (shell words); a run that
// outlives `limitSeconds` is killed (exit 124, or 137 after a second signal),
// so a hang fails its case instead of stalling it.
Outcome RunProgram(const std::string& program, const std::string& args, int limitSeconds = 0) {
  std::string command =
      (limitSeconds > 0 ? "timeout --kill-after=5 " + std::to_string(limitSeconds) + " " : std::string()) +
      SHOOTER_BUILD_DIR + "/" + program + " " + args + " 2>&1";
  Outcome o{-1, ""};
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe)) o.output += buf;
  int status = pclose(pipe);
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

Outcome Playtest(const std::string& args, int limitSeconds = 0) {
  return RunProgram("playtest", "--assets " SHOOTER_BUILD_DIR " " + args, limitSeconds);
}

// In a folder of this process's own, which goes when the test program ends
// (ctest runs each test in a program of its own).
std::string Temp(const std::string& name) {
  static const TempFolder folder("promise");
  return folder / name;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = Temp(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The same path spelled another way: "dir/./name".
std::string Respelled(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return path.substr(0, slash + 1) + "./" + path.substr(slash + 1);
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
// for ever, and the run ends there, saying it never got to the stage.
TEST(PlaytestPromises, ARunWithoutFramesEndsAtItsBoundAndSaysWhatItMissed) {
  Outcome o = Playtest("--until-scene 2", 600);
  EXPECT_EQ(o.exitCode, 1) << o.output;
  EXPECT_NE(o.output.find("playtest: --until-scene 2 not reached: the run stood in scene 1 at frame " +
                          std::to_string(kRunBoundFrames) + " when the bound of a run without --frames ended it\n"),
            std::string::npos)
      << o.output;
}

TEST(PlaytestPromises, KeyScriptErrorsExitWith2AndNameTheLine) {
  struct Case {
    const char* script;
    int line;
  } cases[] = {
      {"0 tap Enter\n", 1},    {"5 press Enter\n", 1}, {"# fine\n5 tap Return\n", 2},      {"5 tap Enter now\n", 1},
      {"five tap Enter\n", 1}, {"5 down\n", 1},        {"5 tap Enter\n\n-3 up Left\n", 3},
  };
  for (const Case& c : cases) {
    std::vector<KeyEvent> events;
    std::string why;
    EXPECT_FALSE(ParseKeyScript(c.script, events, why)) << c.script;
    EXPECT_EQ(why.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << c.script << why;
  }
  std::string bad = WriteFile("bad_keys.txt", "5 tap Enter\n6 tap Nothing\n");
  Outcome o = Playtest("--frames 10 --keys " + bad);
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_NE(o.output.find("line 2"), std::string::npos) << o.output;
  EXPECT_EQ(Playtest("--frames 10 --keys " + Temp("no_such_script.txt")).exitCode, 2);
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

// Parsed as the program parses them; one run shows the refusal's exit code.
bool ParsesStart(const std::string& where, std::string& error) {
  std::string frames = "--frames", ten = "10", start = "--start";
  std::string arg = where;
  char* argv[] = {frames.data(), frames.data(), ten.data(), start.data(), arg.data()};
  PlaytestOptions options;
  return ParsePlaytestArgs(5, argv, options, error);
}

TEST(PlaytestPromises, StartRefusesWhatIsNoStage) {
  for (const char* where : {"0", "1", "4", "10", "12", "13", "-1", "stage1", "spare", ""}) {
    std::string error;
    EXPECT_FALSE(ParsesStart(where, error)) << where;
    EXPECT_NE(error.find("no stage"), std::string::npos) << where << ": " << error;
  }
  Outcome o = Playtest("--frames 10 --start 4");
  EXPECT_EQ(o.exitCode, 2);
  EXPECT_NE(o.output.find("no stage"), std::string::npos) << o.output;
}

// Every stage the scene table lists by its row is accepted, and entered
// (stage 1 by the test above, through the program); the spare stages are
// refused while their rows are missing.
TEST(PlaytestPromises, StartAcceptsEveryStageThatExists) {
  for (int scene = 0; scene < kSceneCount; ++scene) {
    if (!SceneTable[scene].stage) continue;
    std::string error;
    EXPECT_TRUE(ParsesStart(std::to_string(scene), error)) << scene << error;
  }
  for (const SpareStageEntry& spare : kSpareStages) {
    std::string error;
    EXPECT_EQ(ParsesStart(spare.name, error), spare.stage != nullptr) << spare.name << error;
    if (!spare.stage) {
      EXPECT_NE(error.find("does not exist yet"), std::string::npos) << error;
    }
  }
}

// An install folder 300 characters deep plays stage 1 with its pictures,
// sounds and music: the assets are linked in from the build folder.
TEST(PlaytestPromises, ADeepInstallFolderPlaysWithPicturesSoundsAndMusic) {
  std::string deep = Temp("deep");
  while (deep.size() < 300) deep += "/" + std::string(40, 'd');
  ASSERT_EQ(std::system(("mkdir -p " + deep).c_str()), 0);
  ASSERT_GE(deep.size(), 300u);
  std::vector<std::string> files;
  for (const assets::AssetRow& e : assets::PictureFiles()) files.push_back(e.path);
  for (const char* music : assets::kMusicFiles) files.push_back(music);
  files.push_back(assets::kShotSound.path);
  files.push_back(assets::kBlastSound.path);
  for (const std::string& file : files) {
    std::string top = file.substr(0, file.find('/'));
    std::string link = deep + "/" + top;
    if (access(link.c_str(), F_OK) != 0) {
      ASSERT_EQ(symlink((SHOOTER_BUILD_DIR "/" + top).c_str(), link.c_str()), 0);
    }
  }
  Outcome o = RunProgram("playtest", "--assets " + deep + " --start 2 --frames 600");
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find("refused blits: 0\n"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("music: ZKMG1.MID\n"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find("エラー"), std::string::npos) << o.output;
}

// Every refusal of a bad argument or file (exit 2), every output that could not
// be written in full (exit 1), and make_assets' own command line, each with
// what it says. The numbers' edges pass where the row says 0. A refusal comes
// before the run: at once, writing nothing.
TEST(PlaytestPromises, RefusalsAndUnwrittenOutputsExitWithTheirCodeAndSay) {
  const std::string frameMax = WriteFile("frame_max.txt", "1000000000 tap Enter\n");
  const std::string frameOver = WriteFile("frame_over.txt", "1000000001 down Left\n");
  const std::string frameLongest = WriteFile("frame_longest.txt", "9223372036854775807 tap Enter\n");
  const std::string frameOverflow = WriteFile("frame_overflow.txt", "9223372036854775808 down Left\n");
  const std::string big = WriteFile("big.txt", std::string(1024 * 1024, '#') + "\n");
  const std::string fifo = Temp("fifo.txt");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = Temp("folder");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string shot = Temp("late.bmp");
  const std::string ownKeys = WriteFile("own.keys", "5 tap Enter\n");
  const std::string linkedKeys = Temp("linked.keys");
  ASSERT_EQ(link(ownKeys.c_str(), linkedKeys.c_str()), 0);
  const std::string twice = Temp("twice.bmp");
  // Beside the program's working folder, by its own name and by its whole path.
  const std::string relative = "promise_" + std::to_string(getpid()) + "_relative.bmp";
  char* here = getcwd(nullptr, 0);
  ASSERT_NE(here, nullptr);
  const std::string whole = std::string(here) + "/" + relative;
  std::free(here);
  // Links to a file no one made yet: straight, and through a chain of
  // relative links in another folder.
  const std::string dangling = Temp("dangling.bmp");
  ASSERT_EQ(symlink(twice.c_str(), dangling.c_str()), 0);
  const std::string chained = folder + "/chained.bmp", chainEnd = Temp("chain_end.bmp");
  ASSERT_EQ(symlink("step.bmp", chained.c_str()), 0);
  ASSERT_EQ(symlink(("../" + chainEnd.substr(chainEnd.find_last_of('/') + 1)).c_str(), (folder + "/step.bmp").c_str()),
            0);
  auto neverEntered = [](const std::string& scene) {
    return "--until-scene " + scene + ": play never enters that scene; give one of 1, 2, 3, 5, 6, 8, 10\n";
  };
  const struct {
    const char* program;
    std::string args;
    int exitCode;
    std::string says;
  } cases[] = {
      {"playtest", "--frames 1 --keys " + frameMax, 0, "frames 1 scene 1"},
      {"playtest", "--frames 1 --keys " + frameOver, 2,
       "line 1: expected 'FRAME down|up|tap KEY' with FRAME from 1 to 1000000000"},
      {"playtest", "--frames 1 --keys " + frameLongest, 2, "line 1: expected"},
      {"playtest", "--frames 1 --keys " + frameOverflow, 2, "line 1: expected"},
      {"playtest", "--frames 1 --keys " + folder, 2, "the key script " + folder + " is not a regular file or a pipe"},
      {"playtest", "--frames 1 --keys /dev/zero", 2, "the key script /dev/zero is not a regular file or a pipe"},
      {"playtest", "--frames 1 --keys " + fifo, 2, "the key script " + fifo + " is a pipe nothing was written to"},
      {"playtest", "--frames 1 --keys " + big, 2, "the key script " + big + " is larger than 1048576 bytes"},
      {"playtest", "--frames 1 --keys " + Temp("none.txt"), 2, "cannot read the key script " + Temp("none.txt")},
      {"playtest", "--frames 1 --assets " + Temp("none"), 2, "--assets " + Temp("none") + ": no such folder"},
      {"playtest", "--frames 1 --assets " + frameMax, 2, "--assets " + frameMax + ": no such folder"},
      {"playtest", "--frames 0", 2, "--frames needs a whole number from 1 to 1000000000"},
      {"playtest", "--frames 1000000001", 2, "--frames needs a whole number from 1 to 1000000000"},
      {"playtest", "--frames 9223372036854775808", 2, "--frames needs a whole number"},
      {"playtest", "--frames 1 --seed 4294967295", 0, "frames 1 scene 1"},
      {"playtest", "--frames 1 --seed 4294967296", 2, "--seed needs a whole number from 0 to 4294967295"},
      {"playtest", "--frames 1 --seed -1", 2, "--seed needs a whole number from 0 to 4294967295"},
      {"playtest", "--frames 1 --shot 0:" + shot, 2, "--shot needs FRAME:FILE with FRAME from 1 to 1000000000"},
      {"playtest", "--frames 1 --shot 9223372036854775807:" + shot, 2, "--shot needs FRAME:FILE"},
      {"playtest", "--frames 1 --trace-every 1000001", 2, "--trace-every needs a whole number from 1 to 1000000"},
      {"playtest", "--frames 1 --until-scene -1", 2, "--until-scene needs a whole number from 0 to 1000000"},
      {"playtest", "--frames 10 --level 0", 2, "--level needs a whole number from 1 to 3"},
      {"playtest", "--frames 10 --level 4", 2, "--level needs a whole number from 1 to 3"},
      {"playtest", "--frames 10 --level x", 2, "--level needs a whole number from 1 to 3"},
      {"playtest", "--frames 10 --level", 2, "--level needs a whole number from 1 to 3"},
      {"playtest", "--frames 10 --difficulty 0", 2, "--difficulty needs a whole number from 1 to 2"},
      {"playtest", "--frames 10 --difficulty 3", 2, "--difficulty needs a whole number from 1 to 2"},
      {"playtest", "--frames 10 --extra -1", 2, "--extra needs a whole number from 0 to 1"},
      {"playtest", "--frames 10 --extra 2", 2, "--extra needs a whole number from 0 to 1"},
      {"playtest", "--frames 10 --ship 0", 2, "--ship needs a whole number from 1 to 2"},
      {"playtest", "--frames 10 --ship 3", 2, "--ship needs a whole number from 1 to 2"},
      {"playtest", "--help", 0, "  --lock-on           tests only: turns the game's unused lock-on on"},
      {"playtest", "--frames 3 --trace /dev/full", 1, "cannot write the trace /dev/full in full"},
      {"playtest", "--frames 3 --shot 2:/dev/full", 1, "cannot write the frame 2 to /dev/full"},
      {"playtest", "--frames 10 --shot 20:" + shot, 1, "--shot 20:" + shot + ": the run ended at frame 10"},
      {"playtest", "--frames 10 --trace " + fifo, 2, "--trace " + fifo + " is a pipe with no reader"},
      {"playtest", "--frames 10 --shot 3:" + fifo, 2, "--shot 3:" + fifo + " is a pipe with no reader"},
      {"playtest", "--frames 10 --trace " + folder, 2,
       "--trace " + folder + " is not a regular file, a character device or a pipe"},
      {"playtest", "--frames 10 --shot 3:" + folder, 2,
       "--shot 3:" + folder + " is not a regular file, a character device or a pipe"},
      {"playtest", "--frames 10 --trace /dev/fd/9 9>&-", 2, "--trace /dev/fd/9 is not open for writing"},
      {"playtest", "--frames 10 --trace /dev/fd/3 3<" + ownKeys, 2, "--trace /dev/fd/3 is not open for writing"},
      {"playtest", "--frames 10 --keys " + ownKeys + " --trace " + ownKeys, 2,
       "--trace " + ownKeys + " names the same file as --keys " + ownKeys},
      {"playtest", "--frames 10 --shot 3:" + Respelled(ownKeys) + " --keys " + ownKeys, 2,
       "--shot 3:" + Respelled(ownKeys) + " names the same file as --keys " + ownKeys},
      {"playtest", "--frames 10 --keys " + ownKeys + " --trace " + linkedKeys, 2,
       "--trace " + linkedKeys + " names the same file as --keys " + ownKeys},
      {"playtest", "--frames 10 --trace " + twice + " --shot 3:" + Respelled(twice), 2,
       "--shot 3:" + Respelled(twice) + " names the same file as --trace " + twice},
      {"playtest", "--frames 10 --shot 3:" + twice + " --shot 5:" + twice, 2,
       "--shot 5:" + twice + " names the same file as --shot 3:" + twice},
      {"playtest", "--frames 10 --shot 3:" + relative + " --trace " + whole, 2,
       "--shot 3:" + relative + " names the same file as --trace " + whole},
      {"playtest", "--frames 10 --trace " + twice + " --shot 3:" + dangling, 2,
       "--shot 3:" + dangling + " names the same file as --trace " + twice},
      {"playtest", "--frames 10 --shot 3:" + chained + " --trace " + chainEnd, 2,
       "--shot 3:" + chained + " names the same file as --trace " + chainEnd},
      // Standard output and error are one pipe here.
      {"playtest", "--frames 10 --trace /dev/stdout --shot 3:/dev/fd/1", 2,
       "--shot 3:/dev/fd/1 names the same file as --trace /dev/stdout"},
      {"playtest", "--frames 10 --trace /proc/self/fd/1 --shot 3:/dev/stderr", 2,
       "--shot 3:/dev/stderr names the same file as --trace /proc/self/fd/1"},
      {"playtest", "--frames 3 --trace /dev/null --shot 2:/dev/null --shot 3:/dev/null", 0, "frames 3 scene 1"},
      {"playtest", "--until-scene 0", 2, neverEntered("0")},
      {"playtest", "--until-scene 4", 2, neverEntered("4")},
      {"playtest", "--until-scene 7", 2, neverEntered("7")},
      {"playtest", "--until-scene 9", 2, neverEntered("9")},
      {"playtest", "--until-scene 11", 2, neverEntered("11")},
      {"playtest", "--until-scene 12", 2, neverEntered("12")},
      {"playtest", "--until-scene 999", 2, neverEntered("999")},
      {"playtest", "--frames 2 --until-scene 7", 2, neverEntered("7")},
      {"playtest", "--frames 100 --until-scene 4", 2, neverEntered("4")},
      {"playtest", "--frames 100 --until-scene 3", 1,
       "frames 100 scene 1 score 0\nplaytest: --until-scene 3 not reached: the run stood in scene 1 at frame 100 when "
       "--frames ended it\n"},
      {"playtest", "--help", 0, "usage: playtest (--frames N | --until-scene S)"},
      {"playtest", "-h --bogus", 0, "usage: playtest (--frames N | --until-scene S)"},
      {"playtest", "--frames 1 --bogus", 2,
       "playtest: unknown argument --bogus\nusage: playtest (--frames N | --until-scene S) [OPTION]...\n"
       "playtest --help lists the options.\n"},
      {"make_assets", "--help", 0, "usage: make_assets FOLDER"},
      {"make_assets", "", 2, "usage: make_assets FOLDER"},
      {"make_assets", "--bogus", 2, "make_assets: unknown option: --bogus"},
      {"make_assets", "''", 2, "make_assets: empty folder name"},
      {"make_assets", "one two", 2, "usage: make_assets FOLDER"},
  };
  // Far beyond any case's run; a case that waits on a pipe is killed and fails.
  const int limitSeconds = 10;
  for (const auto& c : cases) {
    Outcome o = c.program == std::string("playtest") ? Playtest(c.args, limitSeconds)
                                                     : RunProgram(c.program, c.args, limitSeconds);
    EXPECT_EQ(o.exitCode, c.exitCode) << c.program << " " << c.args << "\n" << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << c.program << " " << c.args << "\n" << o.output;
  }
  EXPECT_NE(access(shot.c_str(), F_OK), 0) << "no frame file for frames never reached or refused";
  for (const std::string& refused : {twice, whole, chainEnd}) {
    EXPECT_NE(access(refused.c_str(), F_OK), 0) << refused << ": no file for outputs refused";
  }
  EXPECT_EQ(ReadFile(ownKeys), "5 tap Enter\n") << "a refused output leaves the key script as it was";
}

// The open itself never waits on a pipe, whatever the path became after the
// check: a pipe without a reader is refused, one with a reader written, a
// folder refused. A trace that became a pipe with no reader stops the run
// before it starts.
TEST(PlaytestPromises, OutputsOpenWithoutWaitingOnAPipe) {
  const HangGuard guard(10, "failed: an output's open waited on a pipe\n");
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
  EXPECT_EQ(RunPlaytest(options).error, "cannot write the trace " + fifo);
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

// Runs `script` with bash (process substitution), the build's playtest as
// $P; its exit code, or -1 when killed by the time limit.
int Bash(const std::string& script) {
  std::string command = "P='" SHOOTER_BUILD_DIR "/playtest --assets " SHOOTER_BUILD_DIR
                        "' timeout --kill-after=5 60 bash -c '" +
                        script + "'";
  int status = std::system(command.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) != 124 ? WEXITSTATUS(status) : -1;
}

// A trace through standard output, a pipe of the shell's or a named pipe with
// a reader carries the bytes a file gets, and a key script through a pipe
// plays as the file does. The summary lines keep out of a trace on standard
// output, and an appending standard output appends.
TEST(PlaytestPromises, PipesAndStandardOutputCarryTheTraceAFileGets) {
  const std::string keys = WriteFile("piped.keys", "5 tap Enter\n40 down Left\n60 up Left\n");
  const std::string run = "$P --frames 120 --trace-every 7 ";
  const std::string file = Temp("piped_file.tsv"), fifo = Temp("piped_fifo");
  ASSERT_EQ(Bash(run + "--keys " + keys + " --trace " + file + " >/dev/null"), 0);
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
    EXPECT_EQ(Bash("T=" + trace + "; " + cases[i].script), 0) << cases[i].how;
    const std::string got = ReadFile(trace);
    const std::string kept = cases[i].how == "an appending standard output" ? "keep\n" : "";
    EXPECT_TRUE(got == kept + want) << cases[i].how << ": " << got.size() << " bytes, want "
                                    << kept.size() + want.size();
  }
  EXPECT_NE(ReadFile(Temp("piped_0.tsv.err")).find("frames 120 scene 2 score 0\n"), std::string::npos)
      << "the summary goes to standard error when the trace is standard output";
  // A named pipe read as cat reads one, until its first end of file: the
  // run's check and its trace must be one stream.
  // Beyond the run's own limit: a reader that never sees an end fails the test.
  const HangGuard guard(120, "failed: a pipe's reader never saw the run's end\n");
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
  EXPECT_EQ(Bash(run + "--keys " + keys + " --trace " + fifo + " >/dev/null"), 0);
  cat.join();
  EXPECT_TRUE(got == want) << "a named pipe: " << got.size() << " bytes, want " << want.size();
}

}  // namespace
