// Internal: in the sanitized builds, the driver a window's renderer loads
// stays loaded to the end.
#pragma once
#include <string>
#include <vector>

namespace plat::detail {

// Made before a window and its renderer, Keep() after them: what they loaded
// (the GL library and its driver) is never unloaded, so that the leak check
// at the end still reads the driver's data and what only that data points to
// is no leak. Unloaded with the window, Mesa's driver leaves such blocks
// behind, their stack in a module LeakSanitizer can no longer name. Nothing
// is kept outside the sanitized builds.
class KeptDriver {
 public:
  KeptDriver();
  void Keep() const;

 private:
  std::vector<std::string> before_;  // the objects loaded when it was made
};

}  // namespace plat::detail
