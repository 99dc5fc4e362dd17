// Aimed beams: an aimed stream whose points are joined by pen lines instead
// of being drawn as shots. The points leave one gun together on one heading
// at rising speeds, so the beam is a segment that grows as it flies; it is
// fired, flown, freed and tested against the ship as its stream.
//
// Its colour flickers: a Draw makes several passes, and every pass draws two
// random values, beam or no beam, that darken the red and the green of all
// its lines; only the last pass's colours stay visible. The lines are drawn
// on the back surface, clipped to it, not to the view.
#pragma once

#include <cstddef>

#include "enemies/shots/aimed_streams.h"

// The line from point k to point k + 1: its green before the darkening, its
// pen width.
struct BeamSegment {
  int green;
  int width;
};

struct BeamLook {
  int passes;
  int red;    // before the darkening
  int blue;   // never darkened
  int range;  // each darkening is a random value below it
  BeamSegment segments[kMaxLineShots - 1];
};

struct AimedBeamGroup {
  AimedStreamGroup points;
  BeamLook look;
};

// A beam leaves at x + 20 < 0, y + 20 < 0, below y 600 or at the screen's
// right edge, outlives the bomb, and kills with a point 10 to 30 by 20 to 30
// from the ship; the reset gives every point a random frame.
inline constexpr ShotRules kBeamRules = {
    LeavesAnySide(20, RightEdge::kScreen), {10, 30, 20, 30}, OnBomb::kKeep, kFrameRandom10};

// One beam of S points from a gun; the freed points stay where they were.
template <std::size_t S>
constexpr AimedBeamGroup AimedBeam(AimedShotRecord (&points)[S], const LineGun& gun, LineSpeeds speeds,
                                   const BeamLook& look) {
  static_assert(S >= 2 && S <= kMaxLineShots, "beam length");
  return {{points,
           1,
           static_cast<int>(S),
           gun,
           speeds,
           LineFreeing::kWholeLine,
           FreedShots::kLeftInPlace,
           {},
           DrawnSlots::kFlying,
           kBeamRules},
          look};
}

// Fire and Move are the stream's: FireAimedStream(beam.points), MoveAimedStream(beam.points).
void DrawAimedBeam(const AimedBeamGroup& beam);
