// Internal: where the single-instance lock lives. Only platform/ includes this.
//
// $XDG_RUNTIME_DIR when it is ours alone, else a folder of ours (mode 0700)
// under the temporary folder. A folder another user owns, or one with any
// bit for its group or others, is refused: whoever can write there could stop
// our game.
#pragma once
#include <string>

namespace plat::detail {

// Where the lock named `name` is held; found from the environment each time.
struct LockPlace {
  std::string folder;
  // The file names in `folder`, which follow the lock's name.
  std::string lockName;
  std::string socketName;
  // Their paths.
  std::string lockFile;
  std::string socketFile;
};

// The folder's descriptor, checked through it (what was checked is what is
// used); -1 with the reason in `why` when no folder fits.
int OpenLockFolder(const char* name, LockPlace& place, std::string& why);

// False, with the reason in `why`, when no folder fit for the lock is found.
bool FindLockPlace(const char* name, LockPlace& place, std::string& why);

}  // namespace plat::detail
