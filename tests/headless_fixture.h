// A fresh program on the headless back end for every test.
#pragma once
#include <gtest/gtest.h>

#include "engine/frame_pacer.h"
#include "engine/state.h"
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
