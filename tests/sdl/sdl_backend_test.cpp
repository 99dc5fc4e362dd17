// The SDL back end under SDL's dummy video and audio drivers: every key of the
// keyboard the engine names becomes its message, a frame is presented, the
// real main loop runs a scene frame, the real programs meet their
// single-instance lock, and the sound's changes and a tune's end pass between
// the game thread and the audio thread.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/screen.h"
#include "engine/shutdown.h"
#include "engine/state.h"
#include "flow/program.h"
#include "flow/window_proc.h"
#include "game/assets.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/instance_lock.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "platform/system.h"
#include "platform/virtual_keys.h"
#include "tests/hang_guard.h"
#include "tests/progress_wait.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/own_display.h"
#include "tests/sdl/private_runtime.h"
#include "tests/sdl/x_window.h"
#include "tests/sound_files.h"
#include "tests/temp_folder.h"
#include "tests/watched_command.h"

namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No display, no sound card: SDL's own stand-ins (the game started below inherits them).
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    runtime_ = std::make_unique<PrivateRuntime>();
    RestoreProgramStartState();
    ASSERT_TRUE(plat::Init(plat::BackendKind::Sdl));
    FrameTimerStart();
  }
  void TearDown() override {
    plat::Quit();
    runtime_.reset();
  }

  static plat::WindowHandle OpenWindow(plat::WindowProc proc) {
    plat::WindowDesc desc;
    desc.title = "sdl back-end test";
    desc.clientWidth = FieldWidth;
    desc.clientHeight = FieldHeight;
    desc.proc = proc;
    return plat::CreateMainWindow(desc);
  }

  // A window that only keeps the key table: Esc here must not end anything.
  static plat::LResult PlainProc(plat::WindowHandle w, std::uint32_t m, plat::WParam wp, plat::LParam lp) {
    return plat::DefWindowProc(w, m, wp, lp);
  }

  static void PushKey(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  std::unique_ptr<PrivateRuntime> runtime_;
};

// The SDL keys that give each virtual key, written out here rather than asked
// of the back end, for every key of the keyboard the engine names
// (plat::EveryVirtualKey), so for any key the game can read.
enum class KeyMessage { kKey, kSysKey };  // Alt's and F10's messages are the system's

struct KeyRow {
  int vk;
  std::vector<SDL_Keycode> keys;
  KeyMessage message = KeyMessage::kKey;
};

// SDL's key for a letter or a digit is its character, lower case.
static_assert(SDLK_a == 'a' && SDLK_z == 'z' && SDLK_0 == '0' && SDLK_9 == '9');

