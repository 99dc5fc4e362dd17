// Whips: chains of seven segments that leave one gun point together on one
// slanted heading at rising speeds, turn a little on every frame while their
// curl clock runs, and drift sideways each at its own rate. The whole whip is
// cleared when segment 0, the slowest, leaves the field. Whip i belongs to
// ship i (a boss or a single ship fires one whip).
#pragma once

#include <cstddef>

#include "enemies/enemy_record.h"
#include "enemies/shot_records.h"
#include "enemies/shots/fire_point.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

// How a whip flies. The first whip of a pair has hand -1: it moves against
// its heading (down and to the left from -36 degrees) and turns the heading
// down; the second, hand +1, is its mirror image.
struct WhipLash {
  float hand;
  int turnDivisor;              // the heading turns by 2 pi / divisor per frame
  float curlLimit;              // the segment turns while 0 <= curl clock <= limit...
  float curlHold;               // ...and the clock is held here once it reaches the limit
  float speeds[kWhipSegments];  // segment 0 first
};

enum class WhipDraw { kUpright, kTurned };  // turned: rotated to the heading

struct WhipGroup : FirePointStep<WhipGroup> {
  CurlShotRecord* segments;
  int whips;
  ShotOwner owner;
  float offsetX, offsetY;
  WhipLash lash;
  ShotPicture body, tip;  // segments 0 to 5, and segment 6
  WhipDraw draw;
  FreedShots freed;
  ShotRules rules;

  // Segment 6 shows its own picture.
  constexpr WhipGroup TipShowing(ShotPicture picture) const {
    WhipGroup group = *this;
    group.tip = picture;
    return group;
  }
};

// Every whip leaves with the 30 px margin at the screen's right edge, keeps
// flying while the bomb runs and kills with 0 to 30 across by 10 to 30 down.
constexpr ShotRules kWhipRules = {
    LeavesAnySide(30, RightEdge::kScreen), {0, 30, 10, 30}, OnBomb::kKeep, kFrameRandom10};

// One whip per ship of a kind, every segment showing `body` unless
// TipShowing says otherwise, fired from the ship's corner until FiredFrom
// says where.
template <std::size_t N, std::size_t S>
constexpr WhipGroup Whips(CurlShotRecord (&segments)[N][S], const EnemyRecord (&ships)[N], const WhipLash& lash,
                          ShotPicture body, WhipDraw draw, FreedShots freed) {
  static_assert(S == kWhipSegments, "seven segments per whip");
  return {{}, &segments[0][0], static_cast<int>(N), ShipsOf(ships), 0, 0, lash, body, body, draw, freed, kWhipRules};
}

// One whip from a single owner: a single ship or a boss.
template <std::size_t S>
constexpr WhipGroup Whip(CurlShotRecord (&segments)[S], ShotOwner owner, const WhipLash& lash, ShotPicture body,
                         WhipDraw draw, FreedShots freed) {
  static_assert(S == kWhipSegments, "seven segments per whip");
  return {{}, segments, 1, owner, 0, 0, lash, body, body, draw, freed, kWhipRules};
}

void FireWhips(const WhipGroup& group);
void MoveWhips(const WhipGroup& group);
void DrawWhips(const WhipGroup& group);
