// The end of a MIDI tune, reported to the window procedure.
#pragma once

// When the device is open and reports "stopped", replays or closes the music.
void HandleMidiNotify();
