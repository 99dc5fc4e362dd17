// playtest: plays the game headless, deterministically, for tests and checks.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cpu_lanes.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/said.h"
#include "tools/playtest/usage.h"

namespace {

// A closed standard output or error would be the next file opened, and the
// summary or the messages would land in a trace: /dev/null opened for reading
// holds its place, so that every write to it fails and says so.
void HoldClosedStandardOutputs() {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    int held = open("/dev/null", O_RDONLY);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}

// Standard output written in full, or the message saying why not.
std::string StandardOutputFailure() {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return std::string();
  return "cannot write standard output" + Because(errno);
}

// Says each message on standard error: 1 when there was one, else `exitCode`.
int Say(const std::vector<std::string>& messages, int exitCode) {
  for (const std::string& message : messages) {
    if (message.empty()) continue;
    std::fprintf(stderr, "playtest: %s\n", message.c_str());
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardOutputs();
  // A reader that leaves (`| head`) makes a write fail instead of ending the
  // program unannounced: the run then says its output was cut short.
  std::signal(SIGPIPE, SIG_IGN);
  PlaytestOptions options;
  std::string error;
  if (!ParsePlaytestArgs(argc, argv, options, error)) {
    std::fprintf(stderr, "playtest: %s\n", error.c_str());
    PrintShortUsage(stderr);
    return 2;
  }
  if (options.help) {
    PrintUsage(stdout);
    return Say({StandardOutputFailure()}, 0);
  }
  PlaytestResult r = RunPlaytest(options);
  if (!r.error.empty()) {
    std::fprintf(stderr, "playtest: %s\n", r.error.c_str());
    return 2;
  }
  // Kept out of a trace or frame written to standard output.
  std::FILE* summary = options.summaryToStderr ? stderr : stdout;
  if (options.timing)
    std::fprintf(summary, "timing: mean %.3f ms p99 %.3f ms max %.3f ms\n", r.meanMs, r.p99Ms, r.maxMs);
  std::fprintf(summary, "refused blits: %lld\n", r.refusedBlits);
  for (const auto& [name, count] : r.unloadedRefusals)
    std::fprintf(summary, "refused blits of unloaded %s: %lld\n", name.c_str(), count);
  std::fprintf(summary, "asset files missing or unreadable: %d of %d\n", r.gameFiles.unreadable, r.gameFiles.total);
  if (!r.music.empty()) {
    std::fprintf(summary, "music:");
    for (const std::string& piece : r.music) std::fprintf(summary, " %s", piece.c_str());
    std::fprintf(summary, "\n");
  }
  // The widest path the run's effects and blits really took, from the calls
  // counted on each (SHOOTER_LANES may narrow it), beside the machine's widest.
  const long long avx2 = LanePathCalls(LanePath::kAvx2), wide = LanePathCalls(LanePath::kWide);
  const LanePath took = wide > 0 ? LanePath::kWide : avx2 > 0 ? LanePath::kAvx2 : LanePath::kPlain;
  std::fprintf(summary, "lane path: %s (calls: avx2 %lld, wide %lld; the machine's widest: %s)\n", LanePathName(took),
               avx2, wide, LanePathName(MachineLanePath()));
  std::fprintf(summary, "frames %lld scene %d score %d\n", r.frames, r.scene, r.score);
  // Where the summary and the messages share a file, the messages come last.
  const std::string unwritten = StandardOutputFailure();
  return Say({r.unreached, r.outputError, unwritten}, 0);
}
