// Every lane path a test can check on this machine. ForEachPath runs a check
// on each path the program may take (the machine's, narrowed by
// SHOOTER_LANES) that the places the check is about have, the wider ones
// switched off, and says (once a test for the places it names) which paths
// it ran and which it skipped, and why: a path the machine lacks is never
// passed over in silence.
//
// It reads which paths really ran from the calls that each lane walk counts
// in its own set's code, at its own place (platform/cpu_lanes.h), not from
// the switches. A check fails when any walk took another path than the one
// set (the widest the walk's place has up to it): a branch that sends its
// call to another set's walk. A test fails when a place it names never took
// a wider path that a check set for it (the test does not reach that code
// there; another place's calls in the same test do not stand in). A test
// that walks the paths is named ...OnEveryPath: scripts/test.sh finds the
// tests it runs once per path by that name, and ForEachPath fails a test
// that walks them under another. LanePathListener (installed by the tests'
// main) does the checks that need the whole test, and fails any test that
// took a path wider than SHOOTER_LANES allows, or one that a place's row in
// kLanePlaceRows says it has not.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/cpu_lanes.h"

// Switches every path the program may take on again.
inline void AllowEveryLanePath() {
  AllowAvx2(true);
  AllowWideLanes(true);
}

// The places whose walks a check is about.
using LanePlaces = std::initializer_list<LanePlace>;

// The name part of a test that walks the paths.
inline constexpr char kEveryPathSuffix[] = "OnEveryPath";

namespace lanes_detail {

inline bool Has(LanePaths has, LanePath path) {
  return path == LanePath::kPlain || (path == LanePath::kAvx2 ? has.avx2 : has.wide);
}

inline bool Has(LanePlace place, LanePath path) { return Has(LanePlaceOf(place).paths, path); }

// The path a place's walks take while `set` is the widest allowed: the
// widest the place has up to it.
inline LanePath Expected(LanePlace place, LanePath set) {
  LanePath took = LanePath::kPlain;
  for (LanePath p : kLanePaths) {
    if (p <= set && Has(place, p)) took = p;
  }
  return took;
}

// The calls counted at every place on every path.
struct Counts {
  long long calls[kLanePlaceCount][kLanePathCount];
  static Counts Now() {
    Counts c{};
    for (const LanePlaceRow& row : kLanePlaceRows) {
      for (LanePath p : kLanePaths)
        c.calls[static_cast<int>(row.place)][static_cast<int>(p)] = LanePathCalls(row.place, p);
    }
    return c;
  }
};

// What the walks of a test set and what the calls showed, for the listener.
struct TestWalks {
  std::string test;
  bool named[kLanePlaceCount] = {};                                         // places named by its walks so far
  bool set[kLanePlaceCount][kLanePathCount] = {};                           // a named place's path, set
  long long took[kLanePlaceCount][kLanePathCount] = {};                     // calls at a named place on the path set
  long long strayed[kLanePathCount][kLanePlaceCount][kLanePathCount] = {};  // [set][place][taken], taken not its path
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

inline const char* Name(LanePlace place) { return LanePlaceOf(place).name; }

// The wider paths any of the places has.
inline LanePaths PathsOf(LanePlaces places) {
  LanePaths has{false, false};
  for (LanePlace place : places) has.avx2 |= Has(place, LanePath::kAvx2), has.wide |= Has(place, LanePath::kWide);
  return has;
}

// Once a test: the listener and the name it needs.
inline void StartWalks(const std::string& name) {
  Walks() = TestWalks{};
  Walks().test = name;
  if (!Listening()) ADD_FAILURE() << name << ": ForEachPath needs LanePathListener, installed by the tests' main";
  const std::string suffix = kEveryPathSuffix;
  if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    ADD_FAILURE() << name << " walks the lane paths: its name ends in " << suffix
                  << ", so that scripts/test.sh runs it on each path";
}

// Once for each set of places a test names: which paths it runs and which it
// skips, and why, at those places.
inline void SayPaths(const std::string& name, LanePlaces places) {
  bool named = true;
  for (LanePlace place : places) named = named && Walks().named[static_cast<int>(place)];
  if (named && places.size() > 0) return;
  if (places.size() == 0) ADD_FAILURE() << name << ": ForEachPath names no place whose walks the check is about";
  const LanePaths has = PathsOf(places);
  const LanePath program = ProgramLanePath(), machine = MachineLanePath();
  std::string at, ran, skipped;
  for (LanePlace place : places) {
    Walks().named[static_cast<int>(place)] = true;
    at += (at.empty() ? "" : ", ") + std::string(Name(place));
  }
  for (LanePath path : kLanePaths) {
    if (!Has(has, path)) {
      skipped += std::string(" ") + LanePathName(path) + " (the code has none)";
    } else if (path <= program) {
      ran += std::string(" ") + LanePathName(path);
    } else {
      skipped += std::string(" ") + LanePathName(path) +
                 (path > machine ? " (not on this machine)" : " (SHOOTER_LANES narrows it)");
    }
  }
  std::printf("[ lanes    ] %s: ran%s%s\n", at.c_str(), ran.c_str(),
              skipped.empty() ? "" : ("; skipped" + skipped).c_str());
}

}  // namespace lanes_detail

// Calls check(name, lanes) on each path that the places the check is about
// have and the program may take, lanes being whether it is wider than the
// plain one, and switches every path on again.
template <class Check>
void ForEachPath(LanePlaces places, Check check) {
  using namespace lanes_detail;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = test ? TestName(*test) : "";
  if (Walks().test != name) StartWalks(name);
  SayPaths(name, places);
  TestWalks& walks = Walks();
  const LanePaths has = PathsOf(places);
  AllowEveryLanePath();
  for (LanePath path : kLanePaths) {
    if (path > ProgramLanePath()) break;
    if (!Has(has, path)) continue;
    AllowAvx2(path >= LanePath::kAvx2);
    AllowWideLanes(path == LanePath::kWide);
    const Counts before = Counts::Now();
    check(LanePathName(path), path != LanePath::kPlain);
    const Counts after = Counts::Now();
    const int s = static_cast<int>(path);
    for (const LanePlaceRow& row : kLanePlaceRows) {
      const int at = static_cast<int>(row.place);
      for (LanePath p : kLanePaths) {
        const long long calls = after.calls[at][static_cast<int>(p)] - before.calls[at][static_cast<int>(p)];
        if (p != Expected(row.place, path)) walks.strayed[s][at][static_cast<int>(p)] += calls;
      }
    }
    for (LanePlace place : places) {
      if (!Has(place, path)) continue;
      const int at = static_cast<int>(place);
      walks.set[at][s] = true;
      walks.took[at][s] += after.calls[at][s] - before.calls[at][s];
    }
  }
  AllowEveryLanePath();
}

// Checks each test at its end: calls on another path than the one its walks
// set, a wider path they set at a place but no call there took (the test
// does not reach that path's code), calls on a path wider than the program
// may take (a path choice that ignores SHOOTER_LANES), and calls at a place
// on a path its row says it has not (a row that has fallen behind its code).
class LanePathListener : public ::testing::EmptyTestEventListener {
 public:
  LanePathListener() { lanes_detail::Listening() = true; }

