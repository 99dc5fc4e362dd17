// The SDL back end under SDL's dummy video and audio drivers: every key the
// game reads becomes the engine's message, a frame is presented, the real main
// loop runs a scene frame, the real programs meet their single-instance lock,
// and the sound's changes and a tune's end pass between the game thread and
// the audio thread.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "flow/program.h"
#include "flow/window_proc.h"
#include "game/assets.h"
#include "platform/audio.h"
#include "platform/instance_lock.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "platform/system.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/polled_keys.h"
#include "tests/sdl/private_runtime.h"
#include "tests/sound_files.h"
#include "tests/temp_folder.h"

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

  static void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  std::unique_ptr<PrivateRuntime> runtime_;
};

// The keys a player presses, a row for each key the game reads (PolledKeys
// finds them in its sources) and a few that show the ranges of the mapping.
enum class KeyMessage { kKey, kSysKey };  // Alt's own messages are the system's

struct KeyRow {
  SDL_Keycode key;
  int vk;
  KeyMessage message = KeyMessage::kKey;
};

const KeyRow kKeyRows[] = {
    {SDLK_LEFT, plat::VK_LEFT},
    {SDLK_RIGHT, plat::VK_RIGHT},
    {SDLK_UP, plat::VK_UP},
    {SDLK_DOWN, plat::VK_DOWN},
    {SDLK_RETURN, plat::VK_RETURN},
    {SDLK_KP_ENTER, plat::VK_RETURN},
    {SDLK_SPACE, plat::VK_SPACE},
    {SDLK_ESCAPE, plat::VK_ESCAPE},
    {SDLK_LSHIFT, plat::VK_SHIFT},
    {SDLK_RSHIFT, plat::VK_SHIFT},
    {SDLK_LCTRL, plat::VK_CONTROL},
    {SDLK_RCTRL, plat::VK_CONTROL},
    {SDLK_LALT, plat::VK_MENU, KeyMessage::kSysKey},
    {SDLK_RALT, plat::VK_MENU, KeyMessage::kSysKey},
    {SDLK_F1, plat::VK_F1},
    {SDLK_F2, plat::VK_F2},
    {SDLK_F5, plat::VK_F5},
    {SDLK_F6, plat::VK_F6},
    {SDLK_b, 'B'},
    {SDLK_c, 'C'},
    {SDLK_k, 'K'},
    {SDLK_m, 'M'},
    {SDLK_o, 'O'},
    {SDLK_s, 'S'},
    {SDLK_t, 'T'},
    {SDLK_v, 'V'},
    {SDLK_y, 'Y'},
    {SDLK_7, '7'},
    {SDLK_KP_3, plat::VK_NUMPAD0 + 3},
};

TEST_F(SdlBackendTest, KeysBecomeTheEnginesVirtualKeys) {
  ASSERT_NE(OpenWindow(PlainProc), 0);
  for (const KeyRow& row : kKeyRows) {
    const bool sys = row.message == KeyMessage::kSysKey;
    PushKey(row.key, true);
    plat::Msg m;
    ASSERT_TRUE(plat::PeekMessage(m)) << SDL_GetKeyName(row.key);
    EXPECT_EQ(m.message, sys ? plat::WM_SYSKEYDOWN : plat::WM_KEYDOWN) << SDL_GetKeyName(row.key);
    EXPECT_EQ(static_cast<int>(m.wParam), row.vk) << SDL_GetKeyName(row.key);
    plat::DispatchMessage(m);
    EXPECT_NE(plat::GetKeyState(row.vk) & 0x80, 0) << SDL_GetKeyName(row.key);
    PushKey(row.key, false);
    ASSERT_TRUE(plat::PeekMessage(m));
    EXPECT_EQ(m.message, sys ? plat::WM_SYSKEYUP : plat::WM_KEYUP) << SDL_GetKeyName(row.key);
    plat::DispatchMessage(m);
    EXPECT_EQ(plat::GetKeyState(row.vk) & 0x80, 0) << SDL_GetKeyName(row.key);
  }
  // A key the game never reads makes no message.
  PushKey(SDLK_CAPSLOCK, true);
  plat::Msg m;
  EXPECT_FALSE(plat::PeekMessage(m) && (m.message == plat::WM_KEYDOWN || m.message == plat::WM_SYSKEYDOWN));
}

TEST(PolledKeys, EveryKeyTheGameReadsHasARow) {
  const std::vector<PolledKey> polled = PolledKeys(SHOOTER_SOURCE_DIR);
  std::string read, missing;
  for (const PolledKey& key : polled) {
    read += " " + key.name;
    bool row = false;
    for (const KeyRow& r : kKeyRows) row = row || r.vk == key.vk;
    if (!row) missing += "  " + key.name + " (read at " + key.where + ")\n";
  }
  ASSERT_FALSE(polled.empty()) << "the scan found no key in the sources under " SHOOTER_SOURCE_DIR;
  std::printf("the game reads%s\n", read.c_str());
  EXPECT_TRUE(missing.empty()) << "keys the game reads with no row in kKeyRows:\n" << missing;
}

