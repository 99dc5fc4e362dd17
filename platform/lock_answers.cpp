#include "platform/lock_answers.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/lock_address.h"

namespace plat::detail {
namespace {

// A caller whose byte has not come by now is no copy of ours asking.
constexpr int kSilentCallerMs = 1000;
constexpr int kBacklog = 4;

// Waits up to `ms` for the holder's answer on `fd`.
Asked AnswerOn(int fd, int ms) {
  const std::int64_t until = SteadyMs() + ms;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    int n = poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(until - SteadyMs(), 0)));
    if (n < 0 && errno == EINTR) continue;
    if (n != 1) return Asked::kSilent;
    char answer = 0;
    // Hung up on, or the holder went: nobody takes this call.
    return recv(fd, &answer, 1, 0) == 1 && answer == kRaiseTaken ? Asked::kAnswered : Asked::kNobody;
  }
}

}  // namespace

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A completed connect alone says nothing: a stopped process's socket takes
// calls until its queue is full.
Asked AskToRaise(const sockaddr_un& addr, int ms) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return Asked::kNobody;
  ucred holder{};
  socklen_t size = sizeof holder;
  Asked asked = Asked::kNobody;
  // The byte at once: a holder that accepts before it comes reads it only when woken again.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 &&
      send(fd, &kRaiseRequest, 1, MSG_NOSIGNAL) == 1 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &holder, &size) == 0 &&
      holder.uid == getuid()) {
    asked = AnswerOn(fd, ms);
  }
  close(fd);
  return asked;
}

bool RaiseAnswers::Listen(int folder, const LockPlace& place, std::string& why) {
  // Ours now: a socket file left there is a dead copy's.
  unlinkat(folder, place.socketName.c_str(), 0);
  const sockaddr_un addr = SocketAddress(folder, place);
  int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  struct stat st {};
  if (s < 0 || bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    why = std::strerror(errno);
  } else if (fstatat(folder, place.socketName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISSOCK(st.st_mode) ||
             st.st_uid != getuid()) {
    // Bound by its path: it must have come to the folder that was checked.
    why = "not made in its folder";
  } else if (listen(s, kBacklog) != 0) {
    why = std::strerror(errno);
  } else {
    socket_ = s;
    folder_ = folder;
    socketName_ = place.socketName;
    return true;
  }
  if (s >= 0) close(s);
  return false;
}

void RaiseAnswers::Close() {
  for (Caller& c : waiting_) {
    if (c.fd >= 0) close(c.fd);
    c.fd = -1;
  }
  if (socket_ < 0) return;
  unlinkat(folder_, socketName_.c_str(), 0);
  close(socket_);
  socket_ = -1;
  folder_ = -1;
}

RaiseAnswers::Call RaiseAnswers::TakeRequest(int fd) {
  char request = 0;
  ssize_t got = recv(fd, &request, 1, MSG_DONTWAIT);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Call::kNothingYet;
  if (got != 1 || request != kRaiseRequest) return Call::kOver;
  // The caller may have given up and gone (no SIGPIPE for that), and a
  // caller that reads nothing never holds us up.
  (void)!send(fd, &kRaiseTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  return Call::kRaiseRequest;
}

void RaiseAnswers::KeepWaiting(int fd, std::int64_t nowMs) {
  Caller* slot = &waiting_[0];
  for (Caller& c : waiting_) {
    if (c.fd < 0) {
      slot = &c;
      break;
    }
    if (c.sinceMs < slot->sinceMs) slot = &c;
  }
  // The longest waiting is hung up on: a copy of ours calls again.
  if (slot->fd >= 0) close(slot->fd);
  *slot = {fd, nowMs};
}

bool RaiseAnswers::TakeRaiseRequests() {
  if (socket_ < 0) return false;
  bool raised = false;
  const std::int64_t now = SteadyMs();
  for (Caller& c : waiting_) {
    if (c.fd < 0) continue;
    Call call = TakeRequest(c.fd);
    if (call == Call::kNothingYet && now - c.sinceMs < kSilentCallerMs) continue;
    raised = raised || call == Call::kRaiseRequest;
    close(c.fd);
    c.fd = -1;
  }
  // A bounded number each time: a caller that calls without end cannot keep us here.
  for (int i = 0; i < 2 * kBacklog; ++i) {
    int fd = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) break;
    Call call = TakeRequest(fd);
    if (call == Call::kNothingYet) {
      KeepWaiting(fd, now);
      continue;
    }
    raised = raised || call == Call::kRaiseRequest;
    close(fd);
  }
  return raised;
}

}  // namespace plat::detail
