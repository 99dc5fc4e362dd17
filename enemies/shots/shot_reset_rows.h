// The stage reset's row for a group's pool, taken from the group's own row:
// where the records start, how many there are, and the frame and heading the
// group's records are parked with.
#pragma once

#include "enemies/shots/aimed_beams.h"
#include "enemies/shots/aimed_fans.h"
#include "enemies/shots/aimed_shots.h"
#include "enemies/shots/aimed_streams.h"
#include "enemies/shots/arm_strikes.h"
#include "enemies/shots/curve_streams.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/gun_volley.h"
#include "enemies/shots/set_drops.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/small_spreads.h"
#include "enemies/shots/spin_streams.h"
#include "enemies/shots/whips.h"
#include "game/shot_parking.h"

// Each overload below passes its group's record count, computed as that group's own pool size, and
// the frame and heading rules it carries.
template <class Record>
constexpr ShotPoolRow ResetRowOf(Record* first, int count, const ShotRules& rules) {
  // The count is converted to std::size_t for MakeRow.
  return MakeRow(first, static_cast<std::size_t>(count), rules.resetFrame, rules.resetHeading);
}

constexpr ShotPoolRow ResetRow(const DropShotGroup& g) { return ResetRowOf(g.shots, g.count, g.rules); }
constexpr ShotPoolRow ResetRow(const ShotColumnGroup& g) {
  // Five column shots per ship, shipCount * kColumnShots.
  return ResetRowOf(g.shots, g.shipCount * kColumnShots, g.rules);
}
constexpr ShotPoolRow ResetRow(const AimedShotGroup& g) { return ResetRowOf(g.shots, g.count, g.rules); }
// The row covers every segment, whips times kWhipSegments.
constexpr ShotPoolRow ResetRow(const WhipGroup& g) { return ResetRowOf(g.segments, g.whips * kWhipSegments, g.rules); }
constexpr ShotPoolRow ResetRow(const AimedStreamGroup& g) {
  return ResetRowOf(g.shots, g.lines * g.lineShots, g.rules);
}
// A beam group takes the row of its points group.
constexpr ShotPoolRow ResetRow(const AimedBeamGroup& g) { return ResetRow(g.points); }
constexpr ShotPoolRow ResetRow(const AimedFanGroup& g) { return ResetRowOf(g.shots, g.waves * g.waveShots, g.rules); }
// sets * setShots, which SetDrops' static_assert makes equal to the array length.
constexpr ShotPoolRow ResetRow(const SetDropGroup& g) { return ResetRowOf(g.shots, g.sets * g.setShots, g.rules); }
constexpr ShotPoolRow ResetRow(const GunVolleyGroup& g) { return ResetRowOf(g.shots, g.volleys * g.guns, g.rules); }
constexpr ShotPoolRow ResetRow(const SmallSpreadGroup& g) { return ResetRowOf(g.shots, g.count, g.rules); }
constexpr ShotPoolRow ResetRow(const SpinStreamGroup& g) { return ResetRowOf(g.shots, g.slots, g.rules); }
constexpr ShotPoolRow ResetRow(const CurveStreamGroup& g) { return ResetRowOf(g.shots, g.slots, g.rules); }
constexpr ShotPoolRow ResetRow(const ArmStrikeGroup& g) {
  // One record, the state, with the group's own reset frame and the same heading constant
  // ShotRules defaults to.
  return MakeRow(g.state, 1, g.resetFrame, kHeadingThreeDegrees);
}