std::vector<KeyRow> KeyRows() {
  std::vector<KeyRow> rows = {
      {plat::VK_BACK, {SDLK_BACKSPACE}},
      {plat::VK_TAB, {SDLK_TAB}},
      {plat::VK_RETURN, {SDLK_RETURN, SDLK_KP_ENTER}},
      {plat::VK_SHIFT, {SDLK_LSHIFT, SDLK_RSHIFT}},
      {plat::VK_CONTROL, {SDLK_LCTRL, SDLK_RCTRL}},
      {plat::VK_MENU, {SDLK_LALT, SDLK_RALT}, KeyMessage::kSysKey},
      {plat::VK_PAUSE, {SDLK_PAUSE}},
      {plat::VK_ESCAPE, {SDLK_ESCAPE}},
      {plat::VK_SPACE, {SDLK_SPACE}},
      {plat::VK_PRIOR, {SDLK_PAGEUP}},
      {plat::VK_NEXT, {SDLK_PAGEDOWN}},
      {plat::VK_END, {SDLK_END}},
      {plat::VK_HOME, {SDLK_HOME}},
      {plat::VK_LEFT, {SDLK_LEFT}},
      {plat::VK_UP, {SDLK_UP}},
      {plat::VK_RIGHT, {SDLK_RIGHT}},
      {plat::VK_DOWN, {SDLK_DOWN}},
      {plat::VK_INSERT, {SDLK_INSERT}},
      {plat::VK_DELETE, {SDLK_DELETE}},
      {plat::VK_F1, {SDLK_F1}},
      {plat::VK_F2, {SDLK_F2}},
      {plat::VK_F3, {SDLK_F3}},
      {plat::VK_F4, {SDLK_F4}},
      {plat::VK_F5, {SDLK_F5}},
      {plat::VK_F6, {SDLK_F6}},
      {plat::VK_F7, {SDLK_F7}},
      {plat::VK_F8, {SDLK_F8}},
      {plat::VK_F9, {SDLK_F9}},
      {plat::VK_F10, {SDLK_F10}, KeyMessage::kSysKey},
      {plat::VK_F11, {SDLK_F11}},
      {plat::VK_F12, {SDLK_F12}},
  };
  const SDL_Keycode keypad[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
  for (int i = 0; i < 10; ++i) rows.push_back({plat::VK_NUMPAD0 + i, {keypad[i]}});
  for (int i = 0; i < 10; ++i) rows.push_back({'0' + i, {'0' + i}});
  for (int i = 0; i < 26; ++i) rows.push_back({'A' + i, {'a' + i}});
  return rows;
}

// A row here for each key of the keyboard the engine names, and none for any
// other. The mouse's buttons have none: no key of the keyboard gives them
// (mouse_input_test.cpp checks the mouse's messages).
TEST(KeyRows, EveryKeyTheEngineNamesHasItsSdlKeys) {
  const std::vector<KeyRow> rows = KeyRows();
  const std::vector<plat::VirtualKey> named = plat::EveryVirtualKey();
  for (const plat::VirtualKey& key : named) {
    const auto count = std::count_if(rows.begin(), rows.end(), [&](const KeyRow& r) { return r.vk == key.vk; });
    EXPECT_EQ(count, key.source == plat::KeySource::kKeyboard ? 1 : 0) << key.name << " (" << key.vk << ")";
  }
  for (const KeyRow& row : rows) {
    const bool known =
        std::any_of(named.begin(), named.end(), [&](const plat::VirtualKey& k) { return k.vk == row.vk; });
    EXPECT_TRUE(known) << "a row for " << row.vk << ", a key the engine does not name";
    EXPECT_FALSE(row.keys.empty()) << row.vk;
  }
}

// Down and up, each key of every row gives its virtual key's messages and
// key state.
TEST_F(SdlBackendTest, KeysBecomeTheEnginesVirtualKeys) {
  ASSERT_NE(OpenWindow(PlainProc), 0);
  for (const KeyRow& row : KeyRows()) {
    const bool sys = row.message == KeyMessage::kSysKey;
    for (SDL_Keycode key : row.keys) {
      const std::string said = std::string(SDL_GetKeyName(key)) + " for " + std::to_string(row.vk);
      PushKey(key, true);
      plat::Msg m;
      ASSERT_TRUE(plat::PeekMessage(m)) << said;
      EXPECT_EQ(m.message, sys ? plat::WM_SYSKEYDOWN : plat::WM_KEYDOWN) << said;
      EXPECT_EQ(static_cast<int>(m.wParam), row.vk) << said;
      plat::DispatchMessage(m);
      EXPECT_NE(plat::GetKeyState(row.vk) & 0x80, 0) << said;
      PushKey(key, false);
      ASSERT_TRUE(plat::PeekMessage(m)) << said;
      EXPECT_EQ(m.message, sys ? plat::WM_SYSKEYUP : plat::WM_KEYUP) << said;
      EXPECT_EQ(static_cast<int>(m.wParam), row.vk) << said;
      plat::DispatchMessage(m);
      EXPECT_EQ(plat::GetKeyState(row.vk) & 0x80, 0) << said;
    }
  }
}

// Every other key SDL can name, pressed and let go, makes no key message: the
// characters' codes and those of all scancodes.
TEST_F(SdlBackendTest, KeysTheEngineDoesNotNameMakeNoMessage) {
  ASSERT_NE(OpenWindow(PlainProc), 0);
  std::vector<SDL_Keycode> keys;
  for (SDL_Keycode k = 0; k < 128; ++k) keys.push_back(k);
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) keys.push_back(SDL_SCANCODE_TO_KEYCODE(s));
  const std::vector<KeyRow> rows = KeyRows();
  for (SDL_Keycode key : keys) {
    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const KeyRow& r) {
      return std::find(r.keys.begin(), r.keys.end(), key) != r.keys.end();
    });
    if (listed) continue;
    PushKey(key, true);
    PushKey(key, false);
    for (plat::Msg m; plat::PeekMessage(m);) {
      const bool keyMessage = m.message >= plat::WM_KEYDOWN && m.message <= plat::WM_SYSKEYUP;
      EXPECT_FALSE(keyMessage) << "the key " << key << " (" << SDL_GetKeyName(key) << ") made the message " << m.message
                               << " for " << m.wParam;
    }
  }
}

