// The lock's folder: the runtime folder when it is ours alone, else a folder
// of ours under the temporary folder; one that is a link, another user's, open
// to its group or to others, or too deep for the socket's address is never
// used, and ours then runs without the lock.
#include "platform/lock_folder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <string>

#include "tests/sdl/lock_fixture.h"

namespace {

using plat::detail::InstanceLock;
using plat::detail::LockPlace;

template <mode_t kMode>
void RuntimeFolderOfMode(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  chmod(r.runtime().c_str(), kMode);
}

void RuntimeFolderWithATrailingSlash(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  setenv("XDG_RUNTIME_DIR", (r.runtime() + "//").c_str(), 1);
}

// A link to a folder of ours, closed to others: still no runtime folder.
std::string LinkToOurFolder(const PrivateRuntime& r) {
  std::string link = r.temporary() + "/run-link";
  EXPECT_EQ(symlink(r.runtime().c_str(), link.c_str()), 0);
  return link;
}

void RuntimeFolderIsALink(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  setenv("XDG_RUNTIME_DIR", LinkToOurFolder(r).c_str(), 1);
}

void RuntimeFolderIsALinkNamedWithATrailingSlash(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  setenv("XDG_RUNTIME_DIR", (LinkToOurFolder(r) + "/").c_str(), 1);
}

// A folder of ours whose path is 150 characters long: the socket's beside it would not fit.
std::string DeepFolder(const std::string& in, mode_t mode) {
  std::string deep = in + "/" + std::string(150 - in.size() - 1, 'd');
  EXPECT_EQ(mkdir(deep.c_str(), mode), 0);
  chmod(deep.c_str(), mode);
  return deep;
}

void DeepRuntimeFolder(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  setenv("XDG_RUNTIME_DIR", DeepFolder(r.runtime(), 0700).c_str(), 1);
}

void DeepRuntimeAndTemporaryFolders(const PrivateRuntime& r, const LockPlace& place, Squatter& s) {
  DeepRuntimeFolder(r, place, s);
  setenv("TMPDIR", DeepFolder(r.temporary(), 01777).c_str(), 1);
}

template <mode_t kMode>
void FallbackFolderOfMode(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  unsetenv("XDG_RUNTIME_DIR");
  mkdir(r.fallback().c_str(), 0700);
  chmod(r.fallback().c_str(), kMode);
}

void FallbackFolderIsALink(const PrivateRuntime& r, const LockPlace&, Squatter&) {
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(symlink(r.runtime().c_str(), r.fallback().c_str()), 0);
}

void NoRuntimeFolder(const PrivateRuntime&, const LockPlace&, Squatter&) { unsetenv("XDG_RUNTIME_DIR"); }

TEST(LockFolder, OnlyAFolderOfOursAloneHoldsTheLock) {
  const SquatCase cases[] = {
      {"a runtime folder open to its group and others (0777)", RuntimeFolderOfMode<0777>, HeldIn::kFallbackFolder},
      {"a runtime folder open to its group (0770)", RuntimeFolderOfMode<0770>, HeldIn::kFallbackFolder},
      {"a runtime folder its group may read (0750)", RuntimeFolderOfMode<0750>, HeldIn::kFallbackFolder},
      {"a runtime folder open to others alone (0707)", RuntimeFolderOfMode<0707>, HeldIn::kFallbackFolder},
      {"a runtime folder named with a trailing slash", RuntimeFolderWithATrailingSlash, HeldIn::kRuntimeFolder},
      {"a runtime folder that is a link", RuntimeFolderIsALink, HeldIn::kFallbackFolder},
      {"a runtime folder that is a link, named with a trailing slash", RuntimeFolderIsALinkNamedWithATrailingSlash,
       HeldIn::kFallbackFolder},
      {"a runtime folder too deep for the socket", DeepRuntimeFolder, HeldIn::kFallbackFolder},
      {"runtime and temporary folders too deep for the socket", DeepRuntimeAndTemporaryFolders, HeldIn::kNowhere},
      {"no runtime folder", NoRuntimeFolder, HeldIn::kFallbackFolder},
      {"a fallback folder open to its group and others (0777)", FallbackFolderOfMode<0777>, HeldIn::kNowhere},
      {"a fallback folder open to its group (0770)", FallbackFolderOfMode<0770>, HeldIn::kNowhere},
      {"a fallback folder its group may read (0750)", FallbackFolderOfMode<0750>, HeldIn::kNowhere},
      {"a fallback folder open to others alone (0707)", FallbackFolderOfMode<0707>, HeldIn::kNowhere},
      {"a fallback folder that is a link", FallbackFolderIsALink, HeldIn::kNowhere},
  };
  for (const SquatCase& c : cases) ExpectOursRuns(c);
}

// A process of another user squats what it can: the name the lock once had
// (an abstract socket, bound and not listening) and the fallback folder's name.
TEST(LockFolder, AnotherUsersSquatterNeverStopsOurs) {
  if (getuid() != 0) GTEST_SKIP() << "only root can start a process of another user";
  PrivateRuntime runtime;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::string ourFallback = runtime.fallback();
  pid_t child = fork();
  if (child == 0) {
    bool squatted = setgid(65534) == 0 && setuid(65534) == 0 && mkdir(ourFallback.c_str(), 0700) == 0;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string old = std::string("shooter-0-") + kLockName;
    std::memcpy(addr.sun_path + 1, old.data(), old.size());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // The name is one per machine: a squatter of a run beside this one may
    // hold it already, which squats it as well.
    squatted = squatted && (bind(fd, reinterpret_cast<sockaddr*>(&addr),
                                 static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + old.size())) == 0 ||
                            errno == EADDRINUSE);
    char c = squatted ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  {
    InstanceLock ours;
    EXPECT_TRUE(ours.Acquire(kLockName));
    EXPECT_TRUE(ours.Held());  // in our runtime folder
  }
  unsetenv("XDG_RUNTIME_DIR");
  {
    InstanceLock ours;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ours.Acquire(kLockName));  // the fallback folder is theirs: we run without the lock
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ours.Held());
    EXPECT_NE(said.find("belongs to another user"), std::string::npos) << said;
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
