#include <gtest/gtest.h>

#include "engine/state.h"

int main(int argc, char** argv) {
  // Taken before any test runs: every fixture can go back to these values.
  SaveProgramStartState();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
