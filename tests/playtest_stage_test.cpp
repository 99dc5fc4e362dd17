// End to end through the headless driver: title, Enter, stage 1, pause, title again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state.h"
#include "tools/playtest/driver.h"

namespace {

struct Row {
  long long frame, ms;
  int scene;
  double timeline, playerX;
  int paused;
  int bossHp;
};

std::vector<Row> ReadTrace(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // header
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::vector<std::string> c;
    std::string cell;
    while (std::getline(f, cell, '\t')) c.push_back(cell);
    if (c.size() < 16) continue;
    rows.push_back({std::stoll(c[0]), std::stoll(c[1]), std::stoi(c[2]), std::stod(c[4]), std::stod(c[9]),
                    std::stoi(c[12]), std::stoi(c[15])});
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
  options.tracePath = ::testing::TempDir() + "stage_trace_" + std::to_string(getpid()) + ".tsv";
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
