// The frame gate, the loop clock and the wait slots.
#include "engine/frame_pacer.h"
#include "engine/error_box.h"
#include "engine/globals.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "tests/headless_fixture.h"

namespace {

using plat::headless::AdvanceMicroseconds;
using plat::headless::AdvanceMilliseconds;

class FramePacerTest : public HeadlessTest {};

// Pacing starts on with both clocks enabled; the period is integer microseconds, 1000000 / 60 =
// 16666.
TEST_F(FramePacerTest, SixtyFramesPerSecondOnTheMicrosecondCounter) {
  EXPECT_EQ(FramePacer.UsePerformanceCounter, 1);
  EXPECT_EQ(FramePacer.UseTimeGetTime, 1);
  EXPECT_EQ(FramePacer.PacingOn, 1);
  EXPECT_EQ(FramePacer.FramePeriod, 1000000 / 60);
}

// At 16665 microseconds the call is refused. After 21666 microseconds it is accepted, and
// FrameSeconds counts whole milliseconds, 21. The next period counts from that accepting call, so
// the 5 ms of lateness is not taken off it.
TEST_F(FramePacerTest, RefusesInsideThePeriodAndRebasesOnTheAcceptingCall) {
  FrameSeconds = 0.5f;
  AdvanceMicroseconds(16666 - 1);
  EXPECT_EQ(FramePacerReady(), 0);
  EXPECT_EQ(FrameSeconds, 0.5f);  // a refusal leaves the frame time alone
  AdvanceMicroseconds(5001);      // accepted late: 21.666 ms
  EXPECT_EQ(FramePacerReady(), 1);
  EXPECT_FLOAT_EQ(FrameSeconds, 0.021f);
  AdvanceMicroseconds(16666 - 1);  // late frames are not caught up
  EXPECT_EQ(FramePacerReady(), 0);
  AdvanceMicroseconds(1);
  EXPECT_EQ(FramePacerReady(), 1);
}

TEST_F(FramePacerTest, FrameSecondsIsWholeMillisecondsBetweenAcceptedFrames) {
  // Where a frame falls inside its millisecond decides 16 or 17.
  struct Case {
    std::int64_t startUs;
    float expected;
  } cases[] = {{100, 0.016f}, {300, 0.016f}, {400, 0.017f}, {900, 0.017f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startUs);
    plat::headless::SetMilliseconds(5000);
    AdvanceMicroseconds(c.startUs);
    // A tick far in the past makes the first call accept at once, setting the start point inside
    // the chosen millisecond.
    FramePacer.LastAcceptedTick = -1000000;
    ASSERT_EQ(FramePacerReady(), 1);
    AdvanceMicroseconds(16667);
    ASSERT_EQ(FramePacerReady(), 1);
    // Starting 100 microseconds in, 100 + 16667 = 16767 microseconds is 16 whole ms; starting 400
    // in, 17067 is 17 ms.
    EXPECT_FLOAT_EQ(FrameSeconds, c.expected);
  }
}

TEST_F(FramePacerTest, OneMillisecondPassesGiveSixtyFramesASecond) {
  int accepted = 0;
  for (int ms = 0; ms < 1000; ++ms) {
    AdvanceMilliseconds(1);
    accepted += FramePacerReady();
  }
  // Accepted on the first whole millisecond past each period: 17 ms frames.
  EXPECT_EQ(accepted, 58);
  EXPECT_FLOAT_EQ(FrameSeconds, 0.017f);
}

// With pacing off, calls are accepted back to back with no time passing; once it is back on, a
// call with no time passed is refused.
TEST_F(FramePacerTest, PacingOffLetsEveryCallThroughAndAsksForVsync) {
  SetFramePacing(0);
  EXPECT_EQ(FramePacerReady(), 1);
  EXPECT_EQ(FramePacerReady(), 1);
  SetFramePacing(1);
  EXPECT_EQ(FramePacerReady(), 0);
}

// A 5 s stall yields FrameSeconds 0.1, and TickFrameClock applies the same cap to a 3 s gap.
TEST_F(FramePacerTest, LongStallIsCappedAtATenthOfASecond) {
  AdvanceMilliseconds(5000);
  EXPECT_EQ(FramePacerReady(), 1);
  EXPECT_FLOAT_EQ(FrameSeconds, 0.1f);
  AdvanceMilliseconds(3000);
  engSystem::TickFrameClock();
  EXPECT_FLOAT_EQ(FrameSeconds, 0.1f);
}

// With the millisecond clock and a 16 ms period, the first reading after the wrap is refused and
// only rebases the tick to 0. The frame time still comes from LastFrameMs by unsigned subtraction:
// 16 + 16 = 32 ms.
TEST_F(FramePacerTest, MillisecondClockWrapRebasesAndKeepsTheTrueFrameTime) {
  FramePacer.UsePerformanceCounter = 0;
  FramePacer.FramePeriod = 16;
  plat::headless::SetMilliseconds(0xFFFFFFF0u);
  FramePacer.LastAcceptedTick = 0xFFFFFFF0u;
  FramePacer.LastFrameMs = 0xFFFFFFF0u;
  AdvanceMilliseconds(16);  // the clock now reads 0
  EXPECT_EQ(FramePacerReady(), 0);
  EXPECT_EQ(FramePacer.LastAcceptedTick, 0);
  AdvanceMilliseconds(16);
  EXPECT_EQ(FramePacerReady(), 1);
  EXPECT_FLOAT_EQ(FrameSeconds, 0.032f);
}

TEST_F(FramePacerTest, WaitSlotsAcrossTheClockWrap) {
  plat::headless::SetMilliseconds(0xFFFFFF00u);
  // The wait fires only when all 0x200 ms have passed: after 0x1FF it is still pending, one more
  // and it fires. A wait of 0 fires on the first check.
  ASSERT_EQ(engSystem::SetWait(3, 0x200), 1);  // deadline lies past the wrap
  EXPECT_EQ(engSystem::CheckWait(3), 0);
  AdvanceMilliseconds(0x1FF);
  EXPECT_EQ(engSystem::CheckWait(3), 0);
  AdvanceMilliseconds(1);
  EXPECT_EQ(engSystem::CheckWait(3), 1);
  EXPECT_EQ(engSystem::SetWait(4, 0), 1);
  EXPECT_EQ(engSystem::CheckWait(4), 1);
}

TEST_F(FramePacerTest, IdleSlotsNeverFire) {
  // After InitWait the slot never fires, whatever the clock reads.
  ASSERT_EQ(engSystem::InitWait(5), 1);
  EXPECT_EQ(engSystem::CheckWait(5), 0);
  plat::headless::SetMilliseconds(1000000000u);  // past the idle value itself
  EXPECT_EQ(engSystem::CheckWait(5), 0);
  plat::headless::SetMilliseconds(0xFFFFFFFFu);
  EXPECT_EQ(engSystem::CheckWait(5), 0);
}

// Valid slots are 1 to 10. Out-of-range slots return 0, show exactly one box with the function's
// own text, and set ErrorFlag; boxes and the flag are cleared per case.
TEST_F(FramePacerTest, SlotsOutsideOneToTenShowTheErrorBox) {
  struct Case {
    int slot;
    bool set;
    const char* text;
  } cases[] = {{0, true, "engSystem::SetWait : ウェイトNoが範囲外です"},
               {11, true, "engSystem::SetWait : ウェイトNoが範囲外です"},
               {-1, false, "engSystem::InitWait : ウェイトNoが範囲外です"},
               {11, false, "engSystem::InitWait : ウェイトNoが範囲外です"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    plat::headless::ClearShownBoxes();
    ErrorFlag = 0;
    EXPECT_EQ(c.set ? engSystem::SetWait(c.slot, 10) : engSystem::InitWait(c.slot), 0);
    ASSERT_EQ(plat::headless::ShownBoxes().size(), 1u);
    EXPECT_EQ(plat::headless::ShownBoxes()[0].text, c.text);
    EXPECT_EQ(plat::headless::ShownBoxes()[0].caption, "エラー発生");
    EXPECT_EQ(ErrorFlag, 1);
  }
}

TEST_F(FramePacerTest, DelayWaitsStrictlyPastItsDeadline) {
  // Delay returns only after more than 20 ms and leaves FrameSeconds at 0.
  std::uint32_t start = plat::TimeGetTime();
  engSystem::Delay(20);
  EXPECT_GT(plat::TimeGetTime() - start, 20u);
  EXPECT_EQ(FrameSeconds, 0.0f);
}

}  // namespace
