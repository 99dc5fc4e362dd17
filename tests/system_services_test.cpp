// Error boxes, the key machine, the key choice, files and machine facts.
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/convert.h"
#include "engine/end_frame.h"
#include "engine/error_box.h"
#include "engine/files.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/keys.h"
#include "engine/machine.h"
#include "engine/random.h"
#include "engine/state.h"
#include "platform/headless.h"
#include "tests/headless_fixture.h"
#include "tests/temp_folder.h"

namespace {

using plat::headless::ShownBoxes;

class ServicesTest : public HeadlessTest {
 protected:
  // Sends a key-down or key-up through plat::DispatchMessage with the key code as its WParam, as a
  // window message would arrive.
  static void Key(int vk, bool down) {
    plat::DispatchMessage(plat::Msg{1, down ? plat::WM_KEYDOWN : plat::WM_KEYUP, static_cast<plat::WParam>(vk), 0});
  }
};

// Down polls go PRESSED then HELD, up polls RELEASED then UP; from RELEASED a down poll goes
// straight to HELD, as the last step shows.
TEST_F(ServicesTest, PollKeyWalksItsFourStates) {
  int state = KEY_UP;
  struct Step {
    bool down;
    int expected;
  } steps[] = {{true, KEY_PRESSED}, {true, KEY_HELD},    {true, KEY_HELD},      {false, KEY_RELEASED},
               {false, KEY_UP},     {true, KEY_PRESSED}, {false, KEY_RELEASED}, {true, KEY_HELD}};
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    Key('C', s.down);
    engSystem::PollKey('C', &state);
    EXPECT_EQ(state, s.expected);
  }
}

TEST_F(ServicesTest, PollKeyMissesATapBetweenPollsAndIsSilentDuringATransition) {
  int state = KEY_UP;
  Key('V', true);
  Key('V', false);
  // Down and up both land before the poll, so the poll sees the key up and the tap is lost.
  engSystem::PollKey('V', &state);
  EXPECT_EQ(state, KEY_UP);

  Key('V', true);
  // While TransitionState.counter is nonzero, polls keep reporting UP even with the key down.
  TransitionState.counter = 5;
  engSystem::PollKey('V', &state);
  EXPECT_EQ(state, KEY_UP);
  engSystem::PollKey('V', &state);
  EXPECT_EQ(state, KEY_UP);
  TransitionState.counter = 0;
  engSystem::PollKey('V', &state);  // a key held through the transition reads pressed
  EXPECT_EQ(state, KEY_PRESSED);
  TextInputMode = 1;
  engSystem::PollKey('V', &state);
  EXPECT_EQ(state, KEY_UP);
}

TEST_F(ServicesTest, WaitKeyChoiceReturnsOnRelease) {
  const int codes[] = {plat::VK_RETURN, 'Y', 1, 0};
  EXPECT_EQ(engSystem::WaitKeyChoice(codes), 0);
  Key('Y', true);
  // With the key still down and LastKey equal to it the choice waits: 0 means nothing chosen yet.
  LastKey = ChoiceKey = 'Y';
  EXPECT_EQ(engSystem::WaitKeyChoice(codes), 0);  // still held
  LastKey = 0;
  // Once LastKey clears, the pending 'Y' is returned and ChoiceKey emptied, so it is not returned
  // twice.
  EXPECT_EQ(engSystem::WaitKeyChoice(codes), 'Y');
  EXPECT_EQ(ChoiceKey, 0);
  // Pressed and released between calls: found by the first call.
  ChoiceKey = plat::VK_RETURN;
  EXPECT_EQ(engSystem::WaitKeyChoice(codes), plat::VK_RETURN);
  // A mouse button counts as code 1.
  MouseButtonPressed = 1;
  MouseButtonHeld = 1;
  // A press while the button is still held returns 0; after release 1 is returned and
  // MouseButtonPressed cleared.
  EXPECT_EQ(engSystem::WaitKeyChoice(codes), 0);
  MouseButtonHeld = 0;
  EXPECT_EQ(engSystem::WaitKeyChoice(codes), 1);
  EXPECT_EQ(MouseButtonPressed, 0);
  // A code not in the list is never chosen.
  ChoiceKey = 'Q';
  EXPECT_EQ(engSystem::WaitKeyChoice(codes), 0);
}

TEST_F(ServicesTest, ErrorBoxTextAndCut) {
  // The text is "function : message" under a fixed caption, system-modal with the exclamation
  // icon; the call returns 0, HasError turns 1 and MessageBoxUp is 0 again afterward.
  EXPECT_EQ(engSystem::ErrorBox("engDraw::LoadObject", "BMPファイルを読み込めません"), 0);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].text, "engDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(ShownBoxes()[0].caption, "エラー発生");
  EXPECT_EQ(ShownBoxes()[0].type, plat::MB_SYSTEMMODAL | plat::MB_ICONEXCLAMATION);
  EXPECT_EQ(engSystem::HasError(), 1);
  EXPECT_EQ(MessageBoxUp, 0);

  std::string longMessage(300, 'x');
  longMessage += "あ";
  // The message is 306 bytes and the box keeps at most 255; "op : " is 5 bytes and あ 3, hence the
  // 8-byte prefix.
  engSystem::ErrorBox("op", ("あ" + longMessage).c_str());
  const std::string& text = ShownBoxes().back().text;
  EXPECT_LE(text.size(), 255u);
  EXPECT_EQ(text.substr(0, 8), "op : あ");
  // Cut on a character boundary: a three-byte character is whole or absent.
  std::string japanese;
  for (int i = 0; i < 100; ++i) japanese += "字";
  engSystem::ErrorBox("op", japanese.c_str());
  // Of 300 bytes of 字 only whole characters survive: the text less its 5-byte prefix is a multiple
  // of 3.
  EXPECT_EQ((ShownBoxes().back().text.size() - 5) % 3, 0u);
}

