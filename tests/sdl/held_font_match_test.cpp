// The programs end as on a window close (status 0) however much of
// fontconfig's another library in their process still holds then: a library
// of the test's, preloaded, holds a match to the end, and each program is
// ended with SIGTERM once its title shows. Under the sanitizers, their end's
// leak check runs too.
#include <gtest/gtest.h>
#include <link.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "display_child.h"
#include "own_display.h"
#include "tests/sdl/private_runtime.h"
#include "tests/temp_folder.h"
#include "x_window.h"

namespace {

// AddressSanitizer's runtime, where the test was built with it; empty
// otherwise. It must come first in a sanitized program's libraries, before a
// library preloaded into it.
std::string SanitizerRuntime() {
  std::string runtime;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("/libasan.so") == std::string::npos) return 0;
        *static_cast<std::string*>(found) = name;
        return 1;
      },
      &runtime);
  return runtime;
}

// Whether the window shows a colour: the title, which the program draws once
// its assets are loaded, where the window shows black before (and an undrawn
// one the server's black and white root). False, with `failure` said, when
// `wait` gave up first.
bool TitleShown(XScreen& screen, pid_t program, ProgressWait wait, std::string& failure) {
  std::uint64_t window = 0;
  const bool shown = wait.Until([&](int) {
    if (!window) window = screen.ShownWindowOf(program);
    if (window)
      for (std::uint32_t rgb : screen.Picture(window).rgb)
        if (rgb != 0 && rgb != 0xFFFFFF) return true;
    return false;
  });
  failure = wait.Failure();
  return shown;
}

struct Program {
  const char* name;  // the case's
  const char* file;  // in the build folder, the assets beside it
};

void PrintTo(const Program& p, std::ostream* out) { *out << p.name; }

const Program kPrograms[] = {{"Windowed", "shooter"}, {"FullScreen", "shooter-full"}};

class HeldFontMatch : public ::testing::TestWithParam<Program> {};

TEST_P(HeldFontMatch, TheProgramEndsAsOnAWindowClose) {
  const Program& p = GetParam();
  PrivateRuntime runtime;  // the lock
  const TempFolder folder("held-font-match");
  const std::string told = folder / "held";
  OwnDisplay server;
  ASSERT_EQ(server.Start(OwnDisplay::Manager::kNone), "");
  XScreen screen(server.Name());
  ASSERT_TRUE(screen.Open());
  // LD_PRELOAD parts its list at spaces, which the build folder's path may
  // hold: the library goes in through a link in the test's folder.
  const std::string library = folder / "holds_a_match.so";
  ASSERT_EQ(symlink(HOLDS_A_MATCH, library.c_str()), 0);
  const std::string sanitizer = SanitizerRuntime();
  const std::string preload = (sanitizer.empty() ? "" : sanitizer + ":") + library;
  DisplayChild program =
      DisplayChild::Program(&server, {"/usr/bin/env", "LD_PRELOAD=" + preload, "HOLDS_A_MATCH_TOLD=" + told,
                                      std::string(SHOOTER_BUILD_DIR) + "/" + p.file});
  ASSERT_GT(program.Pid(), 0);
  std::string failure;
  const bool title = TitleShown(screen, program.Pid(), ProgressWait("its title shown", program.Watched()), failure);
  if (!title) program.FailIfEnded(p.file);
  const int status = program.Stop();
  const std::string ending = program.Ending(status);
  ASSERT_TRUE(title) << p.file << " showed no title: " << failure << ending;
  ASSERT_TRUE(std::filesystem::exists(told)) << "the preloaded library held no match" << ending;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << p.file << ending;
}

INSTANTIATE_TEST_SUITE_P(Programs, HeldFontMatch, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}  // namespace
