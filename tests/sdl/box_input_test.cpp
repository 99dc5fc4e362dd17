// A message box up over the game, under a real X server with and without a
// window manager: the game's window takes no input while it is up, as the
// system's modal box keeps its owner from it. The user's keys and clicks come
// through the server's XTEST, as a real keyboard's and mouse's, to whichever
// window the server gives them: the box, as SDL gives it the keyboard; the
// game's window, given the keyboard while the box is up (a user clicks there,
// or a manager's focus follows the pointer); or, with the keyboard on the
// desktop, the game's window under the pointer. Escape and Return pressed
// there answer the box, a click on the game's window does nothing, and the
// game hears nothing of them, while the box is up or after. A key the game
// saw go down before the box is let go while it is up: the game hears that,
// and no key stays down in its key state. A box that holds the keyboard as it
// goes gives it to the game's window; one that does not leaves it where it
// is. A key pressed after the boxes reaches the game by the server's focus
// alone.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "display_child.h"
#include "own_display.h"
#include "plain_window.h"
#include "platform/lock_answers.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "platform/system.h"
#include "tests/progress_wait.h"
#include "tests/sdl/lock_fixture.h"
#include "tests/sdl/private_runtime.h"
#include "x_input.h"
#include "x_window.h"

namespace {

using plat::WM_KEYDOWN;
using plat::WM_KEYUP;

constexpr char kLock[] = "box over the game:lock";

// A key or button message the game's window received.
struct Heard {
  std::uint32_t message;
  std::uint32_t key;  // wParam
};

// What the program tells the test once the game's own key after the boxes
// came, or the click the test makes after that key: the key went elsewhere.
struct Report {
  int spaceCame;
  int shiftDown;  // GetKeyState's say then
  int count;
  Heard heard[16];  // those after the first box came up, before either
};

// The game's input, keys and buttons. The pointer's moves still reach the
// game while a box is up: its cursor is set as the pointer comes over it.
bool IsKeyOrButton(std::uint32_t message) {
  return (message >= plat::WM_KEYDOWN && message <= plat::WM_SYSKEYUP) ||
         (message >= plat::WM_LBUTTONDOWN && message <= plat::WM_RBUTTONDBLCLK);
}

std::string Describe(const Heard* heard, int count) {
  std::string said;
  for (int i = 0; i < count; ++i) {
    char one[48];
    std::snprintf(one, sizeof one, "%smessage %#x key %#x", said.empty() ? "" : ", ", heard[i].message, heard[i].key);
    said += one;
  }
  return said.empty() ? "nothing" : said;
}

// The program's side: its messages dispatched as the game's loop does, until
// `until` says one has come; false when the window went first (a signal).
bool Dispatch(plat::WindowHandle window, const std::function<bool(const plat::Msg&)>& until) {
  for (bool came = false; !came;) {
    if (!plat::IsWindow(window)) return false;
    plat::WaitMessage();
    for (plat::Msg m; !came && plat::PeekMessage(m);) {
      plat::DispatchMessage(m);
      came = until(m);
    }
  }
  return true;
}

std::function<bool(const plat::Msg&)> KeyDown(int vk) {
  return [vk](const plat::Msg& m) { return m.message == WM_KEYDOWN && m.wParam == static_cast<plat::WParam>(vk); };
}

// What the program tells the test, each on a pipe of its own.
struct Pipes {
  int shown, focused, keys, told;
};

// The program's side: the game's window, holding the lock as the game does,
// then two question boxes over it once the game has seen Shift go down. Each
// answer goes to `told` as it comes, then the report, once Space or a click
// has come.
int RaiseBoxesOverTheGame(Pipes p) {
  if (!plat::Init(plat::BackendKind::Sdl) || !plat::AcquireInstanceLock(kLock)) return 2;
  plat::WindowHandle window = plat::CreateMainWindow(ProgramWindowDesc(
      "input under a box", false, [](plat::WindowHandle w, std::uint32_t m, plat::WParam wp, plat::LParam lp) {
        return plat::DefWindowProc(w, m, wp, lp);
      }));
  if (!window) return 3;
  ReportShownWindows(&p.shown);
  ReportFocusedWindows(&p.focused);
  ReportKeysDown(&p.keys);
  plat::ShowWindow(window, true);
  if (!Dispatch(window, KeyDown(plat::VK_SHIFT))) return 4;
  // What came with it is the game's: only what comes once a box is up counts.
  for (plat::Msg m; plat::PeekMessage(m);) plat::DispatchMessage(m);
  for (int box = 0; box < 2; ++box) {
    const std::uint64_t comes = 0;  // no window's id
    (void)!write(p.shown, &comes, sizeof comes);
    const int answer = plat::MessageBox(window, "A picture could not be read.", "box over the game", plat::MB_YESNO);
    (void)!write(p.told, &answer, sizeof answer);
  }
  Report report{};
  if (!Dispatch(window, [&](const plat::Msg& m) {
        report.spaceCame = KeyDown(plat::VK_SPACE)(m);
        // The click may come as the second of two, with the one while the box was up.
        if (report.spaceCame || m.message == plat::WM_LBUTTONDOWN || m.message == plat::WM_LBUTTONDBLCLK) return true;
        if (IsKeyOrButton(m.message) && report.count < 16) {
          report.heard[report.count++] = {m.message, static_cast<std::uint32_t>(m.wParam)};
        }
        return false;
      }))
    return 5;
  report.shiftDown = plat::GetKeyState(plat::VK_SHIFT) < 0;
  (void)!write(p.told, &report, sizeof report);
  plat::Quit();
  return 0;
}

// Reads one `T` from `fd`, waiting up to `ms` for it.
template <typename T>
bool ReadWithin(int fd, T& out, int ms) {
  pollfd ready{fd, POLLIN, 0};
  return poll(&ready, 1, ms) == 1 && read(fd, &out, sizeof out) == static_cast<ssize_t>(sizeof out);
}

// Reads the window ids that came on `fd` into `last`, waiting up to `ms` for
// the first.
void ReadLatest(int fd, std::uint64_t& last, int ms) {
  for (std::uint64_t id = 0; ReadWithin(fd, id, ms); ms = 0) last = id;
}

// The windows the program shows, as it tells them: the game's first, then
// each box's after a 0 that says a box comes. SDL may make a box's window
// anew as it sets it up, which shows again: a box is the window it showed last.
struct ShownWindows {
  int fd;
  std::uint64_t game = 0, box = 0;
  int boxes = 0;  // that have come

