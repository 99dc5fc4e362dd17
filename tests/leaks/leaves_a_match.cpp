// Leaves a match of fontconfig's undestroyed, as our font code would if it
// forgot FcPatternDestroy: the leak check must report it, naming LeaveAMatch.
// Exits 3 when no font matched, so that there was nothing to leave.
#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

bool matched = false;

// On a thread of its own, gone before the check: no copy of the pointer
// stays behind on a stack the check reads.
__attribute__((noinline)) void LeaveAMatch() {
  FcPattern* pattern = FcPatternCreate();
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  matched = FcFontMatch(nullptr, pattern, &result) != nullptr;
  FcPatternDestroy(pattern);
}

}  // namespace

int main() {
  std::thread(LeaveAMatch).join();
  return matched ? 0 : 3;
}
