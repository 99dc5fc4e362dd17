#include "engine/picture_prefetch.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include "engine/bmp_reader.h"
#include "engine/files.h"

namespace {

struct Prefetched {
  std::string path;
  plat::Surface* picture = nullptr;
};

// Not game state: it lives from the start of the program to its first loads.
// The thread alone writes the pictures until it is joined.
struct Batch {
  std::vector<Prefetched> pictures;
  std::thread reader;

  void Finish() {
    if (reader.joinable()) reader.join();
  }
  void Drop() {
    Finish();
    for (Prefetched& p : pictures) plat::DestroySurface(p.picture);
    pictures.clear();
  }
  // A program that ends before its loads (no window) still waits for the thread.
  ~Batch() { Drop(); }
};

Batch batch;

}  // namespace

namespace engDraw {

void PrefetchPictures(const std::vector<const char*>& names) {
  batch.Drop();
  // The folder is asked for here: its answer lives in one shared buffer.
  std::string folder = engSystem::ModuleDirectory(0);
  for (const char* name : names) batch.pictures.push_back({folder + name, nullptr});
  try {
    batch.reader = std::thread([pictures = batch.pictures.data(), count = batch.pictures.size()] {
      for (std::size_t i = 0; i < count; ++i) pictures[i].picture = LoadBmpFile(pictures[i].path.c_str());
    });
  } catch (const std::system_error&) {
    // No thread to be had: the loads read every file themselves.
    batch.pictures.clear();
  }
}

plat::Surface* TakePrefetchedPicture(const char* path) {
  batch.Finish();
  auto found = std::find_if(batch.pictures.begin(), batch.pictures.end(),
                            [&path](const Prefetched& p) { return p.picture && p.path == path; });
  if (found == batch.pictures.end()) return nullptr;
  plat::Surface* picture = found->picture;
  found->picture = nullptr;
  return picture;
}

void DropPrefetchedPictures() { batch.Drop(); }

}  // namespace engDraw
