#include "engine/midi.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/error_box.h"
#include "engine/files.h"
#include "engine/state.h"
#include "platform/audio.h"

GAME_STATE int MidiOpen = 0;
GAME_STATE int MidiLoop = 1;

namespace {

int Send(const char* command) { return plat::MciSendString(command, nullptr, 0); }

void PlayFromStart() {
  Send("seek midi to start");
  Send("play midi notify");
}

}  // namespace

int MidiInit() {
  MidiOpen = 0;
  MidiLoop = 1;
  return 1;
}

void OnMidiNotify() {
  if (MidiLoop == 1) PlayFromStart();
  else engSound::StopMidi();
}

void MidiStopClose() {
  Send("stop midi");
  Send("close midi");
}

void MidiClearLoop() { MidiLoop = 0; }

namespace engSound {

int PlayMidi(const char* name, int loop) {
  char command[PATH_MAX + 64];
  const std::string path = std::string(engSystem::ModuleDirectory(1)) + (name ? name : "");
  // A path that does not fit the command is not cut short into another file's
  // name, and one longer than the system takes is named.
  int length = std::snprintf(command, sizeof(command), "open \"%s\" type sequencer alias midi", path.c_str());
  if (MidiOpen == 1) StopMidi();
  if (path.size() >= PATH_MAX || length <= 0 || length >= static_cast<int>(sizeof(command))) {
    engSystem::PathErrorBox("engSound::PlayMidi", "パスが長すぎます", path);
  } else if (Send(command) != 0) {
    // A tune that cannot be opened is named once, here; nothing retries it
    // until a scene asks for music again.
    engSystem::PathErrorBox("engSound::PlayMidi", "MIDIファイルを開けません", path);
  }
  PlayFromStart();
  MidiOpen = 1;
  MidiLoop = loop;
  return 1;
}

int StopMidi() {
  if (MidiOpen != 1) return 1;
  MidiStopClose();
  MidiOpen = 0;
  return 1;
}

}  // namespace engSound
