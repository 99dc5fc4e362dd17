// A fresh program on the headless back end for every test.
#pragma once
#include <gtest/gtest.h>

#include "engine/frame_pacer.h"
#include "engine/shutdown.h"
#include "engine/state.h"
#include "flow/program.h"
#include "platform/headless.h"
#include "platform/plat.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreProgramStartState();
    ASSERT_TRUE(plat::Init(plat::BackendKind::Headless));
    FrameTimerStart();
  }
  void TearDown() override { plat::Quit(); }
};

// The program started, and ended as a close ends it: the next test's fresh
// state would otherwise drop what this one loaded, which a test binary run
// whole under the sanitizers reports as leaked.
class StartedProgramTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_EQ(StartProgram(1), 1);
  }
  void TearDown() override {
    engSystem::Shutdown();
    HeadlessTest::TearDown();
  }
};
