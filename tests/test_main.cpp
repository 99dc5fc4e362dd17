#include <gtest/gtest.h>

#include "engine/state.h"
#include "tests/lane_paths.h"

int main(int argc, char** argv) {
  // Taken before any test runs: every fixture can go back to these values.
  SaveProgramStartState();
  ::testing::InitGoogleTest(&argc, argv);
  // Appended: its checks at a test's end come before the test's result is printed.
  ::testing::UnitTest::GetInstance()->listeners().Append(new LanePathListener);
  return RUN_ALL_TESTS();
}
