#include "engine/sound_objects.h"

// No sound object exists yet; the sound module releases its buffers here.
int SoundRelease() { return 1; }
