// MIDI music: one tune at a time through the MCI-style sequencer, alias midi,
// restarted from the beginning each time it ends while looping is on.
#pragma once

extern int MidiOpen;
extern int MidiLoop;

int MidiInit();
// A tune ended (the device reports "stopped"): replay it, or close it.
void OnMidiNotify();
// "stop midi" and "close midi" whatever the state; the flags stay.
void MidiStopClose();
void MidiClearLoop();

namespace engSound {
// Closes any open tune, then opens and plays `name` (below the program folder).
int PlayMidi(const char* name, int loop);
int StopMidi();
}  // namespace engSound
