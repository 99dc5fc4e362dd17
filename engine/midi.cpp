#include "engine/midi.h"

namespace engSound {

// Nothing plays yet: the sequencer is opened only by the music module.
int StopMidi() { return 1; }

}  // namespace engSound
