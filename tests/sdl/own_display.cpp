#include "own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <ostream>

#include "tests/progress_wait.h"
#include "tests/spin.h"
#include "x_input.h"
#include "x_window.h"

namespace {

// Xvfb's screens, as its -screen takes them. The usual one, every test
// display's but the wide cases', is written on this one line only, where a
// script may read it too.
constexpr char kUsualScreen[] = "1280x1024x24";
// A wide laptop's, where the full-screen picture is pillarboxed.
constexpr char kWideScreen[] = "1366x768x24";

// Keeps `process` on `cpu`, behind every other process there.
void Starve(pid_t process, int cpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  sched_setaffinity(process, sizeof set, &set);
  setpriority(PRIO_PROCESS, static_cast<id_t>(process), 19);
}

// What is shown on a test's display may go through Mesa, which would keep its
// compiled shaders in the user's cache folder: set in each process that draws
// there, not in the test's own.
void KeepNoShaderCache() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); }

// Runs `argv` with its output thrown away; `keepFd` stays open in it. Given a
// CPU, it runs there only, behind every other process on it.
pid_t Spawn(const char* const argv[], int keepFd, const std::string& display, int cpu) {
  pid_t child = fork();
  if (child != 0) return child;
  if (cpu >= 0) Starve(0, cpu);
  int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  KeepNoShaderCache();
  for (int fd = 3; fd < 256; ++fd)
    if (fd != keepFd) close(fd);
  execvp(argv[0], const_cast<char* const*>(argv));
  _exit(127);
}

void End(pid_t& child) {
  if (child <= 0) return;
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  child = -1;
}

bool Running(pid_t child) { return waitpid(child, nullptr, WNOHANG) == 0; }

}  // namespace

OwnDisplay::~OwnDisplay() {
  End(manager_);
  End(server_);
}

bool OwnDisplay::Installed(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string file = dirs.substr(start, end - start) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

std::string OwnDisplay::Start(Manager manager, Load load, Desktop desktop) {
  // Not a skip: scripts/test.sh installs both first, and a test that skipped
  // would hide that what the player sees went unchecked.
  if (!Installed("Xvfb")) return "Xvfb is not installed (scripts/install-deps.sh installs it)";
  if (manager == Manager::kTwm && !Installed("twm"))
    return "twm is not installed (scripts/install-deps.sh installs it)";
  // Xvfb picks a free display itself and writes its number to the pipe.
  int number[2];
  if (pipe(number) != 0) return "no pipe";
  std::string fd = std::to_string(number[1]);
  const char* screen = desktop == Desktop::kWide ? kWideScreen : kUsualScreen;
  const char* server[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", screen, nullptr};
  server_ = Spawn(server, number[1], "", -1);
  close(number[1]);
  std::string digits;
  ProgressWait said("Xvfb's display number", {server_});
  said.Until([&](int ms) {
    pollfd ready{number[0], POLLIN, 0};
    char c = 0;
    if (poll(&ready, 1, ms) != 1) return false;
    if (read(number[0], &c, 1) != 1) return true;  // it ended
    if (c != '\n') digits += c;
    return c == '\n';
  });
  close(number[0]);
  if (digits.empty()) return "Xvfb did not say its display" + (said.Failure().empty() ? "" : ": " + said.Failure());
  name_ = ":" + digits;
  if (load == Load::kStarved) {
    cpu_ = FirstCpu();
    Starve(server_, cpu_);
  }
  if (manager == Manager::kNone) return "";
  // twm's own fonts may be missing; the server's built-in one is not. Its
  // settings go in a folder of the display's own under TMPDIR.
  std::string rc;
  try {
    settings_.emplace("twm");
    rc = *settings_ / "twmrc";
  } catch (const std::exception& e) {
    return std::string("no folder for twm's settings: ") + e.what();
  }
  FILE* f = std::fopen(rc.c_str(), "w");
  if (!f) return "cannot write twm's settings in " + rc;
  for (const char* font : {"TitleFont", "ResizeFont", "MenuFont", "IconFont", "IconManagerFont"})
    std::fprintf(f, "%s \"fixed\"\n", font);
  std::fclose(f);
  const char* twm[] = {"env", "LC_ALL=C", "twm", "-f", rc.c_str(), nullptr};
  manager_ = Spawn(twm, -1, name_, cpu_);
  // Until it has taken the screen, or ended at its start (reaped then).
  XScreen root(name_);
  ProgressWait taken("twm's hold on the screen", {manager_, server_});
  bool ended = false;
  if (root.Open() && taken.Until([&](int) { return (ended = !Running(manager_)) || root.Managed(); }) && !ended)
    return "";
  if (!ended) End(manager_);
  manager_ = -1;
  return "twm did not take the screen: " + (ended         ? std::string("it ended at its start")
                                            : root.Open() ? taken.Failure()
                                                          : "the test cannot connect to the server");
}

std::vector<pid_t> OwnDisplay::Processes() const {
  std::vector<pid_t> processes;
  for (pid_t p : {server_, manager_})
    if (p > 0) processes.push_back(p);
  return processes;
}

void OwnDisplay::SetUpChild() const {
  // The fork may have come while a client of the test's was open.
  UseXlibsErrorHandler();
  setenv("DISPLAY", name_.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  KeepNoShaderCache();
}

const char* ManagerName(OwnDisplay::Manager manager) {
  return manager == OwnDisplay::Manager::kNone ? "NoWindowManager" : "Twm";
}

void PrintTo(OwnDisplay::Manager manager, std::ostream* out) { *out << ManagerName(manager); }
