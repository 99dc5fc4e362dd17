// Every lane path a test can check on this machine. ForEachPath runs a check
// on each path the program may take (the machine's, narrowed by
// SHOOTER_LANES), the wider ones switched off, and says once a test which
// paths it ran and which it skipped, and why: a path the machine lacks is
// never passed over in silence. scripts/test.sh reads those lines.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/cpu_lanes.h"

// Switches every path the program may take on again.
inline void AllowEveryLanePath() {
  AllowAvx2(true);
  AllowWideLanes(true);
}

// Calls check(name, lanes) on each path, lanes being whether it is wider than
// the plain one. Tests that use it call AllowEveryLanePath in their TearDown.
template <class Check>
void ForEachPath(Check check) {
  AllowEveryLanePath();
  const LanePath program = ProgramLanePath(), machine = MachineLanePath();
  static std::string reportedIn;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "";
  if (name != reportedIn) {
    reportedIn = name;
    std::string ran, skipped;
    for (LanePath path : {LanePath::kPlain, LanePath::kAvx2, LanePath::kWide}) {
      if (path <= program) {
        ran += std::string(" ") + LanePathName(path);
      } else {
        skipped += std::string(" ") + LanePathName(path) +
                   (path > machine ? " (not on this machine)" : " (SHOOTER_LANES narrows it)");
      }
    }
    std::printf("[ lanes    ] ran%s%s\n", ran.c_str(), skipped.empty() ? "" : ("; skipped" + skipped).c_str());
  }
  for (LanePath path : {LanePath::kPlain, LanePath::kAvx2, LanePath::kWide}) {
    if (path > program) break;
    AllowAvx2(path >= LanePath::kAvx2);
    AllowWideLanes(path == LanePath::kWide);
    check(LanePathName(path), path != LanePath::kPlain);
  }
}