  // Reads what came, waiting up to `ms` for the first.
  void Read(int ms) {
    for (std::uint64_t id = 0; ReadWithin(fd, id, ms); ms = 0) {
      if (id == 0) {
        ++boxes;
        box = 0;
      } else {
        (boxes == 0 ? game : box) = id;
      }
    }
  }
};

// Where the server has the keyboard.
enum class Keyboard {
  kGame,     // the game's window: a click there, or a manager's focus following the pointer
  kBox,      // the box, as SDL gave it
  kDesktop,  // another program's: keys go to the window under the pointer
};

struct Case {
  const char* name;
  Keyboard whileUp;  // as each box is answered
  Keyboard after;    // once the boxes have gone
};

constexpr Case kCases[] = {
    {"GameHasTheKeyboard", Keyboard::kGame, Keyboard::kGame},
    {"BoxHasTheKeyboard", Keyboard::kBox, Keyboard::kGame},
    {"DesktopHasTheKeyboard", Keyboard::kDesktop, Keyboard::kDesktop},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BoxOverTheGame : public ::testing::TestWithParam<std::tuple<OwnDisplay::Manager, Case>> {};

TEST_P(BoxOverTheGame, TakesTheKeysTypedWhileUpAndGivesTheKeyboardBack) {
  const Case& c = std::get<1>(GetParam());
  PrivateRuntime runtime;  // the program's lock
  OwnDisplay server;
  ASSERT_EQ(server.Start(std::get<0>(GetParam())), "");
  int shownBy[2], focused[2], keys[2], told[2];
  for (int* ends : {shownBy, focused, keys, told}) ASSERT_EQ(pipe(ends), 0);
  DisplayChild program(&server, [&] {
    for (int fd : {shownBy[0], focused[0], keys[0], told[0]}) close(fd);
    return RaiseBoxesOverTheGame({shownBy[1], focused[1], keys[1], told[1]});
  });
  for (int fd : {shownBy[1], focused[1], keys[1], told[1]}) close(fd);
  ASSERT_GT(program.Pid(), 0);
  XKeyboard keyboard(server.Name());
  XMouse mouse(server.Name());
  ASSERT_TRUE(keyboard.Open() && mouse.Open()) << "no XTEST or XFixes on the test's X server";

  std::string failure;
  // Each wait: false, with the failure kept, when it gave up.
  auto waitFor = [&](const std::string& what, const std::function<bool(int ms)>& came) {
    ProgressWait wait(what, program.Watched());
    if (wait.Until(came)) return true;
    failure = wait.Failure();
    return false;
  };
  ShownWindows shown{shownBy[0]};
  std::uint64_t keyboardOf = 0;  // SDL's say
  // The server's focus given to `to`, until SDL says that window holds the
  // keyboard (none of ours, for the desktop); given again each second while it
  // does not, as a window manager may take it elsewhere.
  auto giveKeyboard = [&](Keyboard to, const std::string& what) {
    auto target = [&] { return to == Keyboard::kGame ? shown.game : to == Keyboard::kBox ? shown.box : 0; };
    auto give = [&] {
      if (to == Keyboard::kGame) keyboard.Focus(target());
      else if (to == Keyboard::kBox) keyboard.FocusAsShown(target());
      else keyboard.FocusDesktop();
    };
    give();
    auto since = std::chrono::steady_clock::now();
    return waitFor("the keyboard given to " + what, [&](int ms) {
      shown.Read(0);
      ReadLatest(focused[0], keyboardOf, ms);
      const bool held = keyboardOf == target();
      if (!held && std::chrono::steady_clock::now() - since >= std::chrono::seconds(1)) {
        give();
        since = std::chrono::steady_clock::now();
      }
      return held;
    });
  };
  // Up with the keyboard as SDL gives it (a manager of the older kind may
  // make SDL's request fail), which the user may then give elsewhere.
  auto boxUnderFocus = [&](int boxes, const std::string& which) {
    return waitFor(which + " box shown",
                   [&](int ms) {
                     shown.Read(ms);
                     return shown.boxes == boxes && shown.box;
                   }) &&
           giveKeyboard(Keyboard::kBox, which + " box") &&
           (c.whileUp == Keyboard::kBox || giveKeyboard(c.whileUp, "the user's pick under " + which + " box"));
  };
  plat::detail::LockPlace place;
  std::string why;
  ASSERT_TRUE(plat::detail::FindLockPlace(kLock, place, why)) << why;
  const sockaddr_un lock = Address(place.socketFile);
  // `key` pressed and let go, and the box's answer. Once SDL has the key, a
  // second copy's raise request is made: a box answers one only when it has
  // taken every event SDL holds, so once it is answered the box has taken
  // the key, and it has answered or it never will. Without it, a box that
  // keeps the key from the game and stays up would be waited for the wait's
  // whole span.
  auto answer = [&](Key key, SDL_Keycode sym, int& said, const std::string& which) {
    keyboard.Press(key, true);
    keyboard.Press(key, false);
    std::int32_t down = 0;
    if (!waitFor("the key SDL reads for " + which + " box",
                 [&](int ms) { return ReadWithin(keys[0], down, ms) && down == sym; }) ||
        !waitFor("the raise request answered",
                 [&](int ms) { return plat::detail::AskToRaise(lock, ms) == plat::detail::Asked::kAnswered; }))
      return false;
    if (ReadWithin(told[0], said, 0)) return true;
    failure = which + " box stayed up once it had taken " + SDL_GetKeyName(sym);
    return false;
  };

  // A click where the pointer rests.
  auto click = [&] {
    mouse.Button(MouseButton::kLeft, true);
    mouse.Button(MouseButton::kLeft, false);
    mouse.Send();
  };
  int first = 0, second = 0;
  std::uint64_t keyboardAfter = 0;  // the server's say, once the boxes have gone
  Report report{};
  const bool ran = [&] {
    int x = 0, y = 0;
    if (!waitFor("the game's window shown",
                 [&](int ms) {
                   shown.Read(ms);
                   return shown.game != 0;
                 }) ||
        !giveKeyboard(Keyboard::kGame, "the game's window") || !mouse.WindowOrigin(shown.game, x, y))
      return false;
    // The pointer rests on the game's top left corner, clear of the boxes in
    // the middle of the screen: under twm, whose focus follows the pointer,
    // no box comes or goes under it.
    mouse.MoveTo(x + 20, y + 20);
    mouse.Send();
    // The game's key goes down, and the box comes.
    keyboard.Press(Key::kShift, true);
    if (!boxUnderFocus(1, "the first")) return false;
    keyboard.Press(Key::kShift, false);
    click();
    if (!answer(Key::kEscape, SDLK_ESCAPE, first, "the first") || !boxUnderFocus(2, "the second") ||
        !answer(Key::kReturn, SDLK_RETURN, second, "the second"))
      return false;
    // Gone from the server, the program's requests before its end done: the
    // keyboard has gone where it will.
    ProgressWait gone("the second box gone from the server", program.Watched());
    if (!gone.Until([&](int ms) {
          if (!mouse.WindowOrigin(shown.box, x, y)) return true;
          poll(nullptr, 0, ms);
          return false;
        })) {
      failure = gone.Failure();
      return false;
    }
    keyboardAfter = keyboard.Focused();
    // A key of the game's own, then a click on it, which the game hears
    // after the key if the key came at all.
    keyboard.Press(Key::kSpace, true);
    keyboard.Press(Key::kSpace, false);
    click();
    return waitFor("what the game heard", [&](int ms) { return ReadWithin(told[0], report, ms); });
  }();
  const std::string windows = ran ? "" : "; its windows: " + XScreen(server.Name()).WindowsOf(program.Pid());
  if (!ran) program.FailIfEnded("the program");
  const int status = program.Stop();
  for (int fd : {shownBy[0], focused[0], keys[0], told[0]}) close(fd);
  ASSERT_TRUE(ran) << failure << windows << "\nthe program" << program.Ending(status);
  // Whose window holds the server's keyboard, in a failure's words.
  auto holder = [&](std::uint64_t window) {
    if (window == shown.game) return std::string("the game's window");
    if (window == keyboard.Desktop()) return std::string("the desktop");
    return window == 0 ? std::string("no window") : "window " + std::to_string(window);
  };
  EXPECT_EQ(holder(keyboardAfter), holder(c.after == Keyboard::kGame ? shown.game : keyboard.Desktop()))
      << "the server's keyboard once the boxes have gone";
  EXPECT_TRUE(report.spaceCame) << "Space went to " << holder(keyboardAfter) << ", not the game";
  EXPECT_EQ(first, plat::IDNO) << "Escape answers No";
  EXPECT_EQ(second, plat::IDYES) << "Return answers Yes";
  const Heard shiftUp{WM_KEYUP, static_cast<std::uint32_t>(plat::VK_SHIFT)};
  EXPECT_EQ(Describe(report.heard, report.count), Describe(&shiftUp, 1));
  EXPECT_EQ(report.shiftDown, 0) << "Shift stays down in the game's key state";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program" << program.Ending(status);
}

INSTANTIATE_TEST_SUITE_P(Managers, BoxOverTheGame,
                         ::testing::Combine(::testing::Values(OwnDisplay::Manager::kNone, OwnDisplay::Manager::kTwm),
                                            ::testing::ValuesIn(kCases)),
                         [](const ::testing::TestParamInfo<std::tuple<OwnDisplay::Manager, Case>>& info) {
                           return std::string(ManagerName(std::get<0>(info.param))) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
