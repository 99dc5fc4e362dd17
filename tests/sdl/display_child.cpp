/*
 * Starts a test's child in a fork, keeps its stderr, and ends and reaps it once. Wait marks it
 * reaped before waiting, so Stop, Wait and the destructor act on it only once.
 */
#include "display_child.h"

#include <signal.h>
#include <unistd.h>

DisplayChild::DisplayChild(const OwnDisplay* display, const std::function<int()>& body) : pid_(fork()) {
  if (pid_ == 0) {
    said_.Attach();
    if (display) display->SetUpChild();
    // _exit skips the exit handlers and stdio buffers the fork copied from the test.
    _exit(body());
  }
  // A failed fork leaves pid_ negative, and no reader is started.
  if (pid_ <= 0) return;
  said_.Keep();
  if (display) watched_ = display->Processes();
  watched_.push_back(pid_);
}

DisplayChild DisplayChild::Program(const OwnDisplay* display, const std::vector<std::string>& argv) {
  return DisplayChild(display, [&argv] {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) signal(s, SIG_DFL);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv returns only when it fails; 127 is then the exit status.
    execv(args[0], args.data());
    return 127;
  });
}

DisplayChild::~DisplayChild() {
  if (pid_ > 0 && !reaped_) Stop();
}

int DisplayChild::Wait(const std::string& what) {
  if (pid_ <= 0 || reaped_) return -1;
  reaped_ = true;
  ProgressWait end(what, watched_);
  const int status = end.Reap(pid_);
  gaveUp_ = end.Failure();
  return status;
}

int DisplayChild::Stop() {
  if (pid_ > 0 && !reaped_) kill(pid_, SIGTERM);
  return Wait("its end after SIGTERM");
}

std::string DisplayChild::Ending(int status) { return ::Ending(status, gaveUp_, said_.Said()); }

void DisplayChild::FailIfEnded(const char* who) {
  if (!reaped_) ::FailIfEnded(pid_, who, said_);
}
