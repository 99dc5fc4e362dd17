// The leak list compiled into the sanitized programs passes over no leak of
// ours made through a library: a match of fontconfig's that our code never
// destroyed is reported, its stack naming our frame.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/leaks/leak_checked_run.h"

namespace {

// A report's records, each from its "Direct leak" or "Indirect leak" line
// to the line before the next.
std::vector<std::string> LeakRecords(const std::string& report) {
  std::vector<std::string> records;
  std::size_t at = 0;
  while (at < report.size()) {
    std::size_t end = report.find('\n', at);
    if (end == std::string::npos) end = report.size();
    const std::string line = report.substr(at, end - at + 1);
    if (line.rfind("Direct leak", 0) == 0 || line.rfind("Indirect leak", 0) == 0) records.emplace_back();
    if (!records.empty()) records.back() += line;
    at = end + 1;
  }
  return records;
}

TEST(LeakList, AMatchOfOursNeverDestroyedIsReportedNamingOurFrame) {
  KeptStderr said;
  std::string gaveUp;
  const int status = RunLeakChecked({LEAVES_A_MATCH}, said, gaveUp);
  const std::string& report = said.Said();
  const std::string ending = Ending(status, gaveUp, report);
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "no font matched: nothing was left" << ending;
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the leak check passed over the match" << ending;
  bool reported = false;
  for (const std::string& record : LeakRecords(report))
    reported |= record.rfind("Direct leak", 0) == 0 && record.find(" in FcFontMatch") != std::string::npos &&
                record.find("LeaveAMatch") != std::string::npos;
  EXPECT_TRUE(reported) << "no direct leak through FcFontMatch from LeaveAMatch reported" << ending;
}

}  // namespace
