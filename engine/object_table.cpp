#include "engine/object_table.h"

#include "engine/screen.h"

namespace engDraw {

int ReleaseAll() {
  plat::DestroySurface(BackSurface);
  BackSurface = nullptr;
  return 1;
}

}  // namespace engDraw
