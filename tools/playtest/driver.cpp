#include "tools/playtest/driver.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/screen.h"
#include "engine/shutdown.h"
#include "flow/program.h"
#include "flow/scene_table.h"
#include "flow/title_scene.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/unloaded_pictures.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/headless_log.h"
#include "platform/messages.h"
#include "platform/plat.h"
#include "player/lock_on.h"
#include "player/lock_on_state.h"
#include "tools/playtest/asset_folder.h"
#include "tools/playtest/bmp_out.h"
#include "tools/playtest/draw_digest.h"
#include "tools/playtest/output_files.h"
#include "tools/playtest/said.h"
#include "tools/playtest/trace.h"

namespace {

constexpr std::uint32_t kStartUpMs = 100;

// The run in progress; the hooks below are plain functions.
struct Run {
  const PlaytestOptions* options = nullptr;
  size_t nextKey = 0;
  long long injectedFor = 0;  // last frame whose events were posted
  std::FILE* trace = nullptr;
  int traceFailure = 0;     // the system's reason the trace first failed, 0 while it did not
  std::string untracedRow;  // the last frame's row when a sparse trace skipped it
  int startScene = -1;      // the stage a new game begins at, once the title ran a frame
  std::string error;
  std::string outputError;
};
Run g_run;

// Every write of the trace, keeping why the first failed one failed.
void PutTrace(const std::string& text) {
  if (std::fputs(text.c_str(), g_run.trace) == EOF && g_run.traceFailure == 0) g_run.traceFailure = errno;
}

// The loop asks before every idle pass that runs a scene frame: the frame's
// events are posted then, once.
bool InjectInput() {
  long long frame = SceneFramesRun + 1;
  if (g_run.injectedFor == frame) return false;
  g_run.injectedFor = frame;
  const std::vector<KeyEvent>& keys = g_run.options->keys;
  bool posted = false;
  while (g_run.nextKey < keys.size() && keys[g_run.nextKey].frame <= frame) {
    plat::headless::PostKey(keys[g_run.nextKey].vk, keys[g_run.nextKey].down);
    g_run.nextKey++;
    posted = true;
  }
  return posted;
}

// --level, --difficulty, --extra, --ship and --lock-on: set right after each
// new game's own values.
void HoldPlayMode() {
  const PlaytestOptions& o = *g_run.options;
  if (o.playLevel >= 0) PlayLevel = o.playLevel;
  if (o.difficulty >= 0) Difficulty = o.difficulty;
  if (o.extraAttacks >= 0) ExtraAttacks = o.extraAttacks;
  if (o.shipType >= 0) ShipType = o.shipType;
  if (o.lockOn) LockOnEnabled = 1;
}

void AfterFrame() {
  long long frame = SceneFramesRun;
  // --start does what Enter on the title's first frame does.
  if (g_run.startScene >= 0 && SceneNumber == 1) {
    StartNewGame(g_run.startScene);
    g_run.startScene = -1;
  }
  // After --start's new game, which Enter would have run inside the frame.
  FoldDrawLog();
  if (g_run.trace && frame % g_run.options->traceEvery == 0) {
    PutTrace(TraceRow(frame));
    g_run.untracedRow.clear();
  } else if (g_run.trace) {
    g_run.untracedRow = TraceRow(frame);
  }
  for (const auto& shot : g_run.options->shots) {
    if (shot.first != frame) continue;
    int w = 0, h = 0;
    const std::vector<std::uint16_t>& pixels = plat::headless::LastFrame(w, h);
    if (!WriteBmp24(shot.second, pixels, w, h) && g_run.outputError.empty()) {
      const int failure = errno;
      g_run.outputError = "cannot write the frame " + std::to_string(frame) + " to " + EchoedPath(shot.second) +
                          (w == 0 ? " (nothing was presented yet)" : Because(failure));
    }
  }
  // --lock-on: the lock area goes where the ship is, and locks what it
  // overlaps for the next frame's lock-on block.
  if (g_run.options->lockOn && LockOnEnabled == 1) {
    SetLockAreaOrigin();
    LockEnemiesInArea();
  }
}

// A trace cut short (a full disk) and frames the run never reached are
// outputs missing; the first one found is reported.
void NoteUnwrittenOutput(const PlaytestOptions& options) {
  if (g_run.trace) {
    bool written = !std::ferror(g_run.trace);
    if (std::fclose(g_run.trace) != 0) {
      if (written) g_run.traceFailure = errno;
      written = false;
    }
    g_run.trace = nullptr;
    if (!written && g_run.outputError.empty())
      g_run.outputError =
          "cannot write the trace " + EchoedPath(options.tracePath) + " in full" + Because(g_run.traceFailure);
  }
  for (const auto& shot : options.shots) {
    if (shot.first > SceneFramesRun && g_run.outputError.empty()) {
      g_run.outputError = "--shot " + std::to_string(shot.first) + ":" + EchoedPath(shot.second) +
                          ": the run ended at frame " + std::to_string(SceneFramesRun);
    }
  }
}

double CpuMilliseconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

// The file name of every piece of music opened, in order.
static std::vector<std::string> MusicOpened(const std::vector<std::string>& mciCommands) {
  std::vector<std::string> names;
  for (const std::string& command : mciCommands) {
    if (command.rfind("open \"", 0) != 0) continue;
    size_t end = command.find('"', 6);
    if (end == std::string::npos) continue;
    std::string path = command.substr(6, end - 6);
    size_t slash = path.find_last_of('/');
    names.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  return names;
}

PlaytestResult RunPlaytest(const PlaytestOptions& options) {
  PlaytestResult result;
  g_run = Run{};
  g_run.options = &options;
  if (!options.tracePath.empty()) {
    g_run.trace = OpenOutput(options.tracePath);
    if (!g_run.trace) {
      const int failure = errno;
      result.error = "cannot write the trace " + EchoedPath(options.tracePath) + Because(failure);
      CloseHeldOutputs();
      return result;
    }
    PutTrace(TraceHeader());
  }
  result.gameFiles = FindGameFiles(AssetFolder(options.assetsDir));
  plat::Init(plat::BackendKind::Headless);
  plat::headless::SetCalendarTime(static_cast<std::time_t>(options.seed));
  plat::headless::ClearMciCommandLog();
  if (!options.assetsDir.empty()) plat::headless::SetProgramDirectory(options.assetsDir);
  // Copying every presented frame costs; only a run that writes frames needs them.
  plat::headless::SetKeepFrames(!options.shots.empty());
  FrameTimerStart();
  BeforeSceneFrame = InjectInput;
  AfterSceneFrame = AfterFrame;
  AfterNewGame = HoldPlayMode;
  StartDrawDigest();
  g_run.startScene = options.startSpare >= 0 ? BindSpareStage(options.startSpare) : options.startScene;

  std::vector<double> frameCpu;
  const long long lastFrame = options.frames > 0 ? options.frames : kRunBoundFrames;
  const char* ended = "when the program ended";
  bool reached = false;
  if (StartProgram(1)) {
    // Full screen runs only while active: the desktop gives the window the
    // focus, as it does the SDL back end's.
    if (kFullScreenBuild) plat::PostMessage(WindowHandle, plat::WM_ACTIVATEAPP, 1, 0);
    // Start-up takes time on a real machine, so the first pass finds a frame
    // due and the title sees its first frame; give the virtual clock the same.
    plat::headless::AdvanceMilliseconds(kStartUpMs);
    // Generous: a run that shows no scene frame for 10 virtual minutes is stuck.
    const std::int64_t stallLimitUs = 600LL * 1000 * 1000;
    std::int64_t lastFrameUs = plat::headless::NowMicroseconds();
    // --until-scene waits for the scene to become S, so a run may begin in S
    // (the title) and play until it comes back.
    int sceneBefore = SceneNumber;
    auto becameUntilScene = [&] {
      return options.untilScene >= 0 && SceneNumber == options.untilScene && sceneBefore != options.untilScene;
    };
    for (;;) {
      long long before = SceneFramesRun;
      double cpu = options.timing ? CpuMilliseconds() : 0.0;
      if (MainLoopPass()) break;
      if (SceneFramesRun != before) {
        if (options.timing) frameCpu.push_back(CpuMilliseconds() - cpu);
        lastFrameUs = plat::headless::NowMicroseconds();
        if (SceneFramesRun >= lastFrame) {
          ended = options.frames > 0 ? "when --frames ended it" : "when the bound of a run without --frames ended it";
          break;
        }
        // A reader that left (a pipe's) or a full disk: the rest is lost.
        if (g_run.trace && std::ferror(g_run.trace)) {
          ended = "when its trace could no longer be written";
          break;
        }
      }
      if (becameUntilScene()) break;
      sceneBefore = SceneNumber;
      if (plat::headless::NowMicroseconds() - lastFrameUs > stallLimitUs) {
        g_run.error = "no scene frame for 600 s of game time (scene " + std::to_string(SceneNumber) + ")";
        break;
      }
    }
    // The last frame may be the one the scene became S on.
    reached = becameUntilScene();
    // A sparse trace still ends on the run's last frame.
    if (g_run.trace) PutTrace(g_run.untracedRow);
    engSystem::Shutdown();
  }
  if (options.untilScene >= 0 && !reached) {
    result.unreached = "--until-scene " + std::to_string(options.untilScene) + " not reached: the run stood in scene " +
                       std::to_string(SceneNumber) + " at frame " + std::to_string(SceneFramesRun) + " " + ended;
  }
  AfterNewGame = nullptr;
  AfterSceneFrame = nullptr;
  BeforeSceneFrame = nullptr;
  plat::headless::SetDrawLog(false);
  NoteUnwrittenOutput(options);
  CloseHeldOutputs();

  result.frames = SceneFramesRun;
  result.scene = SceneNumber;
  result.score = Score;
  result.refusedBlits = RefusedBlitCount;
  result.music = MusicOpened(plat::headless::MciCommandLog());
  for (int i = 0; i < kUnloadedPictureCount; ++i) {
    if (UnloadedPictureRefusals[i] != 0)
      result.unloadedRefusals.emplace_back(kUnloadedPictures[i].name, UnloadedPictureRefusals[i]);
  }
  // The first two scene frames set the run up; the timing is of the play.
  frameCpu.erase(frameCpu.begin(),
                 frameCpu.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, frameCpu.size())));
  if (!frameCpu.empty()) {
    double sum = 0;
    for (double v : frameCpu) sum += v;
    result.meanMs = sum / static_cast<double>(frameCpu.size());
    std::sort(frameCpu.begin(), frameCpu.end());
    result.p99Ms = frameCpu[std::min(frameCpu.size() - 1, frameCpu.size() * 99 / 100)];
    result.maxMs = frameCpu.back();
  }
  result.error = g_run.error;
  result.outputError = g_run.outputError;
  plat::Quit();
  return result;
}
