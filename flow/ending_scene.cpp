/*
 * Runs one frame of the ending on each call. A timeline advances by frame time at 18 units a
 * second, and windows of it choose what is drawn: the ship, its shots and the score first, then
 * two stills, with credit captions beside them and after them. After the frame is shown, the ship
 * and its shots keep moving. Passing 1000 units or pressing Space returns to the title.
 */
#include "flow/ending_scene.h"

#include "engine/blits.h"
#include "engine/caption.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/midi.h"
#include "game/asset_handles.h"
#include "game/backdrop.h"
#include "game/new_game_reset.h"
#include "game/score.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "stages/boss_reset.h"
#include "stages/stage_frame.h"

namespace {

// The 1000-unit ending lasts about 55.6 seconds.
constexpr float kEndingUnitsPerSecond = 18.0f;
constexpr int kTitleScene = 1;

// Windows of the ending's timeline, inclusive at both ends.
bool Within(float t, float from, float to) { return t >= from && t <= to; }

// The credit captions, over the stills and after them.
// clang-format off
constexpr const char* kCredits[] = {
    "ZEB KORVANE TELVIRO VUNE",
    "STAFF",
    "PROGRAM",
    "GRAPHICS",
    "MUSIC",
    "SOUND",
    "STAGE DESIGN",
    "THANK YOU FOR PLAYING",
};
// clang-format on

void DrawCredits() {
  // Eight captions spaced 20 apart run from y 180 to 320.
  int y = 180;
  for (const char* line : kCredits) {
    engDraw::DrawCaption(FieldLeft + 100, y, line);
    y += 20;
  }
}

void ReturnToTitle() {
  engSound::StopMidi();
  ResetStageObjects();
  ResetBosses();
  ResetNewGame();
  // Stops the music and resets the stage, bosses and new-game state before the transition that
  // leads to scene 1.
  engDraw::StartSceneTransition(3, 60, kTitleScene);
}

}  // namespace

void RunEndingScene() {
  // The first frame after entering the scene restarts the timeline.
  if (SceneChanged) StageTimeline = 0.0f;
  AdvanceStageMusic("MIDI/ZKMG6.MID");

  engDraw::ClearScreen();
  StageTimeline += FrameSeconds * kEndingUnitsPerSecond;
  const float t = StageTimeline;
  DrawStarField(80, 80);
  // Between 300 and 301 none of these windows apply; from 801 to 1000 only the credits show.
  if (Within(t, 0.0f, 300.0f)) {
    DrawPlayerShots();
    UpdatePlayerShip();
    engDraw::Put(FieldLeft + 70, 100, ImgMygoodn, 0, 0, 300, 100);
    DrawScorePanel();
  }
  if (Within(t, 301.0f, 600.0f)) engDraw::Put(FieldLeft, 60, ImgZkcg1, 0, 0, 440, 480);
  if (Within(t, 601.0f, 800.0f)) engDraw::Put(FieldLeft, 60, ImgZkcg2, 0, 0, 440, 480);
  if (Within(t, 301.0f, 1000.0f)) DrawCredits();
  engDraw::SetVsyncWait(1);
  engDraw::EndFrame();
  plat::Sleep(10);

  MovePlayerShip();
  if (SpecialWeaponActive == 1) RunSpecialWeapon();
  ProcessPlayerShots();

  // Both tests run: past the end and Space each return to the title.
  if (t > 1000.0f) ReturnToTitle();
  if (LastKey == plat::VK_SPACE) ReturnToTitle();
}
