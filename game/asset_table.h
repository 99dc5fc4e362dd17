// The picture table, read by the game and by the asset generator: every file
// the game opens, the handle its load fills, the size the generator makes it
// (the most any drawing reads from it) and how it paints it.
#pragma once

#include "game/asset_handles.h"
#include "game/picture_looks.h"

namespace assets {

// Sorts rows into those the generator paints as pictures and those that are sound files. Only
// SoundRow produces the Sound kind.
enum class AssetKind { Picture, Sound };

// One load, one row. Rows are constexpr aggregates, so a row written with only the first four
// fields takes Look::Spare, variant 0 and Picture from the defaults below; kAltBoss2Body and
// kAltBoss5Body are built this way.
struct AssetRow {
  // A null path marks a row with no file. The two spare boss bodies are the only rows shown with
  // one, and no load fills their handles.
  const char* path;  // relative to the program's folder
  // Handles are not unique to a row. Both kSceneLoads rows and the table's MYME1 row write
  // ImgMyme1. The two VAL402 rows share a file but write separate handles.
  int* handle;
  // This is the largest area any drawing reads from the picture, and the size the generator makes
  // it. Every row given kAny is a Spare row. The reverse does not hold: the spare boss bodies have
  // real sizes.
  int width, height;  // a sound's are 0
  // Spare is the look for rows that are not painted as a role, and the default for short
  // initialisers.
  Look look = Look::Spare;
  // Variants combine a colour with a direction or a mark, and need not be unique. For example,
  // PlayerShot uses colour × 3 + direction, so SFLH22 is kGreen × 3 + kUpLeft. SFLH1, SFLH4 and
  // SFLH5 share kYellow × 3 + kUp. WhipLink uses colour × 2 + 0 or 1. Orb adds kRinged or kStar to
  // a colour. Enemy, Block, SlantBlock, Squadron, Backdrop and Boss rows count up from 0 in table
  // order, and ZBAK1B and ZBAK2B share Explosion 0.
  int variant = 0;  // meaning depends on the look: palette, direction, design
  // Picture unless built by SoundRow.
  AssetKind kind = AssetKind::Picture;
};

// A sound row carries no size (0×0), the Spare look and variant 0; only its path and handle
// matter.
constexpr AssetRow SoundRow(const char* path, int* handle) {
  return {path, handle, 0, 0, Look::Spare, 0, AssetKind::Sound};
}

// The files that rows and the generator name by their role.
inline constexpr AssetRow kShotSound = SoundRow("SOUND/SHOT.WAV", &SndShot);
// Both sound rows sit in kAssetTable between ZFIRE2 and BBACK1S, so they count as loads in the
// table's sequence like the picture rows around them.
inline constexpr AssetRow kBlastSound = SoundRow("SOUND/BOM.WAV", &SndBom);
// It is load 91 in kAssetTable, which the table's rule places at object 94.
inline constexpr AssetRow kLockSight = {"IMAGE/ROCK1.BMP", &ImgRock1, 60, 60, Look::LockSight, 0};
// The boss rows, loads 92 to 99 in the table, number their variants 0 to 7 in table order. The
// role names do not follow the file numbers: BOSS31.BMP is kBoss5Body and BOSS71.BMP is
// kBoss2Body.
inline constexpr AssetRow kBoss1Body = {"IMAGE/BOSS11.BMP", &ImgBoss11, 440, 360, Look::Boss, 0};
inline constexpr AssetRow kBoss5Body = {"IMAGE/BOSS31.BMP", &ImgBoss31, 460, 380, Look::Boss, 1};
inline constexpr AssetRow kBoss3Body = {"IMAGE/BOSS41.BMP", &ImgBoss41, 440, 380, Look::Boss, 2};
// It is the only boss body taller than it is wide.
inline constexpr AssetRow kBoss4Body = {"IMAGE/BOSS51.BMP", &ImgBoss51, 380, 460, Look::Boss, 3};
inline constexpr AssetRow kAltBoss4Body = {"IMAGE/BOSS61.BMP", &ImgBoss61, 460, 400, Look::Boss, 4};
inline constexpr AssetRow kBoss2Body = {"IMAGE/BOSS71.BMP", &ImgBoss71, 500, 400, Look::Boss, 5};
inline constexpr AssetRow kBoss1Flyby = {"IMAGE/BOS111.BMP", &ImgBos111, 480, 480, Look::Boss, 6};
// The two flyby pictures are 480×480 and continue the boss variants with 6 and 7.
inline constexpr AssetRow kBoss4Flyby = {"IMAGE/BOS511.BMP", &ImgBos511, 480, 480, Look::Boss, 7};
// The bodies of two spare bosses have no file: no load fills their handles.
inline constexpr AssetRow kAltBoss2Body = {nullptr, &ImgAltBoss2Body, 440, 380};
// Neither spare body appears in kAssetTable, so neither takes a load position. With the defaults,
// each is a Spare picture with variant 0.
inline constexpr AssetRow kAltBoss5Body = {nullptr, &ImgAltBoss5Body, 480, 400};

// The start-up load list, one row per load call. The order fixes the object
// indices: load k takes object k + 3, loaded or not. "IMAGE/VAL402.BMP" is
// loaded twice on purpose (two families draw it).
// clang-format off
inline constexpr AssetRow kAssetTable[] = {
    {"IMAGE/ZBAK1B.BMP", &ImgZbak1b, 600, 60, Look::Explosion, 0},
    {"IMAGE/ZBAK2B.BMP", &ImgZbak2b, 640, 80, Look::Explosion, 0},
    {"IMAGE/ZBAK3B.BMP", &ImgZbak3b, 800, 80, Look::Explosion, 1},
    {"IMAGE/ZBAK4B.BMP", &ImgZbak4b, 800, 80, Look::Explosion, 2},
    {"IMAGE/ZBAK5B.BMP", &ImgZbak5b, kAny, kAny, Look::Spare, 0},
    {"IMAGE/ZBAK6B.BMP", &ImgZbak6b, 320, 40, Look::Debris, 0},
    {"IMAGE/BBAK1B.BMP", &ImgBbak1b, 640, 160, Look::Explosion, 3},
    {"IMAGE/GFBAK1.BMP", &ImgGfbak1, 480, 120, Look::ShipBurst, 0},
    {"IMAGE/MYME1.BMP", &ImgMyme1, 420, 70, Look::PlayerShip, 0},
    {"IMAGE/OPMY1.BMP", &ImgOpmy1, kAny, kAny, Look::Spare, 0},
    {"IMAGE/FBOM1.BMP", &ImgFbom1, 80, 80, Look::Bomb, 0},
    {"IMAGE/MYMY.BMP", &ImgMymy, 224, 80, Look::PanelStrip, 0},
    {"IMAGE/MYEND.BMP", &ImgMyend, kAny, kAny, Look::Spare, 0},
    {"IMAGE/MYENDF.BMP", &ImgMyendf, kAny, kAny, Look::Spare, 0},
    {"IMAGE/MYGOODN.BMP", &ImgMygoodn, 300, 100, Look::Banner, 0},
    {"IMAGE/SUJI09.BMP", &ImgSuji09, 200, 25, Look::BigDigits, 0},
    {"IMAGE/HAHEN.BMP", &ImgHahen, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SFLH1.BMP", &ImgSflh1, 60, 60, Look::PlayerShot, kYellow * 3 + kUp},
    {"IMAGE/SFLH2.BMP", &ImgSflh2, 60, 60, Look::PlayerShot, kYellow * 3 + kUpLeft},
    {"IMAGE/SFLH3.BMP", &ImgSflh3, 60, 60, Look::PlayerShot, kYellow * 3 + kUpRight},
    {"IMAGE/SFLH4.BMP", &ImgSflh4, 60, 60, Look::PlayerShot, kYellow * 3 + kUp},
    {"IMAGE/SFLH5.BMP", &ImgSflh5, 60, 60, Look::PlayerShot, kYellow * 3 + kUp},
    {"IMAGE/SFLH11.BMP", &ImgSflh11, 60, 60, Look::PlayerShot, kGreen * 3 + kUp},
    {"IMAGE/SFLH22.BMP", &ImgSflh22, 60, 60, Look::PlayerShot, kGreen * 3 + kUpLeft},
    {"IMAGE/SFLH33.BMP", &ImgSflh33, 60, 60, Look::PlayerShot, kGreen * 3 + kUpRight},
    {"IMAGE/FLHST.BMP", &ImgFlhst, 70, 36, Look::Flash, kYellow},
    {"IMAGE/FLHST11.BMP", &ImgFlhst11, 70, 36, Look::Flash, kGreen},
    {"IMAGE/FLHST2.BMP", &ImgFlhst2, 70, 36, Look::Flash, kCyan},
    {"IMAGE/FLHST22.BMP", &ImgFlhst22, 124, 70, Look::Flash, kCyan},
    {"IMAGE/FLHST3.BMP", &ImgFlhst3, 70, 36, Look::Flash, kGreen},
    {"IMAGE/FLHST33.BMP", &ImgFlhst33, 124, 70, Look::Flash, kMagenta},
    {"IMAGE/FLW1_3.BMP", &ImgFlw1_3, 120, 60, Look::WideShot, kCyan * 3 + kUp},
    {"IMAGE/FLW2_1.BMP", &ImgFlw2_1, 60, 60, Look::WideShot, kCyan * 3 + kUpLeft},
    {"IMAGE/FLW3_2.BMP", &ImgFlw3_2, 60, 60, Look::WideShot, kCyan * 3 + kUpRight},
    {"IMAGE/FLW11.BMP", &ImgFlw11, 120, 60, Look::WideShot, kMagenta * 3 + kUp},
    {"IMAGE/FLW22.BMP", &ImgFlw22, 60, 60, Look::WideShot, kMagenta * 3 + kUpLeft},
    {"IMAGE/FLW33.BMP", &ImgFlw33, 60, 60, Look::WideShot, kMagenta * 3 + kUpRight},
    {"IMAGE/ZEB1.BMP", &ImgZeb1, 30, 30, Look::Orb, kCyan + kRinged},
    {"IMAGE/ZEB2.BMP", &ImgZeb2, 20, 20, Look::Orb, kCyan},
    {"IMAGE/ZEB11.BMP", &ImgZeb11, 30, 30, Look::Orb, kGreen + kRinged},
    {"IMAGE/ZEB22.BMP", &ImgZeb22, 20, 20, Look::Orb, kGreen},
    {"IMAGE/ZEB3.BMP", &ImgZeb3, 20, 20, Look::Orb, kMagenta},
    {"IMAGE/ZEB4.BMP", &ImgZeb4, 30, 30, Look::Orb, kRed + kRinged},
    {"IMAGE/ZEB5.BMP", &ImgZeb5, 40, 40, Look::Orb, kRed + kRinged},
    {"IMAGE/ZEB6.BMP", &ImgZeb6, 50, 50, Look::Orb, kRed + kStar},
    {"IMAGE/ZEB7.BMP", &ImgZeb7, 20, 20, Look::Orb, kViolet},
    {"IMAGE/ZEB8.BMP", &ImgZeb8, kAny, kAny, Look::Spare, 0},
    {"IMAGE/ZEB10.BMP", &ImgZeb10, 20, 20, Look::Missile, 0},
    {"IMAGE/SPOWER1.BMP", &ImgSpower1, 60, 60, Look::PowerUp, 0},
    {"IMAGE/FBAK1.BMP", &ImgFbak1, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK1.BMP", &ImgSzak1, 60, 60, Look::Enemy, 0},
    {"IMAGE/SZAK3.BMP", &ImgSzak3, 80, 100, Look::Enemy, 1},
    {"IMAGE/SZAK4.BMP", &ImgSzak4, 100, 120, Look::Enemy, 2},
    {"IMAGE/SZAK2.BMP", &ImgSzak2, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK5.BMP", &ImgSzak5, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK6.BMP", &ImgSzak6, 80, 80, Look::Enemy, 3},
    {"IMAGE/SZAK7.BMP", &ImgSzak7, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK8.BMP", &ImgSzak8, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK9.BMP", &ImgSzak9, 80, 80, Look::Enemy, 4},
    {"IMAGE/SZAK10.BMP", &ImgSzak10, 70, 80, Look::Enemy, 5},
    {"IMAGE/SZAK12.BMP", &ImgSzak12, 80, 100, Look::Enemy, 6},
    {"IMAGE/SZAK13.BMP", &ImgSzak13, 80, 60, Look::Enemy, 7},
    {"IMAGE/SZAK14.BMP", &ImgSzak14, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK15.BMP", &ImgSzak15, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK16.BMP", &ImgSzak16, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK21.BMP", &ImgSzak21, 90, 90, Look::Enemy, 8},
    {"IMAGE/SZAK22.BMP", &ImgSzak22, 90, 90, Look::Enemy, 9},
    {"IMAGE/SZAK23.BMP", &ImgSzak23, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK24.BMP", &ImgSzak24, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK30.BMP", &ImgSzak30, 500, 100, Look::Squadron, 0},
    {"IMAGE/SZAK31.BMP", &ImgSzak31, 500, 100, Look::Squadron, 1},
    {"IMAGE/SZAK32.BMP", &ImgSzak32, 500, 100, Look::Squadron, 2},
    {"IMAGE/SZAK33.BMP", &ImgSzak33, 500, 100, Look::Squadron, 3},
    {"IMAGE/SZAK40.BMP", &ImgSzak40, 120, 120, Look::Enemy, 10},
    {"IMAGE/SZAK41.BMP", &ImgSzak41, 120, 120, Look::Enemy, 11},
    {"IMAGE/SZAK50.BMP", &ImgSzak50, 200, 160, Look::Enemy, 12},
    {"IMAGE/SZAK51.BMP", &ImgSzak51, 240, 220, Look::Enemy, 13},
    {"IMAGE/SZAK52.BMP", &ImgSzak52, 200, 160, Look::Enemy, 14},
    {"IMAGE/SZAK53.BMP", &ImgSzak53, 200, 160, Look::Enemy, 15},
    {"IMAGE/SZAK54.BMP", &ImgSzak54, 200, 160, Look::Enemy, 16},
    {"IMAGE/SZAK55.BMP", &ImgSzak55, kAny, kAny, Look::Spare, 0},
    {"IMAGE/SZAK60.BMP", &ImgSzak60, 300, 300, Look::Enemy, 17},
    {"IMAGE/VAL11.BMP", &ImgVal11, 16, 16, Look::Orb, kYellow},
    {"IMAGE/VAL12.BMP", &ImgVal12, 16, 16, Look::Orb, kPink},
    {"IMAGE/VAL13.BMP", &ImgVal13, 16, 16, Look::Orb, kRed},
    {"IMAGE/VAL1.BMP", &ImgVal1, 256, 16, Look::SpinStrip, kMagenta},
    {"IMAGE/VAL2.BMP", &ImgVal2, 256, 16, Look::SpinStrip, kRed},
    {"IMAGE/VAL3.BMP", &ImgVal3, 256, 16, Look::SpinStrip, kViolet},
    {"IMAGE/RPANEL3R.BMP", &ImgRpanel3r, kAny, kAny, Look::Spare, 0},
    {"IMAGE/RPANEL2R.BMP", &ImgRpanel2r, kAny, kAny, Look::Spare, 0},
    {"IMAGE/FLZ01_l.BMP", &ImgFlz01_L, 20, 60, Look::LaserBolt, 0},
    kLockSight,
    kBoss1Body,
    kBoss5Body,
    kBoss3Body,
    kBoss4Body,
    kAltBoss4Body,
    kBoss2Body,
    kBoss1Flyby,
    kBoss4Flyby,
    {"IMAGE/VAL16241.BMP", &ImgVal16241, 384, 16, Look::SpinStrip, kCyan},
    {"IMAGE/VAL20241.BMP", &ImgVal20241, 480, 20, Look::SpinStrip, kPink},
    {"IMAGE/VALL20.BMP", &ImgVall20, 20, 20, Look::Orb, kRed},
    {"IMAGE/VAL201.BMP", &ImgVal201, 200, 20, Look::SpinStrip, kYellow},
    {"IMAGE/VAL401.BMP", &ImgVal401, 200, 40, Look::ShapeStrip, kViolet},
    {"IMAGE/VAL402.BMP", &ImgVal402, 200, 40, Look::ShapeStrip, kRed},
    {"IMAGE/VAL402.BMP", &ImgVal402B, 200, 40, Look::ShapeStrip, kRed},
    {"IMAGE/VAL404.BMP", &ImgVal404, 280, 40, Look::ShapeStrip, kMagenta},
    {"IMAGE/VAL405.BMP", &ImgVal405, 280, 40, Look::DropStrip, kRed},
    {"IMAGE/VAL40L.BMP", &ImgVal40l, 40, 40, Look::Orb, kRed + kStar},
    {"IMAGE/VAL40L1.BMP", &ImgVal40l1, 40, 40, Look::Orb, kViolet + kRinged},
    {"IMAGE/VAL40L2.BMP", &ImgVal40l2, 40, 40, Look::Orb, kBlue + kRinged},
    {"IMAGE/ZAL20.BMP", &ImgZal20, kAny, kAny, Look::Spare, 0},
    {"IMAGE/VAL15L.BMP", &ImgVal15l, 15, 30, Look::Needle, kMagenta},
    {"IMAGE/VAL151L.BMP", &ImgVal151l, 60, 30, Look::DiagonalShot, kRed},
    {"IMAGE/VAL30L.BMP", &ImgVal30l, kAny, kAny, Look::Spare, 0},
    {"IMAGE/VAL20.BMP", &ImgVal20, kAny, kAny, Look::Spare, 0},
    {"IMAGE/VALARM11.BMP", &ImgValarm11, 150, 180, Look::Block, 0},
    {"IMAGE/VALARM12.BMP", &ImgValarm12, 150, 180, Look::Block, 1},
    {"IMAGE/VALARM31.BMP", &ImgValarm31, 80, 120, Look::Block, 2},
    {"IMAGE/VALARM32.BMP", &ImgValarm32, 80, 120, Look::Block, 3},
    {"IMAGE/VALARM33.BMP", &ImgValarm33, 120, 120, Look::SlantBlock, 0},
    {"IMAGE/VALARM34.BMP", &ImgValarm34, 120, 120, Look::SlantBlock, 1},
    {"IMAGE/VALARM51.BMP", &ImgValarm51, 270, 400, Look::ArmStrike, 0},
    {"IMAGE/VALARM70.BMP", &ImgValarm70, 120, 120, Look::Block, 4},
    {"IMAGE/VALARM7.BMP", &ImgValarm7, kAny, kAny, Look::Spare, 0},
    {"IMAGE/VALARM71.BMP", &ImgValarm71, 120, 120, Look::SlantBlock, 2},
    {"IMAGE/VALARM72.BMP", &ImgValarm72, 120, 120, Look::SlantBlock, 3},
    {"IMAGE/VALARM73.BMP", &ImgValarm73, 60, 120, Look::Block, 5},
    {"IMAGE/VALARM74.BMP", &ImgValarm74, 60, 60, Look::SlantBlock, 4},
    {"IMAGE/VALARM75.BMP", &ImgValarm75, 60, 60, Look::SlantBlock, 5},
    {"IMAGE/VAL20w.BMP", &ImgVal20w, 20, 20, Look::Orb, kBlue},
    {"IMAGE/VAL21w.BMP", &ImgVal21w, 20, 20, Look::Orb, kPink + kRinged},
    {"IMAGE/VAL30w.BMP", &ImgVal30w, kAny, kAny, Look::Spare, 0},
    {"IMAGE/VALL301.BMP", &ImgVall301, 30, 30, Look::Orb, kRed + kRinged},
    {"IMAGE/VALL3011.BMP", &ImgVall3011, 30, 30, Look::Orb, kViolet},
    {"IMAGE/VALL3013.BMP", &ImgVall3013, 30, 30, Look::Orb, kCyan + kStar},
    {"IMAGE/VALL3014.BMP", &ImgVall3014, 30, 30, Look::Orb, kMagenta + kStar},
    {"IMAGE/VALL3015.BMP", &ImgVall3015, 30, 30, Look::Orb, kGreen + kRinged},
    {"IMAGE/VALL3016.BMP", &ImgVall3016, 30, 30, Look::Orb, kYellow + kRinged},
    {"IMAGE/VAL3015A.BMP", &ImgVal3015a, kAny, kAny, Look::Spare, 0},
    {"IMAGE/VAL3016A.BMP", &ImgVal3016a, kAny, kAny, Look::Spare, 0},
    {"IMAGE/VALL3017.BMP", &ImgVall3017, 30, 30, Look::WhipLink, kRed * 2 + 1},
    {"IMAGE/VALL3018.BMP", &ImgVall3018, 30, 30, Look::WhipLink, kViolet * 2 + 1},
    {"IMAGE/VAL3017A.BMP", &ImgVal3017a, 30, 30, Look::WhipLink, kRed * 2},
    {"IMAGE/VAL3018A.BMP", &ImgVal3018a, 30, 30, Look::WhipLink, kViolet * 2},
    {"IMAGE/VALL302.BMP", &ImgVall302, 30, 30, Look::Orb, kPink},
    {"IMAGE/VALL3019.BMP", &ImgVall3019, kAny, kAny, Look::Spare, 0},
    {"IMAGE/VALL3020.BMP", &ImgVall3020, kAny, kAny, Look::Spare, 0},
    {"IMAGE/MESO1.BMP", &ImgMeso1, kAny, kAny, Look::Spare, 0},
    {"IMAGE/ZFIRE1.BMP", &ImgZfire1, 400, 70, Look::Flame, 0},
    {"IMAGE/ZFIRE2.BMP", &ImgZfire2, 400, 70, Look::Flame, 1},
    kShotSound,
    kBlastSound,
    {"IMAGE/BBACK1S.BMP", &ImgBback1s, 440, 480, Look::Backdrop, 0},
    {"IMAGE/BBACK2S.BMP", &ImgBback2s, 440, 480, Look::Backdrop, 1},
    {"IMAGE/BBACK3S.BMP", &ImgBback3s, 440, 480, Look::Backdrop, 2},
    {"IMAGE/BBACK6S.BMP", &ImgBback6s, 640, 480, Look::Backdrop, 3},
    {"IMAGE/BBACK8S.BMP", &ImgBback8s, 440, 480, Look::Backdrop, 4},
    {"IMAGE/TITLEC.BMP", &ImgTitlec, 440, 480, Look::Title, 0},
    {"IMAGE/ZKCG1.BMP", &ImgZkcg1, 440, 480, Look::EndingStill, 0},
    {"IMAGE/ZKCG2.BMP", &ImgZkcg2, 440, 480, Look::EndingStill, 1},
    {"IMAGE/LEVEL0.BMP", &ImgLevel0, 440, 480, Look::ShipSelect, 0},
    {"IMAGE/LEVEL1.BMP", &ImgLevel1, 440, 480, Look::LevelSelect, 0},
    {"IMAGE/CONTINU1.BMP", &ImgContinu1, 200, 100, Look::Continue, 0},
};
// clang-format on

// The select scenes reload the ship into ImgMyme1 from the program folder itself.
inline constexpr AssetRow kSceneLoads[] = {
    {"MYME1.BMP", &ImgMyme1, 420, 70, Look::PlayerShip, 0},
    {"MYME2.BMP", &ImgMyme1, 420, 70, Look::PlayerShip, 1},
};

}  // namespace assets
