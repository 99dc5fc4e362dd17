// player/ walks the kinds' info rows and names no kind: not its info row, its
// pool, its sights, its lasers or missiles, its operations, nor its name. The
// names come from kEnemyKinds (InfoRows checks each against its info row's
// symbol), so a kind is covered once it is listed, and a kind row cannot be
// written for a kind the list leaves out.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "enemies/kind_info.h"

namespace {

namespace fs = std::filesystem;

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifiers or words of `line` that name a kind, each with its kind. A
// kind's name is a run of capitalised words, so it names the kind wherever
// it stands in an identifier (kCrosserLeftInfo, HitCrosserLeft, "CrosserLeft")
// unless a lower-case letter carries its last word on (TrackerAll).
std::vector<std::string> KindsNamed(const std::string& line) {
  std::vector<std::string> found;
  for (const KindInfo* kind : kEnemyKinds) {
    const std::string name = kind->name;
    for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
      const std::size_t end = at + name.size();
      if (end < line.size() && std::islower(static_cast<unsigned char>(line[end]))) continue;
      std::size_t first = at, last = end;
      while (first > 0 && WordChar(line[first - 1])) --first;
      while (last < line.size() && WordChar(line[last])) ++last;
      found.push_back(name + " (" + line.substr(first, last - first) + ")");
    }
  }
  return found;
}

// The places on `line` where a kind or boss list is used other than walked
// whole (`for (... : kEnemyKinds)`) or counted (`std::size(kBosses)`): a
// subscript, an offset or a copy of its address can each pick one kind.
std::vector<std::string> ListsIndexed(const std::string& line) {
  std::vector<std::string> found;
  const std::string code = line.substr(0, line.find("//"));
  for (const std::string list : {"kEnemyKinds", "kBosses"}) {
    for (std::size_t at = code.find(list); at != std::string::npos; at = code.find(list, at + 1)) {
      const std::size_t end = at + list.size();
      if ((at > 0 && WordChar(code[at - 1])) || (end < code.size() && WordChar(code[end]))) continue;
      const std::string before = code.substr(0, at), after = code.substr(end);
      const bool walked = std::regex_search(before, std::regex(R"(\bfor\s*\(.*:\s*$)")) &&
                          std::regex_search(after, std::regex(R"(^\s*\))"));
      const bool counted = std::regex_search(before, std::regex(R"(std::size\(\s*$)")) &&
                           std::regex_search(after, std::regex(R"(^\s*\))"));
      if (!walked && !counted) found.push_back(list + " (" + code.substr(at) + ")");
    }
  }
  return found;
}

TEST(NameLayers, TheRuleOnSampleLines) {
  struct Case {
    const char* line;
    bool names;
  } cases[] = {
      {"void MoveMissilesAtCrosserLeft() { MoveMissiles(kCrosserLeftInfo); }", true},
      {"  CrosserLeftPool[0].alive = 1;", true},
      {"  RiserSmallLockMarkers[k].locked = 0;", true},
      {"  MissileRecord& m = LockSquadronTopLeftLasers[k];", true},
      {"  CrosserRightSalvoCounters[k] = 0;", true},
      {"  if (std::string(kind.name) == \"HeavyHoverShip\") return;", true},
      {"  for (const KindInfo* kind : kEnemyKinds) ArmKindLaser(*kind);", false},
      {"  MissileRecord& m = kind.lasers.records[k];", false},
      {"  int TrackerAll = 0;", false},
      // By place in the lists, not by name.
      {"  ArmKindLaser(*kEnemyKinds[9]);", true},
      {"  const KindInfo& k = *(kEnemyKinds + 9);", true},
      {"  const KindInfo* const* kinds = kEnemyKinds;", true},
      {"  MoveBossLasers(*kBosses [2]);", true},
      {"  for (const BossInfo* boss : kBosses) ArmBossLasers(*boss);", false},
      {"  for (int i = 0; i < static_cast<int>(std::size(kEnemyKinds)); ++i) Count(i);", false},
      {"// Every kind with lasers, in kEnemyKinds order: kEnemyKinds[0] first.", false},
      {"  int kEnemyKindsSeen = 0;", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!KindsNamed(c.line).empty() || !ListsIndexed(c.line).empty(), c.names) << c.line;
  }
}

TEST(NameLayers, NoPlayerFileNamesAnEnemyKind) {
  const fs::path root = SHOOTER_SOURCE_DIR;
  std::string report;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "player")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      for (const std::string& kind : KindsNamed(line)) {
        report += file + ":" + std::to_string(n) + ": names the kind " + kind + "\n";
      }
      for (const std::string& list : ListsIndexed(line)) {
        report += file + ":" + std::to_string(n) + ": picks by place in " + list + "\n";
      }
    }
  }
  EXPECT_GT(files, 20);
  EXPECT_TRUE(report.empty()) << "player/ walks the info rows and names no kind:\n" << report;
}

}  // namespace
