// End to end through the headless driver: title, Enter, stage 1, pause, title again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state.h"
#include "tests/temp_folder.h"
#include "tools/playtest/driver.h"

namespace {

struct Row {
  long long frame, ms;
  int scene;
  double timeline, playerX;
  int paused;
  int bossHp;
};

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream f(line);
  std::string cell;
  while (std::getline(f, cell, '\t')) cells.push_back(cell);
  return cells;
}

// Columns are found by their names in the header line: later columns only
// ever come at the end, and a reader by position would not notice a rename.
std::vector<Row> ReadTrace(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = Cells(line);
  auto column = [&](const char* name) {
    auto it = std::find(header.begin(), header.end(), name);
    EXPECT_NE(it, header.end()) << "no column " << name;
    return it == header.end() ? std::size_t{0} : static_cast<std::size_t>(it - header.begin());
  };
  const std::size_t frame = column("frame"), ms = column("ms"), scene = column("scene"), timeline = column("timeline"),
                    playerX = column("player_x"), paused = column("paused"), bossHp = column("boss_hp");
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> c = Cells(line);
    if (c.size() != header.size()) {
      ADD_FAILURE() << "row of " << c.size() << " cells under a header of " << header.size();
      continue;
    }
    rows.push_back({std::stoll(c[frame]), std::stoll(c[ms]), std::stoi(c[scene]), std::stod(c[timeline]),
                    std::stod(c[playerX]), std::stoi(c[paused]), std::stoi(c[bossHp])});
  }
  return rows;
}

TEST(PlaytestStage, TitleEnterStageOnePauseAndBackToTheTitle) {
  RestoreProgramStartState();
  PlaytestOptions options;
  options.frames = 3000;
  options.assetsDir = SHOOTER_BUILD_DIR;
  std::string why;
  ASSERT_TRUE(
      ParseKeyScript("5 tap Enter\n100 down Left\n200 up Left\n1000 tap S\n1100 tap S\n"
                     "2500 tap T\n2600 tap Enter\n",
                     options.keys, why))
      << why;
  const TempFolder folder("stage");
  options.tracePath = folder / "trace.tsv";
  PlaytestResult r = RunPlaytest(options);
  ASSERT_TRUE(r.error.empty()) << r.error;
  std::vector<Row> rows = ReadTrace(options.tracePath);
  ASSERT_EQ(rows.size(), 3000u);

  EXPECT_EQ(rows[3].scene, 1);
  EXPECT_EQ(rows[10].scene, 2);
  // boss_hp reads the running stage's boss: none on the title, the stage-1
  // boss's start hit points in stage 1.
  EXPECT_EQ(rows[3].bossHp, -1);
  EXPECT_EQ(rows[10].bossHp, 1020);
  // The stage clock runs at 20 units a second of game time.
  const Row& a = rows[300];
  const Row& b = rows[900];
  EXPECT_NEAR((b.timeline - a.timeline) / ((b.ms - a.ms) / 1000.0), 20.0, 0.2);
  // Left moved the ship, and it stayed where it stopped.
  EXPECT_LT(rows[250].playerX, rows[90].playerX);
  EXPECT_EQ(rows[250].playerX, rows[900].playerX);
  // S paused the stage: the clock stood still until the second S.
  EXPECT_EQ(rows[1050].paused, 1);
  EXPECT_EQ(rows[1010].timeline, rows[1090].timeline);
  EXPECT_GT(rows[1200].timeline, rows[1090].timeline);
  // T went back to the title, Enter started a new game from the start.
  EXPECT_EQ(rows[2550].scene, 1);
  EXPECT_EQ(rows[2700].scene, 2);
  EXPECT_LT(rows[2700].timeline, 100.0);
}

}  // namespace
