#include "platform/virtual_keys.h"

#include <cstddef>
#include <iterator>

namespace plat {
namespace {

// Rows in rising order of code, no run reaching into the next.
constexpr bool RunsRise(const KeyRun* runs, std::size_t count) {
  for (std::size_t i = 1; i < count; ++i) {
    if (runs[i - 1].first + runs[i - 1].count > runs[i].first) return false;
  }
  return true;
}

// Each run counts in its name's last character no further than its digits or
// letters go ("Num0" for ten keys, "F1" for one).
constexpr bool RunNamesFit(const KeyRun* runs, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const KeyRun& run = runs[i];
    std::size_t length = 0;
    while (run.name[length] != '\0') ++length;
    if (length == 0 || run.count < 1) return false;
    const char last = run.name[length - 1];
    const int room = last >= '0' && last <= '9' ? '9' - last + 1 : last >= 'A' && last <= 'Z' ? 'Z' - last + 1 : 1;
    if (run.count > room) return false;
  }
  return true;
}

// No key of one table has a code of the other's.
constexpr bool TablesApart() {
  for (const KeyRun& a : kNamedKeys) {
    for (const KeyRun& b : kCharacterKeys) {
      if (a.first < b.first + b.count && b.first < a.first + a.count) return false;
    }
  }
  return true;
}

}  // namespace

// Here rather than in the header: every program's build checks them.
static_assert(RunsRise(kNamedKeys, std::size(kNamedKeys)),
              "virtual_key_list.h's rows rise, each key its own code");
static_assert(RunsRise(kCharacterKeys, std::size(kCharacterKeys)), "kCharacterKeys rises, each key its own code");
static_assert(RunNamesFit(kNamedKeys, std::size(kNamedKeys)) && RunNamesFit(kCharacterKeys, std::size(kCharacterKeys)),
              "a run's names count on in their last character, within its digits or letters");
static_assert(TablesApart(), "a character's code is no named key's");

std::string KeyNameInRun(const KeyRun& run, int place) {
  std::string name = run.name;
  if (place < 0 || place >= run.count || name.empty()) return std::string();
  name.back() = static_cast<char>(name.back() + place);
  return name;
}

std::vector<VirtualKey> EveryVirtualKey() {
  std::vector<VirtualKey> keys;
  auto add = [&keys](const KeyRun& run) {
    for (int i = 0; i < run.count; ++i) keys.push_back({run.first + i, KeyNameInRun(run, i), run.source});
  };
  for (const KeyRun& run : kNamedKeys) add(run);
  for (const KeyRun& run : kCharacterKeys) add(run);
  return keys;
}

}  // namespace plat