// A key script's keys reach the game as the keyboard's do: the headless back
// end posts what the SDL back end makes of the same presses, Alt's own and
// those made while it is held (SDL marks them with its modifier) included.
TEST_F(SdlBackendTest, PostedKeysArriveAsTheKeyboardsOwn) {
  const struct {
    SDL_Keycode key;
    int vk;
    bool down;
  } presses[] = {
      {SDLK_LALT, plat::VK_MENU, true},
      {SDLK_c, 'C', true},
      {SDLK_c, 'C', false},
      {SDLK_LALT, plat::VK_MENU, false},
      {SDLK_c, 'C', true},
      {SDLK_c, 'C', false},
      {SDLK_F10, plat::VK_F10, true},
      {SDLK_F10, plat::VK_F10, false},
  };
  auto said = [](const plat::Msg& m) {
    return std::to_string(m.message) + " " + std::to_string(m.wParam) + " " + std::to_string(m.lParam);
  };
  ASSERT_NE(OpenWindow(PlainProc), 0);
  std::vector<std::string> pressed, posted;
  Uint16 mod = KMOD_NONE;
  for (const auto& p : presses) {
    if (p.key == SDLK_LALT) mod = p.down ? KMOD_LALT : KMOD_NONE;
    PushKey(p.key, p.down, mod);
    plat::Msg m;
    ASSERT_TRUE(plat::PeekMessage(m)) << SDL_GetKeyName(p.key);
    pressed.push_back(said(m));
  }
  ASSERT_TRUE(plat::Init(plat::BackendKind::Headless));
  for (const auto& p : presses) {
    plat::headless::PostKey(p.vk, p.down);
    plat::Msg m;
    ASSERT_TRUE(plat::PeekMessage(m)) << SDL_GetKeyName(p.key);
    posted.push_back(said(m));
  }
  EXPECT_EQ(posted, pressed);
}

// The real main loop on the SDL back end: start-up's display and pictures,
// then passes until the title's first frame is presented.
TEST_F(SdlBackendTest, TheLoopRunsAndPresentsAFrame) {
  WindowHandle = OpenWindow(MainWindowProc);
  ASSERT_NE(WindowHandle, 0);
  WindowFlags = 3;  // the windowed build's: it runs when not in front too
  plat::ShowWindow(WindowHandle, true);
  LoadGameAssets();
  ASSERT_NE(BackSurface, nullptr);
  ASSERT_EQ(SceneNumber, 1);
  {
    // A loop that hangs, waiting for nothing or spinning without a frame.
    const HangGuard guard("failed: the loop hangs: no second scene frame");
    while (SceneFramesRun < 2) ASSERT_EQ(MainLoopPass(), 0);
  }
  // The title was drawn into the back surface the window shows.
  int drawn = 0;
  for (int i = 0; i < BackSurface->pitch * BackSurface->height; ++i) drawn += BackSurface->pixels[i] != 0;
  EXPECT_GT(drawn, 1000);
  // Ended as a close ends it: the next test's fresh state would drop what it loaded.
  engSystem::Shutdown();
}

