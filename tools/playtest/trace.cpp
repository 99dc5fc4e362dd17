#include "tools/playtest/trace.h"

#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/assets.h"
#include "game/flow_state.h"
#include "platform/clock.h"

// Columns are only ever added at the end, never renamed. Values the game does
// not keep yet read 0 (boss_hp -1: no boss).
void WriteTraceHeader(std::FILE* out) {
  std::fprintf(out,
               "frame\tms\tscene\tframe_seconds\ttimeline\tscore\thiscore\tlives\tbombs\tplayer_x\tplayer_y\t"
               "player_alive\tpaused\ttransition_dir\ttransition_counter\tboss_hp\n");
}

void WriteTraceRow(std::FILE* out, long long frame) {
  std::fprintf(out, "%lld\t%u\t%d\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%d\n", frame,
               plat::TimeGetTime(), SceneNumber, static_cast<double>(FrameSeconds), 0.0, 0, HiScore, 0, 0, 0.0,
               0.0, 0, Paused, TransitionState.direction, TransitionState.counter, -1);
}
