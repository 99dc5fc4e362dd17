// The raise request exchange: the holder answers a call whose byte comes
// late, a copy of ours with no answer yet calls again, and callers that say
// nothing never hold the holder up.
#include "platform/lock_answers.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/sdl/lock_fixture.h"

namespace {

using plat::detail::InstanceLock;
using plat::detail::kAnswerWaitMs;
using plat::detail::kRaiseRequest;
using plat::detail::kRaiseTaken;

// The holder may take a call before its byte comes: it keeps the caller,
// and reads and answers it on a later pass.
TEST(LockAnswers, ACallWhoseByteComesLateIsAnsweredOnALaterPass) {
  PrivateRuntime runtime;
  InstanceLock holder;
  ASSERT_TRUE(holder.Acquire(kLockName));
  const sockaddr_un addr = Address(PlaceNow().socketFile);
  int caller = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(connect(caller, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << Errno();
  EXPECT_FALSE(holder.TakeRaiseRequests());  // taken, with nothing to read yet
  EXPECT_EQ(send(caller, &kRaiseRequest, 1, MSG_NOSIGNAL), 1);
  EXPECT_TRUE(holder.TakeRaiseRequests());
  // Answered by the call above: nothing need run for it to be there.
  pollfd answered{caller, POLLIN, 0};
  char answer = 0;
  EXPECT_EQ(poll(&answered, 1, kMarginMs), 1);
  EXPECT_EQ(recv(caller, &answer, 1, MSG_DONTWAIT), 1);
  EXPECT_EQ(answer, kRaiseTaken);
  close(caller);
}

// A holder that took a call before its byte came reads it only when another
// call wakes it: a copy that has no answer yet calls again.
TEST(LockAnswers, AnUnansweredCallIsMadeAgain) {
  PrivateRuntime runtime;
  Squatter holder;
  const int listener = ListeningHolder(holder);
  std::thread late([listener] {
    // The first call is taken and left unread; the next one is answered.
    std::vector<int> calls;
    pollfd call{listener, POLLIN, 0};
    while (calls.size() < 2 && poll(&call, 1, kAnswerWaitMs + kMarginMs) == 1) {
      int fd = accept(listener, nullptr, nullptr);
      if (fd >= 0) calls.push_back(fd);
    }
    char request = 0;
    if (calls.size() == 2 && recv(calls[1], &request, 1, 0) == 1 && request == kRaiseRequest) {
      (void)!send(calls[1], &kRaiseTaken, 1, MSG_NOSIGNAL);
    }
    for (int fd : calls) close(fd);
  });
  Asker asker;
  Asker::Outcome outcome = asker.Wait();
  late.join();
  EXPECT_EQ(outcome, Asker::kRefused);
  EXPECT_EQ(asker.Said(), "");
}

// Callers that connect and say nothing, more than the holder keeps: it never
// waits for them, and a copy of ours asking after them is answered.
TEST(LockAnswers, SilentCallersNeverHoldTheHolderUp) {
  PrivateRuntime runtime;
  HolderProcess holder;
  ASSERT_EQ(holder.Next(), 'y');
  const sockaddr_un addr = Address(PlaceNow().socketFile);
  Squatter silent;
  for (int i = 0; i < 6; ++i) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    silent.fds.push_back(fd);
    EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << Errno();
  }
  Asker asker;
  Asker::Outcome outcome = asker.Wait();
  EXPECT_EQ(outcome, Asker::kRefused);
  EXPECT_EQ(holder.Next(), 'r');
  EXPECT_EQ(asker.Said(), "");
}

}  // namespace
