#include "tools/playtest/trace.h"

#include "engine/convert.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "flow/scene_table.h"
#include "game/flow_state.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "platform/clock.h"
#include "player/ship_state.h"
#include "stages/stage_row.h"

namespace {

// The running stage's boss, through the stage rows; -1 outside the stages.
int BossHitPoints() {
  if (SceneNumber < 0 || SceneNumber >= kSceneCount) return -1;
  const StageRow* stage = SceneTable[SceneNumber].stage;
  if (!stage || !stage->boss.info) return -1;
  return TruncToInt(stage->boss.info->state->hitPoints);
}

}  // namespace

// Columns are only ever added at the end, never renamed.
void WriteTraceHeader(std::FILE* out) {
  std::fprintf(out,
               "frame\tms\tscene\tframe_seconds\ttimeline\tscore\thiscore\tlives\tbombs\tplayer_x\tplayer_y\t"
               "player_alive\tpaused\ttransition_dir\ttransition_counter\tboss_hp\n");
}

std::string TraceRow(long long frame) {
  char row[256];
  std::snprintf(row, sizeof row, "%lld\t%u\t%d\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%d\n", frame,
                plat::TimeGetTime(), SceneNumber, static_cast<double>(FrameSeconds), static_cast<double>(StageTimeline),
                Score, HiScore, Lives, BombStock, static_cast<double>(PlayerX), static_cast<double>(PlayerY),
                PlayerAlive, Paused, TransitionState.direction, TransitionState.counter, BossHitPoints());
  return row;
}

void WriteTraceRow(std::FILE* out, long long frame) { std::fputs(TraceRow(frame).c_str(), out); }
