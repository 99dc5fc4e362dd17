#include "engine/midi_notify.h"

// The sequencer never opens yet, so there is never a piece to replay.
void HandleMidiNotify() {}
