// The run's audio device: SDL's, or the headless in-memory one.
#pragma once
#include <functional>

namespace plat::detail {

// Opens the device unless it is open (or known to be missing); false without one.
bool AudioEnsureDevice();

// Every change the game thread makes to the mixer or the synthesiser goes
// through here: the back end decides when the renderer makes it.
void ChangeAudio(std::function<void()> change);

// The sequencer's part of a reset.
void MciReset();

}  // namespace plat::detail
