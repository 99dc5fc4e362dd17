// MIDI music through the MCI-style sequencer.
#pragma once

namespace engSound {
int StopMidi();
}
