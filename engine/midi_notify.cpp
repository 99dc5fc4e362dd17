/*
 * Answers the device's notice by asking the open MIDI device its mode and passing a reply starting
 * with "st" to OnMidiNotify.
 */
#include "engine/midi_notify.h"

#include <cstring>

#include "engine/midi.h"
#include "platform/audio.h"

void HandleMidiNotify() {
  if (!MidiOpen) return;
  char mode[32];
  plat::MciSendString("status midi mode", mode, sizeof(mode));
  if (std::strncmp(mode, "st", 2) == 0) OnMidiNotify();
}