TEST_F(ServicesTest, QuestionAndWarningBoxes) {
  plat::headless::SetQuestionAnswer(plat::IDYES);
  CursorShown = 0;
  FrameSeconds = 0.5f;
  // Formatted printf-style and shown with "\r\n" appended; IDYES gives 1 and IDNO 0, and afterward
  // the cursor is shown, MessageBoxUp is back to 0 and FrameSeconds is reset.
  EXPECT_EQ(engSystem::QuestionBox("%s %d", "again", 3), 1);
  EXPECT_EQ(ShownBoxes().back().text, "again 3\r\n");
  EXPECT_EQ(ShownBoxes().back().caption, "メッセージ");
  EXPECT_EQ(CursorShown, 1);
  EXPECT_EQ(MessageBoxUp, 0);
  EXPECT_EQ(FrameSeconds, 0.0f);
  plat::headless::SetQuestionAnswer(plat::IDNO);
  EXPECT_EQ(engSystem::QuestionBox("?"), 0);
  engSystem::WarningBox("warn");
  EXPECT_EQ(ShownBoxes().back().type, plat::MB_SYSTEMMODAL | plat::MB_ICONEXCLAMATION);
}

TEST_F(ServicesTest, ModuleDirectoryAndNumberFiles) {
  const TempFolder folder("services");
  const std::string dir = folder / "numbers";
  ASSERT_TRUE(std::filesystem::create_directory(dir));
  plat::headless::SetProgramDirectory(dir);
  EXPECT_EQ(std::string(engSystem::ModuleDirectory(1)), dir + "/");

  EXPECT_EQ(engSystem::ReadNumberFile("COUNT.TXT"), 0);  // missing: 0 with the box
  EXPECT_EQ(ShownBoxes().size(), 1u);
  // Written by one variant and read by the other, both ways round; -42 shows negatives survive,
  // and the box count staying 1 shows no further error.
  engSystem::WriteNumberFile("COUNT.TXT", -42);
  EXPECT_EQ(engSystem::ReadNumberFileEx("COUNT.TXT"), -42);
  engSystem::WriteNumberFileEx("COUNT.TXT", 7);
  EXPECT_EQ(engSystem::ReadNumberFile("COUNT.TXT"), 7);
  EXPECT_EQ(ShownBoxes().size(), 1u);

  // The base folder moves the program's own folder under it.
  std::snprintf(BaseDirectory, sizeof(BaseDirectory), "/srv/base");
  // With BaseDirectory set, flag 1 joins the base and the program folder's last name, "numbers";
  // flag 0 ignores the base.
  EXPECT_EQ(std::string(engSystem::ModuleDirectory(1)), "/srv/base/numbers/");
  EXPECT_EQ(std::string(engSystem::ModuleDirectory(0)), dir + "/");
}

TEST_F(ServicesTest, WindowsVersionNumbers) {
  EXPECT_EQ(engSystem::WindowsVersion(), 10000);
  EXPECT_EQ(engSystem::DesktopDepth(), 16);
  const char* weekday = nullptr;
  int year = 0, month = 0, day = 0;
  plat::headless::SetCalendarTime(0);  // 1970-01-01, a Thursday
  engSystem::GetDate(&year, &month, &day, &weekday);
  EXPECT_EQ(year, 1970);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 1);
  EXPECT_STREQ(weekday, "木");
}

TEST_F(ServicesTest, ResetInputIdlesEverySlot) {
  engSystem::SetWait(2, 0);
  TextInputMode = 1;
  AltKeyMode = 3;
  LastKey = 'A';
  // ResetInput returns 1 and undoes SetWait(2, 0): CheckWait(2) reads 0 afterward.
  EXPECT_EQ(engSystem::ResetInput(), 1);
  EXPECT_EQ(engSystem::CheckWait(2), 0);
  EXPECT_EQ(WaitSlots[11], kWaitIdle);
  EXPECT_EQ(TextInputMode, 0);
  EXPECT_EQ(AltKeyMode, 0);
  EXPECT_EQ(LastKey, 0);
}

TEST(RandomTest, ClassicSequenceFromSeedOne) {
  SeedRand(1);
  // Seed 1 must yield this fixed sequence; the loop then checks 10,000 draws from seed 12345 stay
  // within [0, RAND_LIMIT].
  const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419};
  for (int v : expected) EXPECT_EQ(Rand(), v);
  SeedRand(12345);
  for (int i = 0; i < 10000; ++i) {
    int r = Rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, RAND_LIMIT);
  }
}

TEST(ConvertTest, TruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(TruncToInt(2.9f), 2);
  EXPECT_EQ(TruncToInt(-2.9f), -2);
  EXPECT_EQ(TruncToInt(-0.5f), 0);
  // Values past int's range saturate rather than wrap, NaN gives 0, and the double argument 1e300
  // saturates too.
  EXPECT_EQ(TruncToInt(3.0e9f), INT_MAX);
  EXPECT_EQ(TruncToInt(-3.0e9f), INT_MIN);
  EXPECT_EQ(TruncToInt(std::nanf("")), 0);
  EXPECT_EQ(TruncToInt(1e300), INT_MAX);
}

TEST(StateTest, RestoreBringsEveryGlobalBack) {
  SceneNumber = 9;
  FrameSeconds = 3.0f;
  LastKey = 13;
  RestoreProgramStartState();
  EXPECT_EQ(SceneNumber, 0);
  EXPECT_EQ(LastKey, 0);
  EXPECT_EQ(FrameSeconds, 0.0f);
}

}  // namespace
