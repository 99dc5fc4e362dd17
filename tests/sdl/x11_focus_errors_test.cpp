// Under a window manager of the older kind, SDL's focus request for a window
// it has just shown can fail (the manager's frame is not mapped yet); that X
// error must not end the program, while any other still does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "own_display.h"
#include "platform/plat.h"
#include "tests/progress_wait.h"
#include "x_input.h"

namespace {

TEST(X11Errors, AFailedFocusRequestEndsNothingAndOtherErrorsStillDo) {
  OwnDisplay server;
  ASSERT_EQ(server.Start(OwnDisplay::Manager::kNone), "");
  const struct {
    FailedRequest request;
    const char* name;
    int exitStatus;  // 1: ended by the X error
  } cases[] = {
      {FailedRequest::kFocusOnUnmapped, "focus on an unmapped window", 0},
      {FailedRequest::kRaiseOfNone, "raise of no window", 1},
  };
  for (const auto& c : cases) {
    KeptStderr said;
    pid_t child = fork();
    if (child == 0) {
      said.Attach();
      server.SetUpChild();
      EndOnXErrorAtOnce();
      if (!plat::Init(plat::BackendKind::Sdl)) _exit(2);
      MakeFailedRequest(c.request);
      plat::Quit();
      _exit(0);
    }
    ASSERT_GT(child, 0);
    said.Keep();
    std::vector<pid_t> watched = server.Processes();
    watched.push_back(child);
    ProgressWait end("its end", watched);
    int status = end.Reap(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exitStatus)
        << c.name << Ending(status, end.Failure(), said.Said());
  }
}

}  // namespace
