#include "display_child.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

DisplayChild::DisplayChild(const OwnDisplay* display, const std::function<int()>& body) : pid_(fork()) {
  if (pid_ == 0) {
    said_.Attach();
    if (display) display->SetUpChild();
    _exit(body());
  }
  if (pid_ > 0) said_.Keep();
}

DisplayChild DisplayChild::Program(const OwnDisplay* display, const std::vector<std::string>& argv) {
  return DisplayChild(display, [display, &argv] {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) signal(s, SIG_DFL);
    if (display) {
      const char* asan = std::getenv("ASAN_OPTIONS");
      setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    return 127;
  });
}

DisplayChild::~DisplayChild() {
  if (pid_ > 0 && !reaped_) Stop(10000);
}

int DisplayChild::Wait(int ms) {
  if (pid_ <= 0 || reaped_) return -1;
  reaped_ = true;
  return ReapWithin(pid_, ms);
}

int DisplayChild::Stop(int ms) {
  if (pid_ > 0 && !reaped_) kill(pid_, SIGTERM);
  return Wait(ms);
}

std::string DisplayChild::Ending(int status, const std::string& hung) { return ::Ending(status, hung, said_.Said()); }

void DisplayChild::FailIfEnded(const char* who) {
  if (!reaped_) ::FailIfEnded(pid_, who, said_);
}
