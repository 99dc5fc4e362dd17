#include "stages/stage_frame.h"

#include "engine/end_frame.h"
#include "engine/midi.h"
#include "game/flow_state.h"
#include "game/score.h"
#include "game/stage_clock.h"
#include "game/time_limit.h"

namespace {
// At this count the counter starts over, so the music is started again.
constexpr int kMusicRestartCount = 100999999;
}  // namespace

void StartStageFrame() {
  Paused = 0;
  ContinuePromptUp = 0;
  TimeLimitMode = 0;
}

void AdvanceStageMusic(const char* midiFile) {
  StageMusicCounter += 1;
  if (StageMusicCounter == 1) engSound::PlayMidi(midiFile, 1);
  if (StageMusicCounter >= kMusicRestartCount) StageMusicCounter = 0;
}

void EndStageFrame() {
  DrawScorePanel();
  ShowContinuePrompt();
  engDraw::SetVsyncWait(1);
  engDraw::EndFrame();
}
