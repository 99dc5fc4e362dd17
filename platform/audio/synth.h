// The MIDI synthesiser (FluidSynth with the General MIDI soundfont) and the one
// tune it plays. Without a synthesiser (a headless run that records no sound)
// the tune still keeps the synthesiser's time, silently, block for block.
// Every call but SynthBuild, SynthShutdown and SynthEndedSerial runs where the
// mixer renders (headless: the game thread; the programs: the audio thread).
#pragma once
#include <cstdint>
#include <vector>

namespace plat::detail {

// The General MIDI soundfont, the one Debian's alternatives name (timgm6mb-soundfont's,
// or a font of higher priority installed beside it, such as fluid-soundfont-gm's).
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// A synthesiser and its settings, made off the rendering thread.
struct BuiltSynth {
  void* settings = nullptr;
  void* synth = nullptr;
  int rate = 0;  // the rate it renders at, which the output's may not be
};
// Makes the synthesiser for the output rate, or the nearest it takes, and
// loads the soundfont (a while): safe on any thread, touches nothing that renders.
BuiltSynth SynthBuild(int rate);
// Puts it in place of the current one, which it hands back for SynthFree.
BuiltSynth SynthInstall(BuiltSynth built);
void SynthFree(BuiltSynth built);
// The rate of the one in place (0: none).
int SynthRate();
// Deletes the synthesiser (process exit, with the device already closed).
void SynthShutdown();
// Adds the music to interleaved stereo samples in 16-bit units at the output's
// `rate` (stepping through the synthesiser's frames when it renders at another),
// or keeps its time without a synthesiser.
void SynthMix(float* acc, int frames, int rate);

// A fresh player for the file, at its start and stopped; false when it cannot be made.
bool SynthLoad(const std::vector<std::uint8_t>& file);
// Starts the loaded tune; `serial` names this start for SynthEndedSerial.
void SynthPlay(unsigned serial);
void SynthStop();
void SynthUnload();
// The serial of the last start whose tune played to its end; read on any thread.
unsigned SynthEndedSerial();

}  // namespace plat::detail
