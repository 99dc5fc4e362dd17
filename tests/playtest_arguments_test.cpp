// playtest's command line and key scripts, parsed in this process as the
// program parses them: what is taken, what is refused and how it is said, and
// the usage that the same option table prints. What only a whole run shows
// (exit codes, standard output, runs) is in playtest_promises_test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flow/scene_table.h"
#include "platform/virtual_keys.h"
#include "tests/hang_guard.h"
#include "tests/playtest_files.h"
#include "tools/assets/catalogue.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/key_script.h"
#include "tools/playtest/output_files.h"
#include "tools/playtest/usage.h"

namespace {

using namespace std::string_literals;

// Parses `words` as the program's arguments: the error, empty when taken.
std::string Refusal(const std::vector<std::string>& words, PlaytestOptions& options) {
  std::vector<std::string> args = {"playtest"};
  args.insert(args.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  std::string error;
  const bool taken = ParsePlaytestArgs(static_cast<int>(argv.size()), argv.data(), options, error);
  // The pipes a check held are the run's, and no run follows.
  CloseHeldOutputs();
  EXPECT_EQ(taken, error.empty()) << error;
  return error;
}

// The same, from one line of words parted by spaces.
std::string Refusal(const std::string& line, PlaytestOptions& options) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return Refusal(words, options);
}

std::string Refusal(const std::string& line) {
  PlaytestOptions options;
  return Refusal(line, options);
}

// Events as "FRAME:VK+" (down) or "FRAME:VK-" (up), in order.
std::string Said(const std::vector<KeyEvent>& events) {
  std::string said;
  for (const KeyEvent& e : events)
    said += (said.empty() ? "" : " ") + std::to_string(e.frame) + ":" + std::to_string(e.vk) + (e.down ? "+" : "-");
  return said;
}

constexpr char kMark[] = "\xEF\xBB\xBF";  // a UTF-8 byte-order mark

TEST(PlaytestArguments, KeyScriptsParseAsWrittenAndRefusalsNameTheWord) {
  const std::string enter5 = "5:13+ 6:13-";  // Enter is 13
  const struct {
    std::string script;
    std::string events;  // when taken
    std::string error;   // when refused
  } cases[] = {
      {"5 tap Enter\n", enter5, ""},
      {std::string(kMark) + "5 tap Enter\n", enter5, ""},
      {std::string(kMark) + "# a comment\r\n5 tap Enter\r\n", enter5, ""},
      {kMark, "", ""},
      {"", "", ""},
      // By frame, and in a frame in the order written: Left's down before Space's up.
      {"7 down Left\n5 up Right\n\t6   tap  Space  # hold\n", "5:39- 6:32+ 7:37+ 7:32-", ""},
      {"1000000000 tap O\n", "1000000000:79+ 1000000001:79-", ""},
      {"0 tap Enter\n", "", "line 1: the frame '0' is not a whole number from 1 to 1000000000"},
      {"1000000001 down Left\n", "", "line 1: the frame '1000000001' is not a whole number from 1 to 1000000000"},
      {"9223372036854775808 down Left\n", "",
       "line 1: the frame '9223372036854775808' is not a whole number from 1 to 1000000000"},
      {"five tap Enter\n", "", "line 1: the frame 'five' is not a whole number from 1 to 1000000000"},
      {"5 tap Enter\n\n-3 up Left\n", "", "line 3: the frame '-3' is not a whole number from 1 to 1000000000"},
      {"5 press Enter\n", "", "line 1: unknown action 'press' (down, up or tap)"},
      {"# fine\n5 tap Return\n", "", "line 2: unknown key 'Return' (playtest --help lists the keys)"},
      {"5 tap enter\n", "", "line 1: unknown key 'enter' (playtest --help lists the keys)"},
      {"5 tap Enter now\n", "", "line 1: expected 'FRAME down|up|tap KEY'"},
      {"5 down\n", "", "line 1: expected 'FRAME down|up|tap KEY'"},
      // A NUL byte would end a word unseen, wherever it stands.
      {"1\0xyz down Enter\n"s, "", "line 1: the line holds a NUL byte"},
      {"5 tap Enter\n6 tap Enter # \0\n"s, "", "line 2: the line holds a NUL byte"},
      // A long word is echoed in part, with its length.
      {std::string(1000000, '1') + " tap Enter\n", "",
       "line 1: the frame '" + std::string(40, '1') +
           "... (1000000 bytes)' is not a whole number from 1 to 1000000000"},
      {"5 tap " + std::string(41, 'K') + "\n", "",
       "line 1: unknown key '" + std::string(40, 'K') + "... (41 bytes)' (playtest --help lists the keys)"},
      {"5 " + std::string(40, 'p') + " Enter\n", "",
       "line 1: unknown action '" + std::string(40, 'p') + "' (down, up or tap)"},
      // A mark is taken before the first line only.
      {"5 tap Enter\n" + std::string(kMark) + "6 tap Enter\n", "",
       "line 2: the frame '" + std::string(kMark) + "6' is not a whole number from 1 to 1000000000"},
  };
  for (const auto& c : cases) {
    std::vector<KeyEvent> events;
    std::string error;
    EXPECT_EQ(ParseKeyScript(c.script, events, error), c.error.empty()) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
    if (c.error.empty()) {
      EXPECT_EQ(Said(events), c.events) << c.script;
    }
  }
}

// Several scripts are merged by frame, the earlier script's events first
// within a frame, as --help says.
TEST(PlaytestArguments, KeysGivenMoreThanOnceAreMergedByFrame) {
  const std::string a = WriteFile("merge_a.keys", "5 tap Enter\n10 down Left\n");
  const std::string b = WriteFile("merge_b.keys", std::string(kMark) + "5 down S\n7 up S\n");
  PlaytestOptions options;
  ASSERT_EQ(Refusal("--frames 20 --keys " + a + " --keys /dev/null --keys " + b, options), "");
  EXPECT_EQ(Said(options.keys), "5:13+ 5:83+ 6:13- 7:83- 10:37+");
}

std::string UsageText() {
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  PrintUsage(out);
  std::fclose(out);
  std::string usage(text, size);
  std::free(text);
  return usage;
}

// --help names every key a script takes and each option's range as the
// parser checks it (the refusals below hold the same numbers).
TEST(PlaytestArguments, UsageListsTheKeysAndWhatEachOptionTakes) {
  const std::string usage = UsageText();
  for (const std::string& line : {
           std::string("KEY is one of:\n"
                       "  Backspace Tab Enter Shift Ctrl Alt Pause Esc Space PageUp PageDown End Home Left Up Right "
                       "Down\n"
                       "  Insert Delete Num0..Num9 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 0..9 A..Z\n"),
           std::string("  --frames N          stop after N scene frames (1 to 1000000000)\n"),
           std::string("  --until-scene S     stop on the frame the scene becomes S, one play enters "
                       "(1, 2, 3, 5, 6, 8, 10)\n"),
           std::string("several are merged by frame, a frame's events in the order given (repeatable)\n"),
           std::string("  --trace FILE        a tab-separated row for each scene frame\n"),
           std::string("  --trace-every N     a trace row every N frames and the last frame's "
                       "(1 to 1000000; with --trace)\n"),
           std::string("  --shot FRAME:FILE   the frame presented at FRAME as a 24-bit BMP (repeatable)\n"),
           std::string("  --seed N            the calendar time the game seeds from, by default 1 (0 to 4294967295)\n"),
           std::string("  --start WHERE       begin a new game at a stage (2, 3, 5, 6, 8, spareA, spareB, spareC)\n"),
           std::string("  --level N           the play level from every new game on (1 to 3)\n"),
           std::string("  --difficulty N      the difficulty from every new game on (1 or 2)\n"),
           std::string("  --extra N           extra attacks from every new game on (0 or 1)\n"),
           std::string("  --ship N            tests only: the ship type from every new game on (1 or 2)\n"),
           std::string("  -h, --help          print this and exit\n"),
       }) {
    EXPECT_NE(usage.find(line), std::string::npos) << line << "\nin:\n" << usage;
  }
}

// A script can press every key of the keyboard the game can read, by the name
// the one table of virtual keys gives it, and nothing else: not the mouse's
// buttons, not a name in another case. Pinned by hand: the names the golden
// scripts and tests use, and every letter and digit.
TEST(PlaytestArguments, EveryKeyOfTheKeyboardHasAScriptName) {
  const struct {
    std::string name;
    int vk;
  } pinned[] = {
      {"Left", plat::VK_LEFT},  {"Right", plat::VK_RIGHT},  {"Up", plat::VK_UP},
      {"Down", plat::VK_DOWN},  {"Enter", plat::VK_RETURN}, {"Space", plat::VK_SPACE},
      {"Esc", plat::VK_ESCAPE}, {"Shift", plat::VK_SHIFT},  {"Ctrl", plat::VK_CONTROL},
      {"Alt", plat::VK_MENU},   {"F1", plat::VK_F1},        {"F2", plat::VK_F2},
      {"F5", plat::VK_F5},      {"F6", plat::VK_F6},        {"F10", plat::VK_F10},
      {"F12", plat::VK_F12},    {"Num0", plat::VK_NUMPAD0}, {"Num9", plat::VK_NUMPAD0 + 9},
  };
  for (const auto& p : pinned) EXPECT_EQ(KeyByName(p.name), p.vk) << p.name;
  for (const char* refused : {"Return", "enter", "b", "LeftButton", "Num10", "F13", ""})
    EXPECT_EQ(KeyByName(refused), 0) << "'" << refused << "'";
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(KeyByName(std::string(1, c)), c) << c;
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(KeyByName(std::string(1, c)), c) << c;
  std::set<std::string> names;
  for (const plat::VirtualKey& key : plat::EveryVirtualKey()) {
    const bool keyboard = key.source == plat::KeySource::kKeyboard;
    EXPECT_EQ(KeyByName(key.name), keyboard ? key.vk : 0) << key.name;
    EXPECT_TRUE(names.insert(key.name).second) << key.name << " names two keys";
  }
}

// Every refusal of a bad argument or file says why, before the run, writing
// nothing; the numbers' edges are taken where the row says "". The program
// exits 2 on each (shown on a few in playtest_promises_test.cpp).
TEST(PlaytestArguments, RefusalsSayWhyBeforeTheRun) {
  const HangGuard guard("failed: parsing the arguments waited on a pipe");
  const std::string frameMax = WriteFile("args_frame_max.txt", "1000000000 tap Enter\n");
  const std::string returnKey = WriteFile("args_return.txt", "5 tap Enter\n60 tap Return\n");
  const std::string marked = WriteFile("args_marked.txt", std::string(kMark) + "5 tap Enter\n");
  const std::string big = WriteFile("args_big.txt", std::string(1024 * 1024, '#') + "\n");
  const std::string fifo = Temp("args_fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = Temp("args_folder");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string ownKeys = WriteFile("args_own.keys", "5 tap Enter\n");
  const std::string linkedKeys = Temp("args_linked.keys");
  ASSERT_EQ(link(ownKeys.c_str(), linkedKeys.c_str()), 0);
  const std::string twice = Temp("args_twice.bmp");
  const std::string unmade = Temp("args_unmade") + "/made.bmp", fresh = Temp("args_fresh.bmp");
  // Beside the program's working folder, by its own name and by its whole path.
  const std::string relative = "promise_" + std::to_string(getpid()) + "_args_relative.bmp";
  char* here = getcwd(nullptr, 0);
  ASSERT_NE(here, nullptr);
  const std::string whole = std::string(here) + "/" + relative;
  std::free(here);
  // Links to a file no one made yet: straight, and through a chain of
  // relative links in another folder.
  const std::string dangling = Temp("args_dangling.bmp");
  ASSERT_EQ(symlink(twice.c_str(), dangling.c_str()), 0);
  const std::string chained = folder + "/chained.bmp", chainEnd = Temp("args_chain_end.bmp");
  ASSERT_EQ(symlink("step.bmp", chained.c_str()), 0);
  ASSERT_EQ(symlink(("../" + chainEnd.substr(chainEnd.find_last_of('/') + 1)).c_str(), (folder + "/step.bmp").c_str()),
            0);
  // A descriptor of this process open for reading only, and one closed.
  const int readOnly = open(ownKeys.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(readOnly, 0);
  const int closed = dup(readOnly);
  ASSERT_GE(closed, 0);
  close(closed);
  const std::string readOnlyFd = "/dev/fd/" + std::to_string(readOnly), closedFd = "/dev/fd/" + std::to_string(closed);
  const std::string scenes = "give one of 1, 2, 3, 5, 6, 8, 10";
  const std::string notWritable = " is not a regular file, a character device or a pipe";
  const struct {
    std::string args;
    std::string says;
  } cases[] = {
      {"--frames 1 --keys " + frameMax, ""},
      {"--frames 1 --keys " + marked, ""},
      {"--frames 1 --keys /dev/null", ""},
      {"--frames 1 --keys " + returnKey, returnKey + ": line 2: unknown key 'Return' (playtest --help lists the keys)"},
      {"--frames 1 --keys " + folder, "the key script " + folder + " is not a regular file, a pipe or /dev/null"},
      {"--frames 1 --keys /dev/zero", "the key script /dev/zero is not a regular file, a pipe or /dev/null"},
      {"--frames 1 --keys " + fifo, "the key script " + fifo + " is a pipe nothing was written to"},
      {"--frames 1 --keys " + big, "the key script " + big + " is larger than 1048576 bytes"},
      {"--frames 1 --keys " + Temp("none.txt"),
       "cannot read the key script " + Temp("none.txt") + ": " + std::strerror(ENOENT)},
      {"--frames 1 --keys " + frameMax + "/a",
       "cannot read the key script " + frameMax + "/a: " + std::strerror(ENOTDIR)},
      {"--frames 1 --keys", "--keys needs FILE"},
      {"--frames 1 --assets " + Temp("none"), "--assets " + Temp("none") + ": no such folder"},
      {"--frames 1 --assets " + frameMax, "--assets " + frameMax + ": no such folder"},
      {"--frames 1000000000", ""},
      {"--frames 0", "--frames needs a whole number, 1 to 1000000000"},
      {"--frames 1000000001", "--frames needs a whole number, 1 to 1000000000"},
      {"--frames 9223372036854775808", "--frames needs a whole number, 1 to 1000000000"},
      {"--frames 1 --seed 0", ""},
      {"--frames 1 --seed 4294967295", ""},
      {"--frames 1 --seed 4294967296", "--seed needs a whole number, 0 to 4294967295"},
      {"--frames 1 --seed -1", "--seed needs a whole number, 0 to 4294967295"},
      {"--frames 1 --shot 0:" + twice, "--shot needs FRAME:FILE with FRAME from 1 to 1000000000"},
      {"--frames 1 --shot 9223372036854775807:" + twice, "--shot needs FRAME:FILE with FRAME from 1 to 1000000000"},
      {"--frames 1 --shot 3:", "--shot needs FRAME:FILE with FRAME from 1 to 1000000000"},
      {"--frames 1 --trace /dev/null --trace-every 1000000", ""},
      {"--frames 1 --trace-every 5", "--trace-every is taken only with --trace"},
      {"--frames 1 --trace-every 1 --shot 1:/dev/null", "--trace-every is taken only with --trace"},
      {"--frames 1 --trace-every 0", "--trace-every needs a whole number, 1 to 1000000"},
      {"--frames 1 --trace-every 1000001", "--trace-every needs a whole number, 1 to 1000000"},
      {"--frames 10 --level 1 --difficulty 1 --extra 0 --ship 1", ""},
      {"--frames 10 --level 3 --difficulty 2 --extra 1 --ship 2", ""},
      {"--frames 10 --level 0", "--level needs a whole number, 1 to 3"},
      {"--frames 10 --level 4", "--level needs a whole number, 1 to 3"},
      {"--frames 10 --level x", "--level needs a whole number, 1 to 3"},
      {"--frames 10 --level", "--level needs a whole number, 1 to 3"},
      {"--frames 10 --difficulty 0", "--difficulty needs a whole number, 1 or 2"},
      {"--frames 10 --difficulty 3", "--difficulty needs a whole number, 1 or 2"},
      {"--frames 10 --extra -1", "--extra needs a whole number, 0 or 1"},
      {"--frames 10 --extra 2", "--extra needs a whole number, 0 or 1"},
      {"--frames 10 --ship 0", "--ship needs a whole number, 1 or 2"},
      {"--frames 10 --ship 3", "--ship needs a whole number, 1 or 2"},
      // One value each, but for --keys and --shot.
      {"--frames 1 --frames 2", "--frames is given twice (1, then 2); give it once"},
      {"--frames 1 --trace " + Temp("a1") + " --trace " + Temp("a2"),
       "--trace is given twice (" + Temp("a1") + ", then " + Temp("a2") + "); give it once"},
      {"--frames 1 --level 2 --level 2", "--level is given twice (2, then 2); give it once"},
      {"--until-scene 2 --until-scene 3", "--until-scene is given twice (2, then 3); give it once"},
      {"--frames 1 --start 2 --start spareA", "--start is given twice (2, then spareA); give it once"},
      {"--frames 1 --timing --lock-on --timing", "--timing is given twice; give it once"},
      {"--frames 1 --keys " + ownKeys + " --keys " + ownKeys + " --shot 1:" + twice +
           " --shot 2:" + Temp("args_other.bmp"),
       ""},
      {"--until-scene", "--until-scene needs S; " + scenes},
      {"--until-scene -1", "--until-scene -1: play never enters that scene; " + scenes},
      {"--until-scene x", "--until-scene x: play never enters that scene; " + scenes},
      {"--frames 1 --until-scene 9223372036854775808",
       "--until-scene 9223372036854775808: play never enters that scene; " + scenes},
      {"--until-scene 0", "--until-scene 0: play never enters that scene; " + scenes},
      {"--until-scene 4", "--until-scene 4: play never enters that scene; " + scenes},
      {"--until-scene 7", "--until-scene 7: play never enters that scene; " + scenes},
      {"--until-scene 9", "--until-scene 9: play never enters that scene; " + scenes},
      {"--until-scene 11", "--until-scene 11: play never enters that scene; " + scenes},
      {"--until-scene 12", "--until-scene 12: play never enters that scene; " + scenes},
      {"--until-scene 999", "--until-scene 999: play never enters that scene; " + scenes},
      {"--frames 2 --until-scene 7", "--until-scene 7: play never enters that scene; " + scenes},
      {"--frames 10 --start", "--start needs WHERE; give one of 2, 3, 5, 6, 8, spareA, spareB, spareC"},
      {"--frames 10 --trace " + fifo, "--trace " + fifo + " is a pipe with no reader"},
      {"--frames 10 --shot 3:" + fifo, "--shot 3:" + fifo + " is a pipe with no reader"},
      {"--frames 10 --trace " + folder, "--trace " + folder + notWritable},
      // Every output is opened before the run, a file still to be made made and taken away.
      {"--frames 10 --trace " + unmade, "--trace " + unmade + " cannot be written: " + std::strerror(ENOENT)},
      {"--frames 10 --shot 3:" + unmade, "--shot 3:" + unmade + " cannot be written: " + std::strerror(ENOENT)},
      {"--frames 10 --shot 3:/dev/null --shot 9:" + frameMax + "/f.bmp",
       "--shot 9:" + frameMax + "/f.bmp cannot be written: " + std::strerror(ENOTDIR)},
      {"--frames 10 --trace " + frameMax + " --shot 3:" + fresh, ""},
      {"--frames 10 --shot 3:" + folder, "--shot 3:" + folder + notWritable},
      {"--frames 10 --trace " + closedFd, "--trace " + closedFd + " is not open for writing"},
      {"--frames 10 --trace " + readOnlyFd, "--trace " + readOnlyFd + " is not open for writing"},
      {"--frames 10 --keys " + ownKeys + " --trace " + ownKeys,
       "--trace " + ownKeys + " names the same file as --keys " + ownKeys},
      {"--frames 10 --shot 3:" + Respelled(ownKeys) + " --keys " + ownKeys,
       "--shot 3:" + Respelled(ownKeys) + " names the same file as --keys " + ownKeys},
      {"--frames 10 --keys " + ownKeys + " --trace " + linkedKeys,
       "--trace " + linkedKeys + " names the same file as --keys " + ownKeys},
      {"--frames 10 --trace " + twice + " --shot 3:" + Respelled(twice),
       "--shot 3:" + Respelled(twice) + " names the same file as --trace " + twice},
      {"--frames 10 --shot 3:" + twice + " --shot 5:" + twice,
       "--shot 5:" + twice + " names the same file as --shot 3:" + twice},
      {"--frames 10 --trace " + twice + " --shot 3:" + dangling,
       "--shot 3:" + dangling + " names the same file as --trace " + twice},
      {"--frames 10 --shot 3:" + chained + " --trace " + chainEnd,
       "--shot 3:" + chained + " names the same file as --trace " + chainEnd},
      {"--frames 3 --trace /dev/null --shot 2:/dev/null --shot 3:/dev/null", ""},
      {"", "give --frames N or --until-scene S"},
      {"--frames 1 --bogus", "unknown argument --bogus"},
      // A long word is echoed in part, with its length.
      {"--frames 1 " + std::string(41, 'x'), "unknown argument " + std::string(40, 'x') + "... (41 bytes)"},
      {"--frames 1 --start " + std::string(5000, '2'),
       "--start " + std::string(40, '2') +
           "... (5000 bytes): no stage that exists yet; give one of 2, 3, 5, 6, 8, "
           "spareA, spareB, spareC"},
      {"--until-scene 2" + std::string(200, '0'),
       "--until-scene 2" + std::string(39, '0') + "... (201 bytes): play never enters that scene; " + scenes},
      {"-h --bogus", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.args), c.says) << c.args;
  // The working folder's path may hold spaces: these words go apart.
  PlaytestOptions options;
  EXPECT_EQ(Refusal(std::vector<std::string>{"--frames", "10", "--shot", "3:" + relative, "--trace", whole}, options),
            "--shot 3:" + relative + " names the same file as --trace " + whole);
  close(readOnly);
  for (const std::string& refused : {twice, whole, chainEnd, Temp("a1"), Temp("a2"), Temp("args_other.bmp")}) {
    EXPECT_NE(access(refused.c_str(), F_OK), 0) << refused << ": no file for outputs refused";
  }
  EXPECT_NE(access(fresh.c_str(), F_OK), 0) << "the check of an output leaves no file behind";
  EXPECT_EQ(ReadFile(ownKeys), "5 tap Enter\n") << "a refused output leaves the key script as it was";
  EXPECT_EQ(ReadFile(frameMax), "1000000000 tap Enter\n") << "the check of an output leaves its file as it was";
}

// An empty value names nothing: refused as a missing one, whatever the option.
TEST(PlaytestArguments, AnEmptyValueIsRefusedAsAMissingOne) {
  for (size_t i = 0; i < kOptionRowCount; ++i) {
    const OptionRow& row = kOptionRows[i];
    if (!row.value) continue;
    PlaytestOptions options;
    const std::string empty = Refusal(std::vector<std::string>{row.name, ""}, options);
    const std::string missing = Refusal(std::vector<std::string>{row.name}, options);
    EXPECT_EQ(empty, missing) << row.name;
    EXPECT_EQ(empty.rfind(std::string(row.name) + " needs ", 0), 0u) << empty;
  }
}

// A folder holding none of the game's files is refused before the run,
// saying how they are made; one holding some is played (the run counts the
// others, and the program's own folder is checked without --assets, in
// playtest_promises_test.cpp).
TEST(PlaytestArguments, AFolderWithoutTheGamesFilesIsRefused) {
  const std::string empty = Temp("assets_empty"), some = Temp("assets_some");
  ASSERT_EQ(mkdir(empty.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(some.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((some + "/SOUND").c_str(), 0700), 0);
  const std::string shot = assets::kShotSound.path;
  ASSERT_EQ(symlink((SHOOTER_BUILD_DIR "/" + shot).c_str(), (some + "/" + shot).c_str()), 0);
  // A game file's name that is a folder is no file.
  const std::string folders = Temp("assets_folders");
  ASSERT_EQ(mkdir(folders.c_str(), 0700), 0);
  ASSERT_EQ(mkdir((folders + "/SOUND").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((folders + "/" + shot).c_str(), 0700), 0);
  const std::string made =
      " holds none of the game's files (IMAGE/, SOUND/, MIDI/): a build folder gets them with "
      "'cmake --build <build folder> --target assets', any folder with 'make_assets ";
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--frames", "1", "--assets", empty}, "--assets " + empty + made + empty + "'"},
      {{"--frames", "1", "--assets", folders}, "--assets " + folders + made + folders + "'"},
      {{"--frames", "1", "--assets", some}, ""},
      {{"--frames", "1", "--assets", SHOOTER_BUILD_DIR}, ""},
  };
  for (const auto& c : cases) {
    PlaytestOptions options;
    EXPECT_EQ(Refusal(c.args, options), c.says) << c.args.back();
  }
}

bool ParsesStart(const std::string& where, std::string& error) {
  PlaytestOptions options;
  error = Refusal(std::vector<std::string>{"--frames", "10", "--start", where}, options);
  return error.empty();
}

TEST(PlaytestArguments, StartRefusesWhatIsNoStage) {
  for (const char* where : {"0", "1", "4", "10", "12", "13", "-1", "stage1", "spare"}) {
    std::string error;
    EXPECT_FALSE(ParsesStart(where, error)) << where;
    EXPECT_NE(error.find("no stage"), std::string::npos) << where << ": " << error;
  }
}

// Every stage the scene table lists by its row is accepted (stage 1 is
// entered in playtest_promises_test.cpp, through the program); the spare
// stages are refused while their rows are missing.
TEST(PlaytestArguments, StartAcceptsEveryStageThatExists) {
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

}  // namespace