  void OnTestStart(const ::testing::TestInfo&) override {
    lanes_detail::Walks() = lanes_detail::TestWalks{};
    start_ = lanes_detail::Counts::Now();
  }

  void OnTestEnd(const ::testing::TestInfo& test) override {
    using namespace lanes_detail;
    const std::string name = TestName(test);
    const TestWalks& walks = Walks();
    const bool walked = walks.test == name;
    const Counts end = Counts::Now();
    for (const LanePlaceRow& row : kLanePlaceRows) {
      const int at = static_cast<int>(row.place);
      for (LanePath p : kLanePaths) {
        const int i = static_cast<int>(p);
        if (walked && p != LanePath::kPlain && walks.set[at][i] && walks.took[at][i] == 0)
          ADD_FAILURE() << name << " set the " << LanePathName(p) << " path, but no call took it at " << row.name
                        << ": the test does not reach that path's code there";
        for (LanePath other : kLanePaths) {
          const long long strayed = walked ? walks.strayed[i][at][static_cast<int>(other)] : 0;
          if (strayed > 0)
            ADD_FAILURE() << name << " set the " << LanePathName(p) << " path, but " << strayed << " calls at "
                          << row.name << " took the " << LanePathName(other) << " path";
        }
        const long long calls = end.calls[at][i] - start_.calls[at][i];
        if (calls > 0 && p > ProgramLanePath())
          ADD_FAILURE() << name << ": " << calls << " calls at " << row.name << " took the " << LanePathName(p)
                        << " path, wider than the " << LanePathName(ProgramLanePath()) << " path the program may take";
        if (calls > 0 && !Has(row.place, p))
          ADD_FAILURE() << name << ": " << calls << " calls at " << row.name << " took the " << LanePathName(p)
                        << " path, which its row in kLanePlaceRows says it has not";
      }
    }
  }

 private:
  lanes_detail::Counts start_{};
};
