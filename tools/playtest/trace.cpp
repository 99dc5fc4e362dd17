/*
 * Builds the driver's trace as tab-separated text: a fixed header, then one row per frame read
 * from the game's globals, the running stage boss's state when there is one, and a digest of what
 * was drawn. Each row's fields follow the header's column order, so the two must change together.
 */
#include "tools/playtest/trace.h"

#include <cstdio>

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
#include "game/play_mode.h"
#include "tools/playtest/draw_digest.h"

namespace {

// The running stage's boss, through the stage rows; null outside the stages.
const BossState* RunningBoss() {
  // A scene number outside the table, or a scene without a stage or a boss, gives no boss; the row
  // then shows -1 in both boss columns.
  if (SceneNumber < 0 || SceneNumber >= kSceneCount) return nullptr;
  const StageRow* stage = SceneTable[SceneNumber].stage;
  if (!stage || !stage->boss.info) return nullptr;
  return stage->boss.info->state;
}

}  // namespace

// Columns are only ever added at the end, never renamed.
std::string TraceHeader() {
  return "frame\tms\tscene\tframe_seconds\ttimeline\tscore\thiscore\tlives\tbombs\tplayer_x\tplayer_y\t"
         "player_alive\tpaused\ttransition_dir\ttransition_counter\tboss_hp\tboss_counter\tplay_level\t"
         "difficulty\textra_attacks\tdraw_digest\n";
}

std::string TraceRow(long long frame) {
  const BossState* boss = RunningBoss();
  char row[320];
  // The draw digest prints as 16 zero-padded hex digits, so that column keeps one width on every
  // row.
  std::snprintf(row, sizeof row,
                "%lld\t%u\t%d\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%016llx\n", frame,
                plat::TimeGetTime(), SceneNumber, static_cast<double>(FrameSeconds), static_cast<double>(StageTimeline),
                Score, HiScore, Lives, BombStock, static_cast<double>(PlayerX), static_cast<double>(PlayerY),
                PlayerAlive, Paused, TransitionState.direction, TransitionState.counter,
                boss ? TruncToInt(boss->hitPoints) : -1, boss ? boss->attackCounter : -1, PlayLevel, Difficulty,
                ExtraAttacks, static_cast<unsigned long long>(DrawDigest()));
  return row;
}
