// Internal: the address of the lock's socket. Only platform/ includes this.
#pragma once
#include <sys/un.h>

#include <string>

#include "platform/lock_folder.h"

namespace plat::detail {

// Whether `path` fits a socket's address: a lock folder whose socket would not is passed over.
bool FitsSocketAddress(const std::string& path);

// The socket's address. Through the folder's descriptor where it fits: the
// name is then looked up in the very folder that was checked, wherever its
// path leads by now. Else (no /proc) by its path, which fits.
sockaddr_un SocketAddress(int folder, const LockPlace& place);

}  // namespace plat::detail
