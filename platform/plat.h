// The platform layer: our stand-in for the operating-system services the engine
// was written against. Two back ends share this interface: SDL (the programs)
// and headless (tests and playtest: virtual clock, injected input, recorded output).
#pragma once

namespace plat {

enum class BackendKind { Sdl, Headless };

// Chooses and starts the back end; false when it cannot start (no display).
bool Init(BackendKind kind);
// Stops the back end; every window, surface texture and device goes with it.
void Quit();
BackendKind Backend();

}  // namespace plat
