#include "platform/audio/synth.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/audio/device.h"
#include "platform/audio/midi_timing.h"

namespace plat::detail {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
// FluidSynth's own block: it renders whole blocks of this many frames.
constexpr int kBlock = 64;

fluid_settings_t* g_settings = nullptr;
fluid_synth_t* g_synth = nullptr;
fluid_player_t* g_player = nullptr;
int g_rate = 0;
int g_blockOffset = 0;  // frames written since the synthesiser's last block boundary
bool g_playing = false;
std::atomic<bool> g_ended{false};
// The loaded tune's length in ticks, 0 until the player has read its tracks.
// The player finds it by walking every event of the file: once per tune.
int g_totalTicks = 0;
MidiTiming g_timing;

int TotalTicks() {
  if (g_totalTicks <= 0) g_totalTicks = fluid_player_get_total_ticks(g_player);
  return g_totalTicks;
}

// The player reports "done" only a while after its last event; a sequencer's
// tune ends with its last tick, so the loop has no gap.
bool TuneOver() {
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

}  // namespace

void SynthShutdown() {
  SynthUnload();
  if (g_synth) delete_fluid_synth(g_synth);
  if (g_settings) delete_fluid_settings(g_settings);
  g_synth = nullptr;
  g_settings = nullptr;
  g_rate = 0;
}

bool SynthEnsure(int rate) {
  if (g_synth && g_rate == rate) return true;
  static bool quietLog = false;
  if (!quietLog) {
    // The soundfont's and the player's chatter is not the player's business.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    quietLog = true;
  }
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return false;
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  // The player follows the samples we render, not the wall clock: the same
  // stream in the device callback and in headless runs.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  // The default gain leaves the music far below the sound effects.
  fluid_settings_setnum(settings, "synth.gain", 0.6);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    return false;
  }
  // Without the soundfont the music is silent but still keeps its time.
  LoadOnOneThread();
  fluid_synth_sfload(synth, kSoundFont, 1);
  // Built outside the lock (the soundfont takes a while); swapped in under it.
  fluid_settings_t* oldSettings = nullptr;
  fluid_synth_t* oldSynth = nullptr;
  {
    AudioLock lock;
    SynthUnload();
    oldSettings = g_settings;
    oldSynth = g_synth;
    g_settings = settings;
    g_synth = synth;
    g_rate = rate;
    g_blockOffset = 0;
  }
  if (oldSynth) delete_fluid_synth(oldSynth);
  if (oldSettings) delete_fluid_settings(oldSettings);
  return true;
}

void SynthMix(float* acc, int frames) {
  if (!g_synth || !g_player) return;
  // Asked for more than one block at once, the synthesiser runs the player for
  // all of them before it renders any; one block at a time, the music is the
  // same in whatever slices the device or a headless run asks for it.
  float left[kBlock], right[kBlock];
  for (int done = 0; done < frames;) {
    int n = std::min(kBlock - g_blockOffset, frames - done);
    fluid_synth_write_float(g_synth, n, left, 0, 1, right, 0, 1);
    g_blockOffset = (g_blockOffset + n) % kBlock;
    for (int i = 0; i < n; ++i) {
      acc[2 * (done + i)] += left[i] * 32768.0f;
      acc[2 * (done + i) + 1] += right[i] * 32768.0f;
    }
    done += n;
  }
  if (g_playing && TuneOver()) {
    g_playing = false;
    g_ended.store(true);
  }
}

std::int64_t SynthQuietUs() {
  if (!g_playing || !g_player) return std::numeric_limits<std::int64_t>::max();
  int total = TotalTicks();
  if (total <= 0 || g_timing.ticksPerQuarter <= 0 || fluid_player_get_status(g_player) != FLUID_PLAYER_PLAYING)
    return 0;
  std::int64_t ticks = static_cast<std::int64_t>(total) - fluid_player_get_current_tick(g_player) - 1;
  if (ticks <= 0) return 0;
  // The player moves its tick once per 64-frame block, rounding: keep 5 ms in hand.
  std::int64_t us = ticks * g_timing.fastestTempoUs / g_timing.ticksPerQuarter - 5000;
  return us > 0 ? us : 0;
}

bool SynthLoad(const std::vector<std::uint8_t>& file) {
  SynthUnload();
  if (!g_synth) return false;
  g_timing = ScanMidiTiming(file);
  g_player = new_fluid_player(g_synth);
  if (!g_player) return false;
  if (fluid_player_add_mem(g_player, file.data(), file.size()) != FLUID_OK) {
    SynthUnload();
    return false;
  }
  return true;
}

void SynthPlay() {
  if (!g_player || g_playing) return;
  g_ended.store(false);
  if (fluid_player_play(g_player) == FLUID_OK) g_playing = true;
}

void SynthStop() {
  g_ended.store(false);
  if (!g_player) return;
  g_playing = false;
  fluid_player_stop(g_player);
  fluid_synth_all_sounds_off(g_synth, -1);
}

void SynthUnload() {
  SynthStop();
  if (g_player) delete_fluid_player(g_player);
  g_player = nullptr;
  g_totalTicks = 0;
}

bool SynthPlaying() { return g_playing && g_player && !TuneOver(); }

bool SynthTakeEnded() { return g_ended.exchange(false); }

}  // namespace plat::detail
