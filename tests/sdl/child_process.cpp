/*
 * Keeps what a forked process writes on stderr and reports how it ended. A KeptStderr is made
 * before the fork; Keep starts a reader thread in the parent, which Said stops and joins.
 */
#include "child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <cerrno>
#include <cstring>

std::string Ending(int status, const std::string& hung, const std::string& said) {
  std::string how;
  if (WIFEXITED(status)) {
    how = "exited with " + std::to_string(WEXITSTATUS(status));
  } else if (WTERMSIG(status) == SIGKILL) {
    how = hung;
  } else {
    how = "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  }
  return ": " + how + (said.empty() ? "; nothing on stderr" : "; its stderr:\n" + said);
}

KeptStderr::KeptStderr() {
  if (pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
}

KeptStderr::~KeptStderr() {
  Said();
  if (ends_[0] >= 0) close(ends_[0]);
  if (ends_[1] >= 0) close(ends_[1]);
}

void KeptStderr::Attach() {
  if (ends_[1] >= 0) dup2(ends_[1], STDERR_FILENO);
}

void KeptStderr::Keep() {
  if (ends_[1] < 0) return;
  // The parent's write end is closed so that read gets end of file once every writer of the pipe
  // has closed it.
  close(ends_[1]);
  ends_[1] = -1;
  reader_ = std::thread([this] {
    for (;;) {
      // Once the process has ended, what is left in the pipe is all there is.
      pollfd ready{ends_[0], POLLIN, 0};
      // The 50 ms timeout lets the loop notice ended_ being set; after that, a poll that finds
      // nothing ends the thread.
      int n = poll(&ready, 1, ended_ ? 0 : 50);
      if (n < 0 && errno != EINTR) return;
      if (n <= 0) {
        if (ended_) return;
        continue;
      }
      char buffer[4096];
      ssize_t got = read(ends_[0], buffer, sizeof buffer);
      if (got <= 0) return;
      said_.append(buffer, static_cast<size_t>(got));
    }
  });
}

const std::string& KeptStderr::Said() {
  ended_ = true;
  if (reader_.joinable()) reader_.join();
  return said_;
}

void FailIfEnded(pid_t child, const char* who, KeptStderr& said) {
  siginfo_t info{};
  // WNOWAIT leaves the child unreaped; a child still running leaves si_pid 0 under WNOHANG, so
  // nothing is reported.
  if (child <= 0 || waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
      info.si_pid != child)
    return;
  // Rebuilds a waitpid-style status: the exit code in the high byte, otherwise the signal in the
  // low bits.
  int status = info.si_code == CLD_EXITED ? W_EXITCODE(info.si_status, 0) : W_EXITCODE(0, info.si_status);
  ADD_FAILURE() << who << Ending(status, "killed", said.Said());
}
