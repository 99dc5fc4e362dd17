// Every lane path a test can check on this machine. ForEachPath runs a check
// on each path the program may take (the machine's, narrowed by
// SHOOTER_LANES), the wider ones switched off, and says once a test which
// paths it ran and which it skipped, and why: a path the machine lacks is
// never passed over in silence.
//
// It reads which paths really ran from the calls counted on each
// (platform/cpu_lanes.h), not from the switches: a check that took another
// wider path than the one set fails, and so does a test that set a wider path
// and never reached it. A test that walks the paths is named
// ...OnEveryPath: scripts/test.sh finds the tests it runs once per path by
// that name, and ForEachPath fails a test that walks them under another.
// LanePathListener (installed by the tests' main) does the checks that need
// the whole test, and fails any test that took a path wider than
// SHOOTER_LANES allows.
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

// The wider paths the code a check runs has: most effects have both, a few
// only one of them (the check is not run on the other).
struct LanePaths {
  bool avx2, wide;
};
inline constexpr LanePaths kBothLanePaths{true, true}, kAvx2LanePath{true, false}, kWideLanePath{false, true};

// The name part of a test that walks the paths.
inline constexpr char kEveryPathSuffix[] = "OnEveryPath";

namespace lanes_detail {

inline constexpr LanePath kPaths[] = {LanePath::kPlain, LanePath::kAvx2, LanePath::kWide};

// What the walks of a test set and what the calls showed, for the listener.
struct TestWalks {
  std::string test;
  bool set[3] = {};
  long long took[3] = {};        // calls on each path while it was the one set
  long long strayed[3][3] = {};  // calls on another path [taken] while one [set] was
};

inline TestWalks& Walks() {
  static TestWalks walks;
  return walks;
}

inline bool& Listening() {
  static bool listening = false;
  return listening;
}

inline std::string TestName(const ::testing::TestInfo& test) {
  return std::string(test.test_suite_name()) + "." + test.name();
}

inline bool Has(LanePaths has, LanePath path) {
  return path == LanePath::kPlain || (path == LanePath::kAvx2 ? has.avx2 : has.wide);
}

// Once a test: the listener and the name it needs, and which paths the test
// runs and which it skips, and why.
inline void StartWalks(const std::string& name, LanePaths has) {
  Walks() = TestWalks{name, {}, {}, {}};
  if (!Listening()) ADD_FAILURE() << name << ": ForEachPath needs LanePathListener, installed by the tests' main";
  const std::string suffix = kEveryPathSuffix;
  if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    ADD_FAILURE() << name << " walks the lane paths: its name ends in " << suffix
                  << ", so that scripts/test.sh runs it on each path";
  const LanePath program = ProgramLanePath(), machine = MachineLanePath();
  std::string ran, skipped;
  for (LanePath path : kPaths) {
    if (!Has(has, path)) {
      skipped += std::string(" ") + LanePathName(path) + " (the code has none)";
    } else if (path <= program) {
      ran += std::string(" ") + LanePathName(path);
    } else {
      skipped += std::string(" ") + LanePathName(path) +
                 (path > machine ? " (not on this machine)" : " (SHOOTER_LANES narrows it)");
    }
  }
  std::printf("[ lanes    ] ran%s%s\n", ran.c_str(), skipped.empty() ? "" : ("; skipped" + skipped).c_str());
}

}  // namespace lanes_detail

// Calls check(name, lanes) on each path that the code has and the program
// may take, lanes being whether it is wider than the plain one, and switches
// every path on again.
template <class Check>
void ForEachPath(LanePaths has, Check check) {
  using namespace lanes_detail;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test ? TestName(*test) : "";
  if (Walks().test != name) StartWalks(name, has);
  TestWalks& walks = Walks();
  AllowEveryLanePath();
  for (LanePath path : kPaths) {
    if (path > ProgramLanePath()) break;
    if (!Has(has, path)) continue;
    AllowAvx2(path >= LanePath::kAvx2);
    AllowWideLanes(path == LanePath::kWide);
    long long before[3];
    for (LanePath p : kPaths) before[static_cast<int>(p)] = LanePathCalls(p);
    check(LanePathName(path), path != LanePath::kPlain);
    for (LanePath p : kPaths) {
      const long long calls = LanePathCalls(p) - before[static_cast<int>(p)];
      if (p == path) {
        walks.set[static_cast<int>(p)] = true;
        walks.took[static_cast<int>(p)] += calls;
      } else {
        walks.strayed[static_cast<int>(path)][static_cast<int>(p)] += calls;
      }
    }
  }
  AllowEveryLanePath();
}

template <class Check>
void ForEachPath(Check check) {
  ForEachPath(kBothLanePaths, check);
}

// Checks each test at its end: calls on another path than the one its walks
// set, a wider path they set but no call took (the test does not reach that
// path's code), and calls on a path wider than the program may take (a path
// choice that ignores SHOOTER_LANES).
class LanePathListener : public ::testing::EmptyTestEventListener {
 public:
  LanePathListener() { lanes_detail::Listening() = true; }

  void OnTestStart(const ::testing::TestInfo&) override {
    lanes_detail::Walks() = lanes_detail::TestWalks{};
    for (LanePath p : lanes_detail::kPaths) start_[static_cast<int>(p)] = LanePathCalls(p);
  }

  void OnTestEnd(const ::testing::TestInfo& test) override {
    const std::string name = lanes_detail::TestName(test);
    const lanes_detail::TestWalks& walks = lanes_detail::Walks();
    for (LanePath p : lanes_detail::kPaths) {
      const int i = static_cast<int>(p);
      if (walks.test == name && p != LanePath::kPlain && walks.set[i] && walks.took[i] == 0)
        ADD_FAILURE() << name << " set the " << LanePathName(p)
                      << " path, but no call took it: the test does not reach that path's code";
      for (LanePath other : lanes_detail::kPaths) {
        const long long strayed = walks.test == name ? walks.strayed[i][static_cast<int>(other)] : 0;
        if (strayed > 0)
          ADD_FAILURE() << name << " set the " << LanePathName(p) << " path, but " << strayed << " calls took the "
                        << LanePathName(other) << " path";
      }
      const long long calls = LanePathCalls(p) - start_[i];
      if (p > ProgramLanePath() && calls > 0)
        ADD_FAILURE() << name << ": " << calls << " calls took the " << LanePathName(p) << " path, wider than the "
                      << LanePathName(ProgramLanePath()) << " path the program may take";
    }
  }

 private:
  long long start_[3] = {};
};
