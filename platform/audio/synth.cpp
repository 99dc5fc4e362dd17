#include "platform/audio/synth.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

#include "platform/audio/midi_clock.h"
#include "platform/audio/midi_timing.h"

namespace plat::detail {
namespace {

// FluidSynth's own block: it renders whole blocks of this many frames.
constexpr int kBlock = 64;
// FluidSynth's samples (1.0 full scale) in 16-bit units.
constexpr float kUnit = 32768.0f;

fluid_settings_t* g_settings = nullptr;
fluid_synth_t* g_synth = nullptr;
int g_rate = 0;
fluid_player_t* g_player = nullptr;
// The tune's time without a synthesiser.
MidiClock g_clock;
int g_blockOffset = 0;  // frames written since the synthesiser's last block boundary
bool g_playing = false;
unsigned g_serial = 0;
std::atomic<unsigned> g_endedSerial{0};
// The loaded tune's length in ticks, 0 until the player has read its tracks.
// The player finds it by walking every event of the file: once per tune.
int g_totalTicks = 0;

bool Loaded() { return g_synth ? g_player != nullptr : g_clock.Loaded(); }

int TotalTicks() {
  if (g_totalTicks <= 0) g_totalTicks = fluid_player_get_total_ticks(g_player);
  return g_totalTicks;
}

// The player reports "done" only a while after its last event; a sequencer's
// tune ends with its last tick, so the loop has no gap.
bool TuneOver() {
  if (!g_synth) return g_clock.Over();
  if (fluid_player_get_status(g_player) == FLUID_PLAYER_DONE) return true;
  int total = TotalTicks();
  return total > 0 && fluid_player_get_current_tick(g_player) >= total;
}

// FluidSynth loads a soundfont's samples in OpenMP threads, which then spin
// idle for a while: for our one small soundfont, more CPU than the loading.
// The library brings the OpenMP runtime; we only ask it for one thread.
void LoadOnOneThread() {
  using SetThreads = void (*)(int);
  if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
}

void QuietLog() {
  static std::atomic<bool> done{false};
  if (done.exchange(true)) return;
  // The soundfont's and the player's chatter is not the player's business.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

// Renders whole blocks as the synthesiser does, or only counts them for the clock.
void WriteBlockPart(int n, float* left, float* right, int rate) {
  if (g_synth) {
    fluid_synth_write_float(g_synth, n, left, 0, 1, right, 0, 1);
  } else if (g_blockOffset == 0 && g_playing) {
    g_clock.Block(rate);
  }
  g_blockOffset = (g_blockOffset + n) % kBlock;
}

// The synthesiser's frames for an output at another rate than its own (a device
// rate beyond FluidSynth's range): stepped through at its rate, each output
// frame on the line between two of them, as the mixer steps a voice.
struct Stepper {
  float left[kBlock], right[kBlock];  // the block part last rendered
  int rendered = 0;
  int taken = 0;
  float before[2] = {0.0f, 0.0f};
  float after[2] = {0.0f, 0.0f};
  std::uint32_t between = 0;  // from `before` to `after`, 0.32 fixed point
};
Stepper g_stepper;

void StepOneFrame(Stepper& s) {
  if (s.taken == s.rendered) {
    s.rendered = kBlock - g_blockOffset;
    s.taken = 0;
    WriteBlockPart(s.rendered, s.left, s.right, g_rate);
  }
  s.before[0] = s.after[0];
  s.before[1] = s.after[1];
  s.after[0] = s.left[s.taken];
  s.after[1] = s.right[s.taken];
  ++s.taken;
}

void MixAtOutputRate(float* acc, int frames, int rate) {
  Stepper& s = g_stepper;
  const std::uint64_t step = (static_cast<std::uint64_t>(g_rate) << 32) / static_cast<std::uint64_t>(rate);
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(s.between) * (1.0f / 4294967296.0f);
    acc[2 * i] += (s.before[0] + (s.after[0] - s.before[0]) * t) * kUnit;
    acc[2 * i + 1] += (s.before[1] + (s.after[1] - s.before[1]) * t) * kUnit;
    std::uint64_t at = s.between + step;
    for (; at >> 32; at -= std::uint64_t{1} << 32) StepOneFrame(s);
    s.between = static_cast<std::uint32_t>(at);
  }
}

fluid_settings_t* NewSettings(int rate) {
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return nullptr;
  // A rate beyond the synthesiser's range is refused, with an error on the
  // console: it takes the nearest, and the output steps through its frames.
  double lowest = rate, highest = rate;
  fluid_settings_getnum_range(settings, "synth.sample-rate", &lowest, &highest);
  fluid_settings_setnum(settings, "synth.sample-rate", std::clamp<double>(rate, lowest, highest));
  // The player follows the samples we render, not the wall clock: the same
  // stream in the device callback and in headless runs.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  // The default gain leaves the music far below the sound effects.
  fluid_settings_setnum(settings, "synth.gain", 0.6);
  return settings;
}

// The rate the synthesiser renders at: the one its settings took.
int TakenRate(fluid_settings_t* settings) {
  double rate = 0.0;
  fluid_settings_getnum(settings, "synth.sample-rate", &rate);
  return static_cast<int>(std::lround(rate));
}

}  // namespace

BuiltSynth SynthBuild(int rate) {
  QuietLog();
  BuiltSynth built;
  fluid_settings_t* settings = NewSettings(rate);
  if (!settings) return built;
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    return built;
  }
  // Without the soundfont the music is silent but still keeps its time.
  LoadOnOneThread();
  fluid_synth_sfload(synth, kSoundFont, 1);
  built.settings = settings;
  built.synth = synth;
  built.rate = TakenRate(settings);
  return built;
}

