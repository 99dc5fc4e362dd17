// The MIDI synthesizer (FluidSynth with the General MIDI soundfont) and the one
// tune it plays. Every call but SynthEnsure runs under the audio lock.
#pragma once
#include <cstdint>
#include <vector>

namespace plat::detail {

// Creates the synthesizer for the output rate (again when the rate changes).
bool SynthEnsure(int rate);
// Deletes the synthesizer (process exit, with the device already closed).
void SynthShutdown();
// Adds the music to interleaved stereo samples in 16-bit units.
void SynthMix(float* acc, int frames);

// A fresh player for the file, at its start and stopped; false when it cannot be made.
bool SynthLoad(const std::vector<std::uint8_t>& file);
void SynthPlay();
void SynthStop();
void SynthUnload();
// Started and not yet at its end.
bool SynthPlaying();
// True once after a started tune played to its end.
bool SynthTakeEnded();
// Microseconds of music that can certainly be rendered before the playing tune
// ends (without a playing tune: any number); 0 when it cannot tell.
std::int64_t SynthQuietUs();

}  // namespace plat::detail