TEST_F(SdlBackendTest, TheBackEndReportsDepth16AndItsOwnProgramPath) {
  EXPECT_EQ(plat::DesktopBitsPerPixel(), 16);
  std::string path = plat::ModuleFileName();
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "shooter_tests_sdl");
}

// The program itself, started while this process holds its lock: our loop's
// passes take its raise request and answer it, and it ends at once with 0.
// Run on without an answer, it would play until it was ended.
TEST_F(SdlBackendTest, ASecondCopyOfTheGameEndsAtOnce) {
  std::string name = std::string(kWindowTitle) + ":EngMutex";
  ASSERT_TRUE(plat::AcquireInstanceLock(name.c_str()));
  KeptStderr said;
  pid_t copy = fork();
  if (copy == 0) {
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    said.Attach();
    execl(SHOOTER_BUILD_DIR "/shooter", "shooter", static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(copy, 0);
  said.Keep();
  // Our loop answers its raise request meanwhile. At once: within 10 s of
  // its own time, where it takes a few tenths under the sanitizers; a copy
  // that went on to start the game would play on, and the wait gives up on it
  // there, as on one that waits for nothing.
  ProgressWait end("the second copy's end", {copy}, 10);
  const int status = end.Reap(copy, [](int ms) {
    for (int waited = 0; waited < ms; waited += 5) {
      plat::Msg m;
      while (plat::PeekMessage(m)) {}
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  plat::ReleaseInstanceLock();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the second copy" << Ending(status, end.Failure(), said.Said());
}

// The sound under SDL's dummy audio driver: the game thread's changes reach the
// audio thread by the hand-over, what it reads back follows, and a tune's end
// comes back as MM_MCINOTIFY without the game thread locking.
class SdlAudioTest : public SdlBackendTest {
 protected:
  void SetUp() override {
    SdlBackendTest::SetUp();
    if (!plat::AudioOpen()) GTEST_SKIP() << "no dummy audio driver";
  }

  // Runs the message loop's polls until `done`; false when the wait for it
  // gives up: this process, the audio thread's mixing and the polls, is what
  // it waits on.
  template <typename Done>
  static bool PumpUntil(Done done) {
    ProgressWait over("the sound's end", {getpid()});
    return over.Until([&done](int ms) {
      for (int waited = 0; waited < ms; waited += 5) {
        plat::Msg m;
        while (plat::PeekMessage(m)) {
          if (m.message == plat::MM_MCINOTIFY) done.notified = true;
        }
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      return false;
    });
  }
};

struct SoundOver {
  int buffer;
  bool notified = false;
  bool operator()() const { return !plat::AudioIsPlaying(buffer); }
};

struct TuneOver {
  bool notified = false;
  bool operator()() const { return notified; }
};

TEST_F(SdlAudioTest, AShortSoundPlaysAndEndsThroughTheHandOver) {
  std::vector<std::int16_t> samples(4410, 1000);  // 0.1 s
  plat::AudioFormat format{1, 16, 44100};
  int buffer = plat::AudioCreateBuffer(format, samples.data(), static_cast<std::uint32_t>(samples.size() * 2));
  ASSERT_NE(buffer, 0);
  plat::AudioSetFrequency(buffer, 22050);
  EXPECT_EQ(plat::AudioGetFrequency(buffer), 22050u);
  plat::AudioPlay(buffer, false);
  // The game thread sees its own change at once, before the audio thread has it.
  EXPECT_TRUE(plat::AudioIsPlaying(buffer));
  EXPECT_TRUE(PumpUntil(SoundOver{buffer})) << "the sound never ends";
  EXPECT_EQ(plat::AudioGetPosition(buffer), 0u);
}

TEST_F(SdlAudioTest, ATunesEndComesBackAsANotification) {
  // 24 ticks are 0.125 s.
  const TempFolder folder("sdl-tune");
  const std::string path = folder / "tune.mid";
  ASSERT_NO_FATAL_FAILURE(soundtest::WriteFile(path, soundtest::TinyMidi(24)));
  std::string open = "open \"" + path + "\" type sequencer alias midi";
  ASSERT_EQ(plat::MciSendString(open.c_str(), nullptr, 0), 0);
  ASSERT_EQ(plat::MciSendString("play midi notify", nullptr, 0), 0);
  char mode[32];
  plat::MciSendString("status midi mode", mode, sizeof mode);
  EXPECT_STREQ(mode, "playing");
  EXPECT_TRUE(PumpUntil(TuneOver{})) << "no notification of the tune's end";
  plat::MciSendString("status midi mode", mode, sizeof mode);
  EXPECT_STREQ(mode, "stopped");
  plat::MciSendString("close midi", nullptr, 0);
}

// The program started while its lock is held by a process that does not
// answer says so and runs on (until SIGTERM ends it as a close does), instead
// of ending at once or waiting for the holder for good.
TEST_F(SdlBackendTest, TheGameStartsWhileItsLockIsHeldByAProcessThatDoesNotAnswer) {
  std::string name = std::string(kWindowTitle) + ":EngMutex";
  plat::detail::LockPlace place;
  std::string why;
  ASSERT_TRUE(plat::detail::FindLockPlace(name.c_str(), place, why)) << why;
  int held = open(place.lockFile.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  // Its window shows that it runs: on a display of the test's own.
  OwnDisplay server;
  ASSERT_EQ(server.Start(OwnDisplay::Manager::kNone), "");
  XScreen screen(server.Name());
  ASSERT_TRUE(screen.Open());
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t game = fork();
  if (game == 0) {
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    close(err[1]);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) signal(s, SIG_DFL);
    server.SetUpChild();
    execl(SHOOTER_BUILD_DIR "/shooter", "shooter", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(err[1]);
  ASSERT_GT(game, 0);
  std::string said;
  bool closed = false;
  auto read = [&](int ms) {
    pollfd ready{err[0], POLLIN, 0};
    char buffer[512];
    const ssize_t got = !closed && poll(&ready, 1, ms) == 1 ? ::read(err[0], buffer, sizeof buffer) : 0;
    closed = closed || (got <= 0 && ready.revents);
    if (got > 0) said.append(buffer, static_cast<size_t>(got));
  };
  // Its word once its wait for an answer is over, then its window.
  constexpr char kWord[] = "running without the single-instance lock";
  std::vector<pid_t> watched = server.Processes();
  watched.push_back(game);
  ProgressWait word("its word that it runs without the lock", watched);
  const bool told = word.Until([&](int ms) {
    read(ms);
    return closed || said.find(kWord) != std::string::npos;
  });
  ProgressWait shown("its window shown", watched);
  const bool ranOn = told && !closed && shown.Until([&](int ms) {
    read(ms);
    return closed || screen.ShownWindowOf(game) != 0;
  }) && !closed;
  kill(game, SIGTERM);
  ProgressWait end("its end after SIGTERM", watched);
  const int status = end.Reap(game, read);
  read(0);
  close(err[0]);
  close(held);
  const std::string gaveUp = word.Failure() + shown.Failure() + end.Failure();
  EXPECT_NE(said.find(kWord), std::string::npos) << Ending(status, gaveUp, said);
  EXPECT_TRUE(ranOn) << "it did not run on" << Ending(status, gaveUp, said);
  // A close's status: SIGTERM ends it through the shutdown.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Ending(status, gaveUp, said);
}

// With no display and no video driver asked for, both programs say what is
// missing and end with 1 rather than run where nobody can see them.
TEST(NoDisplay, TheProgramsSayWhatIsMissingAndExit1) {
  PrivateRuntime runtime;
  for (const char* program : {"shooter", "shooter-full"}) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                                ShellWord(SHOOTER_BUILD_DIR "/" + std::string(program));
    const CommandRun run = RunWatched(command);
    EXPECT_EQ(run.ExitCode(), 1) << run.Told(command);
    EXPECT_NE(run.output.find(std::string(program) + ": "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << run.output;
  }
}

}  // namespace
