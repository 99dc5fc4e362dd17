/*
 * Builds the Unix socket address of the lock's socket file, preferring a short path through the
 * open folder descriptor.
 */
#include "platform/lock_address.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace plat::detail {

bool FitsSocketAddress(const std::string& path) { return path.size() < sizeof(sockaddr_un::sun_path); }

sockaddr_un SocketAddress(int folder, const LockPlace& place) {
  // The /proc path is used only when it fits sun_path and /proc/self/fd can be searched; otherwise
  // the full socket path is used.
  std::string viaFolder = "/proc/self/fd/" + std::to_string(folder) + "/" + place.socketName;
  const std::string& path =
      FitsSocketAddress(viaFolder) && access("/proc/self/fd", X_OK) == 0 ? viaFolder : place.socketFile;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return addr;
}

}  // namespace plat::detail
