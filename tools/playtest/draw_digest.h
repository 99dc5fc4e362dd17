// A running hash of what the game drew and played, frame by frame, from the
// headless draw and sound log: a golden trace then pins every frame's picture
// and sound, not only the frames written out.
#pragma once
#include <cstdint>

// Switches the log on and starts the hash afresh.
void StartDrawDigest();
// Folds the log since the last call into the hash and empties the log.
void FoldDrawLog();
std::uint64_t DrawDigest();
