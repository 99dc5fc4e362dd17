/*
 * Records the shared objects loaded when a KeptDriver is made, and Keep() reopens each one loaded
 * since then with RTLD_NOLOAD | RTLD_NODELETE, so it stays mapped until the program ends; outside
 * the leak-checked build both do nothing.
 */
#include "platform/sdl/kept_driver.h"

#include "platform/leak_check.h"

#ifdef SHOOTER_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#endif

namespace plat::detail {

#ifdef SHOOTER_LEAK_CHECKED
namespace {

std::vector<std::string> Loaded() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        // Unnamed entries are skipped: Keep() must find each one again by name to reopen it.
        if (info->dlpi_name && info->dlpi_name[0])
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  return names;
}

}  // namespace

KeptDriver::KeptDriver() : before_(Loaded()) {}

void KeptDriver::Keep() const {
  // Opened again, never closed, and marked never to be unloaded.
  for (const std::string& name : Loaded())
    if (std::find(before_.begin(), before_.end(), name) == before_.end())
      dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
KeptDriver::KeptDriver() = default;
void KeptDriver::Keep() const {}
#endif

}  // namespace plat::detail
