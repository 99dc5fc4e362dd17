// Internal: the raise request exchange between the lock's holder and a second
// copy. Only platform/ includes this.
//
// The second copy calls the holder's socket with a one-byte raise request;
// the holder's one-byte answer tells that copy it was heard, and it exits.
#pragma once
#include <sys/un.h>

#include <cstdint>
#include <string>

#include "platform/lock_folder.h"

namespace plat::detail {

// How long a second copy waits for the holder's answer before it runs without
// the lock. The holder answers from its main loop and from an open message
// box at once, but the request may come while it still starts up (display,
// window, pictures: well under a second here, more on a slow machine or a
// cold disk). A stopped holder never answers: its user waits this long for
// the new copy's window.
constexpr int kAnswerWaitMs = 3000;

// A second copy's call carries this byte; the holder answers it with the other.
constexpr char kRaiseRequest = 'R';
constexpr char kRaiseTaken = 'r';

// Milliseconds on the steady clock, which the waits for an answer count on.
std::int64_t SteadyMs();

// How a call to the holder ended.
enum class Asked { kAnswered, kSilent, kNobody };

// Calls the holder at `addr` with a raise request and waits up to `ms` for its
// answer.
Asked AskToRaise(const sockaddr_un& addr, int ms);

// The holder's side: its listening socket, and the callers taken before their
// byte came. Each request taken is answered at once; a caller is never waited
// for.
class RaiseAnswers {
 public:
  RaiseAnswers() = default;
  ~RaiseAnswers() { Close(); }
  RaiseAnswers(const RaiseAnswers&) = delete;
  RaiseAnswers& operator=(const RaiseAnswers&) = delete;

  // Takes calls in `folder` (the descriptor of `place.folder`, open until
  // Close), where the lock is ours now; false, with the reason in `why`, when
  // it cannot.
  bool Listen(int folder, const LockPlace& place, std::string& why);
  // Hangs up on every caller and removes the socket file: before the lock
  // goes, as the next holder's socket file must not be ours to remove.
  void Close();
  // True when raise requests arrived since the last call.
  bool TakeRaiseRequests();
  // The listening socket, -1 when not listening.
  int Socket() const { return socket_; }

 private:
  // Callers accepted before their request byte came, read again on the next
  // call; one silent for long, or pushed out by newer ones, is hung up on.
  static constexpr int kWaitingCallers = 4;
  struct Caller {
    int fd = -1;
    std::int64_t sinceMs = 0;
  };
  // What a call held when read.
  enum class Call {
    kRaiseRequest,  // answered
    kOver,          // hung up, or no request of ours
    kNothingYet,    // its byte has not come
  };
  static Call TakeRequest(int fd);
  void KeepWaiting(int fd, std::int64_t nowMs);

  int socket_ = -1;
  int folder_ = -1;  // not ours to close
  std::string socketName_;
  Caller waiting_[kWaitingCallers];
};

}  // namespace plat::detail
