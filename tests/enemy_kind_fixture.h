// Shared set-up of the enemy-kind tests: pictures of the sizes the kinds read,
// the sound loaded, a table of the 22 kinds with their named operations, and
// the draw log read as blits and sounds per call.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "engine/frame_pacer.h"
#include "game/asset_handles.h"
#include "game/flow_state.h"
#include "player/ship_state.h"
#include "tests/draw_log.h"
#include "tests/game_assets_fixture.h"

namespace kindtest {

// One row per enemy kind, pairing its name and table row with the free functions the tests call.
struct KindCase {
  const char* name;
  const EnemyKindRow* row;
  void (*spawn)();         // null for the kinds entered by schedule
  void (*spawnSlot)(int);  // the scheduled kinds only
  void (*schedule)();      // the scheduled kinds only
  void (*move)();
  void (*draw)();
  void (*hit)(int);
  // The pool and its slot count come from the kind's shared info, so tests write the same global
  // records the game uses.
  EnemyRecord* pool() const { return row->info->pool; }
  int slots() const { return row->info->slots; }
};

// Built once on first use. It holds 22 rows, and the draw and explosion tests assert their case
// tables have the same size. Only the two diagonal squadrons use spawnSlot and schedule and leave
// spawn null.
inline const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
      {"JetDropper", &kJetDropperKind, SpawnJetDropper, nullptr, nullptr, MoveJetDropper, DrawJetDropper,
       HitJetDropper},
      {"SlowDropper", &kSlowDropperKind, SpawnSlowDropper, nullptr, nullptr, MoveSlowDropper, DrawSlowDropper,
       HitSlowDropper},
      {"JetCarrier", &kJetCarrierKind, SpawnJetCarrier, nullptr, nullptr, MoveJetCarrier, DrawJetCarrier,
       HitJetCarrier},
      {"JetBomber", &kJetBomberKind, SpawnJetBomber, nullptr, nullptr, MoveJetBomber, DrawJetBomber, HitJetBomber},
      {"TrackerA", &kTrackerAKind, SpawnTrackerA, nullptr, nullptr, MoveTrackerA, DrawTrackerA, HitTrackerA},
      {"TrackerB", &kTrackerBKind, SpawnTrackerB, nullptr, nullptr, MoveTrackerB, DrawTrackerB, HitTrackerB},
      {"LaneDiverLeft", &kLaneDiverLeftKind, SpawnLaneDiverLeft, nullptr, nullptr, MoveLaneDiverLeft, DrawLaneDiverLeft,
       HitLaneDiverLeft},
      {"LaneDiverRight", &kLaneDiverRightKind, SpawnLaneDiverRight, nullptr, nullptr, MoveLaneDiverRight,
       DrawLaneDiverRight, HitLaneDiverRight},
      {"RiserSmall", &kRiserSmallKind, SpawnRiserSmall, nullptr, nullptr, MoveRiserSmall, DrawRiserSmall,
       HitRiserSmall},
      {"RiserLarge", &kRiserLargeKind, SpawnRiserLarge, nullptr, nullptr, MoveRiserLarge, DrawRiserLarge,
       HitRiserLarge},
      {"CrosserLeft", &kCrosserLeftKind, SpawnCrosserLeft, nullptr, nullptr, MoveCrosserLeft, DrawCrosserLeft,
       HitCrosserLeft},
      {"CrosserRight", &kCrosserRightKind, SpawnCrosserRight, nullptr, nullptr, MoveCrosserRight, DrawCrosserRight,
       HitCrosserRight},
      {"SweeperLeft", &kSweeperLeftKind, SpawnSweeperLeft, nullptr, nullptr, MoveSweeperLeft, DrawSweeperLeft,
       HitSweeperLeft},
      {"SweeperRight", &kSweeperRightKind, SpawnSweeperRight, nullptr, nullptr, MoveSweeperRight, DrawSweeperRight,
       HitSweeperRight},
      {"DiagonalSquadronLeft", &kDiagonalSquadronLeftKind, nullptr, SpawnDiagonalSquadronLeftSlot,
       ScheduleDiagonalSquadronLeft, MoveDiagonalSquadronLeft, DrawDiagonalSquadronLeft, HitDiagonalSquadronLeft},
      {"DiagonalSquadronRight", &kDiagonalSquadronRightKind, nullptr, SpawnDiagonalSquadronRightSlot,
       ScheduleDiagonalSquadronRight, MoveDiagonalSquadronRight, DrawDiagonalSquadronRight, HitDiagonalSquadronRight},
      {"CornerDiverLeft", &kCornerDiverLeftKind, SpawnCornerDiverLeft, nullptr, nullptr, MoveCornerDiverLeft,
       DrawCornerDiverLeft, HitCornerDiverLeft},
      {"CornerDiverRight", &kCornerDiverRightKind, SpawnCornerDiverRight, nullptr, nullptr, MoveCornerDiverRight,
       DrawCornerDiverRight, HitCornerDiverRight},
      {"SideDiverLeft", &kSideDiverLeftKind, SpawnSideDiverLeft, nullptr, nullptr, MoveSideDiverLeft, DrawSideDiverLeft,
       HitSideDiverLeft},
      {"SideDiverRight", &kSideDiverRightKind, SpawnSideDiverRight, nullptr, nullptr, MoveSideDiverRight,
       DrawSideDiverRight, HitSideDiverRight},
      {"GunshipLeft", &kGunshipLeftKind, SpawnGunshipLeft, nullptr, nullptr, MoveGunshipLeft, DrawGunshipLeft,
       HitGunshipLeft},
      {"GunshipRight", &kGunshipRightKind, SpawnGunshipRight, nullptr, nullptr, MoveGunshipRight, DrawGunshipRight,
       HitGunshipRight},
  };
  return kinds;
}

