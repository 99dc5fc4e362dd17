#include "platform/audio/synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>

#include "platform/audio/device.h"

namespace plat::detail {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
constexpr int kChunk = 512;

fluid_settings_t* g_settings = nullptr;
fluid_synth_t* g_synth = nullptr;
fluid_player_t* g_player = nullptr;
int g_rate = 0;
bool g_playing = false;
std::atomic<bool> g_ended{false};

// The player reports "done" only a while after its last event; a sequencer's
// piece ends with its last tick, so the loop has no gap.
bool PieceOver() {
  if (fluid_player_get_status(g_player) == FLUID_PLAYER_DONE) return true;
  int total = fluid_player_get_total_ticks(g_player);
  return total > 0 && fluid_player_get_current_tick(g_player) >= total;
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
  }
  if (oldSynth) delete_fluid_synth(oldSynth);
  if (oldSettings) delete_fluid_settings(oldSettings);
  return true;
}

void SynthMix(float* acc, int frames) {
  if (!g_synth || !g_player) return;
  float left[kChunk], right[kChunk];
  for (int done = 0; done < frames;) {
    int n = std::min(kChunk, frames - done);
    fluid_synth_write_float(g_synth, n, left, 0, 1, right, 0, 1);
    for (int i = 0; i < n; ++i) {
      acc[2 * (done + i)] += left[i] * 32768.0f;
      acc[2 * (done + i) + 1] += right[i] * 32768.0f;
    }
    done += n;
  }
  if (g_playing && PieceOver()) {
    g_playing = false;
    g_ended.store(true);
  }
}

bool SynthLoad(const std::vector<std::uint8_t>& file) {
  SynthUnload();
  if (!g_synth) return false;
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
}

bool SynthPlaying() { return g_playing && g_player && !PieceOver(); }

bool SynthTakeEnded() { return g_ended.exchange(false); }

}  // namespace plat::detail
