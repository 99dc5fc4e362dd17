#include "platform/plat.h"

#include <memory>

#include "platform/backend.h"

namespace plat {
namespace {
std::unique_ptr<detail::Backend> g_backend;
BackendKind g_kind = BackendKind::Headless;
}  // namespace

bool Init(BackendKind kind) {
  Quit();
  std::unique_ptr<detail::Backend> backend(kind == BackendKind::Sdl ? detail::MakeSdlBackend()
                                                                    : detail::MakeHeadlessBackend());
  if (!backend || !backend->Start()) return false;
  g_backend = std::move(backend);
  g_kind = kind;
  return true;
}

void Quit() {
  if (g_backend) {
    g_backend->Stop();
    g_backend.reset();
  }
}

BackendKind Backend() { return g_kind; }

namespace detail {
bool HasBackend() { return g_backend != nullptr; }

// Before Init (static initialisation) the clock reads the headless back end's
// defaults; a program starts its back end first thing in main.
Backend& Current() {
  static std::unique_ptr<Backend> fallback(MakeHeadlessBackend());
  return g_backend ? *g_backend : *fallback;
}
}  // namespace detail

}  // namespace plat