// A linear search by name. An unknown name records a non-fatal failure and returns the first kind,
// so the test keeps running and reports the mismatch.
inline const KindCase& KindNamed(const std::string& name) {
  for (const KindCase& kind : Kinds()) {
    if (name == kind.name) return kind;
  }
  ADD_FAILURE() << "no kind " << name;
  return Kinds().front();
}

// One blit of the log: the picture's name, where it went and the source rectangle.
struct Blit {
  // The name comes from names_, or "object N" for handles not in the map, with " (refused)" added
  // when the blit was not drawn.
  std::string picture;
  int x, y;
  // The source rectangle in the picture, right and bottom exclusive, e.g. flame cell 5 of a
  // 20-wide strip is 100 to 120.
  int left, top, right, bottom;
  bool operator==(const Blit& o) const {
    return picture == o.picture && x == o.x && y == o.y && left == o.left && top == o.top && right == o.right &&
           bottom == o.bottom;
  }
};
// Lets gtest print readable blits when vectors of them differ.
inline std::ostream& operator<<(std::ostream& out, const Blit& b) {
  return out << b.picture << " at (" << b.x << ", " << b.y << ") from (" << b.left << ", " << b.top << ")-(" << b.right
             << ", " << b.bottom << ")";
}

// What one call drew and played.
struct CallLog {
  std::vector<Blit> blits;
  // Counts only sounds whose buffer maps to SndBom; other sounds are ignored.
  int booms = 0;  // plays of SndBom
};

