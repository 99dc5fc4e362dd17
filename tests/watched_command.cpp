#include "tests/watched_command.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

int CommandRun::ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

std::string CommandRun::Told(const std::string& command) const {
  const std::string how = !gaveUp.empty()     ? gaveUp
                          : WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                              : "ended by signal " + std::to_string(WTERMSIG(status));
  return command + ": " + how + "\n" + output;
}

std::string ShellWord(const std::string& text) {
  std::string word = "'";
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

CommandRun RunWatched(const std::string& command, int spanSeconds) {
  CommandRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  if (child < 0) {
    close(out[0]);
    return run;
  }
  // Read as it comes, or a full pipe would stop the command; what is left
  // once it ended is read without waiting for the end of file, which a
  // process it left behind may hold off.
  auto read = [&run, fd = out[0]](int ms) {
    for (pollfd ready{fd, POLLIN, 0}; poll(&ready, 1, ms) == 1; ms = 0) {
      char buffer[4096];
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got <= 0) return;
      run.output.append(buffer, static_cast<size_t>(got));
    }
  };
  ProgressWait end("the end of `" + command + "`", {child}, spanSeconds);
  run.status = end.Reap(child, read);
  read(0);
  close(out[0]);
  run.gaveUp = end.Failure();
  return run;
}