TEST(PolledKeys, TheScanOnSampleLines) {
  const std::map<std::string, int> names = VirtualKeyNames(SHOOTER_SOURCE_DIR);
  const struct {
    const char* line;
    std::vector<int> keys;
  } cases[] = {
      {"  engSystem::PollKey(plat::VK_LEFT, &k.left);", {plat::VK_LEFT}},
      {"  engSystem::PollKey('C', &k.c);", {'C'}},
      {"  if (LastKey == plat::VK_F5) ChooseShip(\"MYME1.BMP\", 1);", {plat::VK_F5}},
      {"constexpr int kContinueKey = 'Y';", {'Y'}},
      {"    case 'M':", {'M'}},
      {"    case VK_ESCAPE:", {plat::VK_ESCAPE}},
      {"using plat::VK_MENU;", {plat::VK_MENU}},
      {"  file[0] = 'B';", {}},
      {"  int d = text[i] - '0';", {}},
      {"  x = 1;  // LastKey == plat::VK_UP, 'U'", {}},
  };
  for (const auto& c : cases) {
    std::vector<int> read;
    for (const PolledKey& key : KeysReadOn(c.line, names)) read.push_back(key.vk);
    EXPECT_EQ(read, c.keys) << c.line;
  }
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
  // A guard against a hang, far beyond the few frames' time.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (SceneFramesRun < 2 && std::chrono::steady_clock::now() < until) ASSERT_EQ(MainLoopPass(), 0);
  ASSERT_GE(SceneFramesRun, 2) << "the loop hangs: no second scene frame";
  // The title was drawn into the back surface the window shows.
  int drawn = 0;
  for (int i = 0; i < BackSurface->pitch * BackSurface->height; ++i) drawn += BackSurface->pixels[i] != 0;
  EXPECT_GT(drawn, 1000);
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
  int status = 0;
  bool ended = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ended && std::chrono::steady_clock::now() < until) {
    plat::Msg m;
    while (plat::PeekMessage(m)) {}
    ended = waitpid(copy, &status, WNOHANG) == copy;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!ended) {
    kill(copy, SIGKILL);
    waitpid(copy, &status, 0);
  }
  plat::ReleaseInstanceLock();
  EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << Ending(status, "the second copy ran on for 30 s", said.Said());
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

  // Runs the message loop's polls until `done`; false when it hangs (30 s of
  // real time, far beyond the sound's length).
  template <typename Done>
  static bool PumpUntil(Done done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
      plat::Msg m;
      while (plat::PeekMessage(m)) {
        if (m.message == plat::MM_MCINOTIFY) done.notified = true;
      }
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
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

// Runs a shell command; what it wrote on its standard output, and its status
// as waitpid gives it (-1 when it could not be started).
int RunReading(const std::string& command, std::string& output) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buf[256];
  while (std::fgets(buf, sizeof buf, pipe)) output += buf;
  return pclose(pipe);
}

// The program started while its lock is held by a process that does not
// answer says so and runs on (until the timeout ends it), instead of ending at
// once or waiting for the holder for good.
TEST_F(SdlBackendTest, TheGameStartsWhileItsLockIsHeldByAProcessThatDoesNotAnswer) {
  std::string name = std::string(kWindowTitle) + ":EngMutex";
  plat::detail::LockPlace place;
  std::string why;
  ASSERT_TRUE(plat::detail::FindLockPlace(name.c_str(), place, why)) << why;
  int held = open(place.lockFile.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  // Well past the wait for an answer: the game is running by then. Its
  // shutdown after the timeout's SIGTERM may take seconds on a busy machine
  // under the sanitizers: SIGKILL comes only well after.
  std::string said;
  int status = RunReading("timeout -k 20 10 " SHOOTER_BUILD_DIR "/shooter 2>&1 >/dev/null", said);
  close(held);
  // timeout's 124; 0 when it took the holder for a copy of ours.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 124) << Ending(status, "killed", said);
  EXPECT_NE(said.find("running without the single-instance lock"), std::string::npos) << said;
}

// With no display and no video driver asked for, both programs say what is
// missing and end with 1 rather than run where nobody can see them.
TEST(NoDisplay, TheProgramsSayWhatIsMissingAndExit1) {
  PrivateRuntime runtime;
  for (const char* program : {"shooter", "shooter-full"}) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 " +
                          std::string(SHOOTER_BUILD_DIR) + "/" + program + " 2>&1";
    std::string output;
    int status = RunReading(command, output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << program << Ending(status, "killed", output);
    EXPECT_NE(output.find(std::string(program) + ": "), std::string::npos) << output;
    EXPECT_NE(output.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << output;
  }
}

}  // namespace
