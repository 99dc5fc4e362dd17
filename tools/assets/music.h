// The game's music, composed from pattern tables.
#pragma once

#include "tools/assets/bytes.h"

namespace assets {

constexpr int kSongCount = 8;  // five stages, the ending, two spare stages

// Song k as a Standard MIDI File, in the order of kMusicFiles.
Bytes ComposeSong(int index);

}  // namespace assets