BuiltSynth SynthInstall(BuiltSynth built) {
  SynthUnload();
  BuiltSynth old{g_settings, g_synth, g_rate};
  g_settings = static_cast<fluid_settings_t*>(built.settings);
  g_synth = static_cast<fluid_synth_t*>(built.synth);
  g_rate = g_synth ? built.rate : 0;
  g_blockOffset = 0;
  g_stepper = Stepper{};
  return old;
}

void SynthFree(BuiltSynth built) {
  if (built.synth) delete_fluid_synth(static_cast<fluid_synth_t*>(built.synth));
  if (built.settings) delete_fluid_settings(static_cast<fluid_settings_t*>(built.settings));
}

int SynthRate() { return g_rate; }

void SynthShutdown() { SynthFree(SynthInstall(BuiltSynth{})); }

void SynthMix(float* acc, int frames, int rate) {
  if (!Loaded()) return;
  if (g_synth && g_rate != rate) {
    MixAtOutputRate(acc, frames, rate);
  } else {
    // Asked for more than one block at once, the synthesiser runs the player for
    // all of them before it renders any; one block at a time, the music is the
    // same in whatever slices the device or a headless run asks for it.
    float left[kBlock], right[kBlock];
    for (int done = 0; done < frames;) {
      int n = std::min(kBlock - g_blockOffset, frames - done);
      WriteBlockPart(n, left, right, rate);
      if (g_synth) {
        for (int i = 0; i < n; ++i) {
          acc[2 * (done + i)] += left[i] * kUnit;
          acc[2 * (done + i) + 1] += right[i] * kUnit;
        }
      }
      done += n;
    }
  }
  if (g_playing && TuneOver()) {
    g_playing = false;
    // A file the player itself refused ends at once, every time it starts: no end reported, so no loop.
    if (!g_synth || TotalTicks() > 0) g_endedSerial.store(g_serial);
  }
}

bool SynthLoad(const std::vector<std::uint8_t>& file) {
  SynthUnload();
  MidiTiming timing = ScanMidiTiming(file);
  if (!g_synth) {
    if (timing.ticksPerQuarter <= 0) return false;
    g_clock.Load(timing);
    return true;
  }
  g_player = new_fluid_player(g_synth);
  if (!g_player) return false;
  if (fluid_player_add_mem(g_player, file.data(), file.size()) != FLUID_OK) {
    SynthUnload();
    return false;
  }
  return true;
}

void SynthPlay(unsigned serial) {
  g_serial = serial;
  if (!Loaded() || g_playing) return;
  if (!g_synth) {
    g_clock.Play();
    g_playing = true;
  } else if (fluid_player_play(g_player) == FLUID_OK) {
    g_playing = true;
  }
}

void SynthStop() {
  g_playing = false;
  if (!g_player) return;
  fluid_player_stop(g_player);
  fluid_synth_all_sounds_off(g_synth, -1);
}

void SynthUnload() {
  SynthStop();
  if (g_player) delete_fluid_player(g_player);
  g_player = nullptr;
  g_clock.Unload();
  g_totalTicks = 0;
}

unsigned SynthEndedSerial() { return g_endedSerial.load(); }

}  // namespace plat::detail
