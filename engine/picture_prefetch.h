// Start-up reads the game's pictures on a thread of its own while the window
// opens, which takes the main thread tens of milliseconds; LoadObject then
// takes each finished picture instead of reading its file. What the batch
// could not read is read again by LoadObject, which shows the error box.
#pragma once
#include <string>
#include <vector>

#include "platform/surface.h"

namespace engDraw {

// Starts reading the named files (as LoadObject is given them) on the
// thread; a batch still held is dropped first.
void PrefetchPictures(const std::vector<const char*>& names);
// The picture the batch read from path (as LoadObject builds it), after the
// thread is done; each read is taken once. nullptr when the batch holds no
// picture of path.
plat::Surface* TakePrefetchedPicture(const char* path);
// Waits for the thread and frees every picture nobody took.
void DropPrefetchedPictures();

}  // namespace engDraw