// Writes every picture the kinds draw at the size they read, loads the game assets, then names the
// handles so expected blits read as picture names.
class EnemyKindTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    std::map<std::string, PictureFile> pictures;
    // All pictures share one colour, since only positions and source rectangles are checked.
    auto sized = [&](const char* path, int w, int h) { pictures[path] = {w, h, [](int, int) { return 0x80F080u; }}; };
    sized("IMAGE/ZBAK2B.BMP", 640, 80);
    sized("IMAGE/ZBAK3B.BMP", 800, 80);
    sized("IMAGE/ZBAK6B.BMP", 320, 40);
    sized("IMAGE/ZFIRE1.BMP", 400, 70);
    sized("IMAGE/ZFIRE2.BMP", 400, 70);
    sized("IMAGE/ROCK1.BMP", 60, 60);
    sized("IMAGE/SZAK1.BMP", 60, 60);
    sized("IMAGE/SZAK3.BMP", 80, 100);
    sized("IMAGE/SZAK4.BMP", 100, 120);
    sized("IMAGE/SZAK6.BMP", 80, 80);
    sized("IMAGE/SZAK9.BMP", 80, 80);
    sized("IMAGE/SZAK10.BMP", 70, 80);
    sized("IMAGE/SZAK12.BMP", 80, 100);
    sized("IMAGE/SZAK13.BMP", 80, 60);
    sized("IMAGE/SZAK21.BMP", 90, 90);
    sized("IMAGE/SZAK22.BMP", 90, 90);
    sized("IMAGE/SZAK52.BMP", 200, 160);
    WriteAssets({}, pictures);
    LoadGameAssets();
    names_ = {{ImgZbak2b, "Zbak2b"}, {ImgZbak3b, "Zbak3b"}, {ImgZbak6b, "Zbak6b"}, {ImgZfire1, "Zfire1"},
              {ImgZfire2, "Zfire2"}, {ImgRock1, "Rock1"},   {ImgSzak1, "Szak1"},   {ImgSzak3, "Szak3"},
              {ImgSzak4, "Szak4"},   {ImgSzak6, "Szak6"},   {ImgSzak9, "Szak9"},   {ImgSzak10, "Szak10"},
              {ImgSzak12, "Szak12"}, {ImgSzak13, "Szak13"}, {ImgSzak21, "Szak21"}, {ImgSzak22, "Szak22"},
              {ImgSzak52, "Szak52"}};
    // Pools and lock sights are globals shared across tests, so each test resets them here before
    // PutShip edits single slots.
    ParkEnemyPools();
    ResetLockSights();
    // With zero frame time, Move steps and wreck drift leave ships in place unless a test sets
    // FrameSeconds, as the gunship test does with 0.25.
    FrameSeconds = 0;
    // Effects on by default; the explosion test switches it to 0 to get the plain pieces.
    EffectsFlag = 1;
    PlayerX = 190;
    PlayerY = 470;
    plat::headless::SetDrawLog(true);
  }
  void TearDown() override {
    plat::headless::SetDrawLog(false);
    GameAssetsTest::TearDown();
  }

  // Runs `call` and returns what it drew and played (refused blits too).
  template <class Call>
  CallLog Logged(Call&& call) {
    // Logging is switched on again here so each call's log holds only that call's entries.
    plat::headless::SetDrawLog(true);  // empties the log
    call();
    CallLog log;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog()) {
      if (e.kind == plat::headless::LogKind::kSound && SoundOf(e.buffer).slot == SndBom) log.booms += 1;
      if (e.kind != plat::headless::LogKind::kBlit) continue;
      auto it = names_.find(ObjectOf(e.from));
      std::string name = it != names_.end() ? it->second : "object " + std::to_string(ObjectOf(e.from));
      // Refused blits are kept, marked, so an expectation fails if a draw was clipped away rather
      // than silently matching fewer blits.
      if (!e.drawn) name += " (refused)";
      log.blits.push_back({name, e.x, e.y, e.rect.left, e.rect.top, e.rect.right, e.rect.bottom});
    }
    return log;
  }

  std::map<int, std::string> names_;
};

// A live ship at (x, y); the other slots stay as they are.
inline EnemyRecord& PutShip(const KindCase& kind, int slot, float x, float y) {
  EnemyRecord& ship = kind.pool()[slot];
  ship.x = x;
  ship.y = y;
  ship.alive = 1;
  return ship;
}

}  // namespace kindtest
