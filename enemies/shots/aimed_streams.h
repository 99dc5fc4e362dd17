// Aimed streams: lines of shots that leave one gun point together on one
// heading aimed at the ship, each shot of a line faster than the one before,
// so the line stretches as it flies. Slot 0 of a line is its slowest shot.
//
// Per-ship lines: line i belongs to ship i and is freed as a whole when its
// slot 0 leaves the field. Single lines come from one fixed ship or a boss and
// are freed shot by shot, or as a whole when slot 0 leaves. A bending line
// swings out to one side while its bend clock runs, then flies straight.
#pragma once

#include <cstddef>

#include "enemies/enemy_record.h"
#include "enemies/shot_records.h"
#include "enemies/shots/aim_rule.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

constexpr int kMaxLineShots = 8;
constexpr int kLinePerShip = -1;  // the owner ship of line i is ship i

enum class LineFreeing { kEachShot, kWholeLine };

struct LineSpeeds {
  float of[kMaxLineShots];  // slot 0 first
};

// Where a line leaves from and how it aims.
struct LineGun {
  ShotOwner owner;
  int ship;  // the ship a single line leaves from (0 for a boss), or kLinePerShip
  float x, y;
  float aimOffset;
  double turn;  // radians, clockwise on the screen
  TurnOrder turnOrder;
};

// While its bend clock, 0 when armed, has not passed `limit`, a shot of a
// bending line also moves speed / sideDivisor to its side and speed /
// downDivisor down, each px/s; the clock is then held at the limit. Every
// shot bends in proportion to its own speed, so the line stays straight
// while its direction from the gun swings.
struct LineBend {
  int side;  // -1 out to the left, +1 to the right, 0 a straight line
  float sideDivisor, downDivisor;
  float rate;  // clock units a second
  float limit;
};
inline constexpr LineBend kStraightLine = {0, 1, 1, 0, 0};

struct AimedStreamGroup {
  AimedShotRecord* shots;
  int lines;
  int lineShots;
  LineGun gun;
  LineSpeeds speeds;
  LineFreeing freeing;
  FreedShots freed;
  ShotPicture picture;
  DrawnSlots drawn;
  ShotRules rules;
  LineBend bend = kStraightLine;
};

// The exit margin and the box follow the picture: a 30 px shot leaves at
// x + 30 < 0 or y + 30 < 0 and kills with 0 to 30 by 10 to 30; a 20 px shot
// leaves at x + 20 < 0 or y + 20 < 0 and kills with 10 to 30 by 20 to 30.
constexpr ShotRules StreamRules(const ShotPicture& picture, RightEdge right, OnBomb bomb, FrameRule resetFrame) {
  return picture.width >= 30 ? ShotRules{LeavesAnySide(30, right), {0, 30, 10, 30}, bomb, resetFrame}
                             : ShotRules{LeavesAnySide(20, right), {10, 30, 20, 30}, bomb, resetFrame};
}

// One line of five per ship of a kind, drawn only while it flies and cleared
// by the bomb: pool, ships, gun x and y, aim offset, speeds, picture, right
// edge.
template <std::size_t N, std::size_t S>
constexpr AimedStreamGroup PerShipLines(AimedShotRecord (&shots)[N][S], const EnemyRecord (&ships)[N], float gunX,
                                        float gunY, float aimOffset, LineSpeeds speeds, ShotPicture picture,
                                        RightEdge right) {
  static_assert(S <= kMaxLineShots, "line length");
  return {&shots[0][0],
          static_cast<int>(N),
          static_cast<int>(S),
          {ShipsOf(ships), kLinePerShip, gunX, gunY, aimOffset, 0.0, TurnOrder::kAfterPi},
          speeds,
          LineFreeing::kWholeLine,
          FreedShots::kParked,
          picture,
          DrawnSlots::kFlying,
          StreamRules(picture, right, OnBomb::kClear, kFrameRandom10)};
}

// A single line from one fixed ship of a kind or from a boss: pool, gun,
// speeds, freeing, freed shots, picture, slots drawn, right edge, bomb, reset
// frame (and bend).
template <std::size_t S>
constexpr AimedStreamGroup SingleLine(AimedShotRecord (&shots)[S], const LineGun& gun, LineSpeeds speeds,
                                      LineFreeing freeing, FreedShots freed, ShotPicture picture, DrawnSlots drawn,
                                      RightEdge right, OnBomb bomb, FrameRule resetFrame,
                                      const LineBend& bend = kStraightLine) {
  static_assert(S <= kMaxLineShots, "line length");
  return {shots,
          1,
          static_cast<int>(S),
          gun,
          speeds,
          freeing,
          freed,
          picture,
          drawn,
          StreamRules(picture, right, bomb, resetFrame),
          bend};
}

// A line from ship `ship` of a kind that fires no turned lines, from (x, y)
// of its corner, aimed at the ship's corner plus `aimOffset`.
constexpr LineGun ShipGun(const EnemyRecord* ships, int ship, float x, float y, float aimOffset) {
  return {ShipsOf(ships), ship, x, y, aimOffset, 0.0, TurnOrder::kAfterPi};
}

void FireAimedStream(const AimedStreamGroup& group);
void MoveAimedStream(const AimedStreamGroup& group);
void DrawAimedStream(const AimedStreamGroup& group);
