/*
 * Flies a ship through a PhasePath on each Move. FlyPath can first move the ship by its own
 * speeds, then advances the path clock, runs every leg whose closed range holds the new clock, and
 * finally wraps the clock. StartPath zeroes whichever clock the path uses. FlyPath reads that
 * clock as the previous Move left it, so a ship armed without StartPath resumes an old clock.
 */
#include "enemies/phase_path.h"

#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "game/play_mode.h"

namespace {

// Written as two sums so that a step of one term alone rounds as x += v·dt.
void Step(float& at, const LegStep& step, float speed) {
  // Each term adds independently. For example, bySpeed -1 with vx 90 adds -90·FrameSeconds, and
  // perSecond 40 then adds 40·FrameSeconds.
  if (step.bySpeed != 0) at += step.bySpeed * speed * FrameSeconds;
  if (step.perSecond != 0) at += step.perSecond * FrameSeconds;
}

void RunLeg(EnemyRecord& ship, const PathLeg& leg) {
  // Speeds are written before the steps, so a leg that sets vx and steps by speed on the same Move
  // already moves at the new vx.
  if (leg.vx.write == SpeedWrite::kWritten) ship.vx = leg.vx.value;
  if (leg.vy.write == SpeedWrite::kWritten) ship.vy = leg.vy.value;
  Step(ship.x, leg.x, ship.vx);
  Step(ship.y, leg.y, ship.vy);
  for (const LegFire& fire : leg.fires) {
    if (fire.fire && PlayConditionHolds(fire.when)) fire.fire();
  }
}

// The clock is advanced before the legs read it. The first Move after StartPath therefore sees 1
// on a frame clock, or rate·FrameSeconds on a phase clock, never 0.
float Advance(EnemyRecord& ship, const PhasePath& path) {
  if (path.clock == PathClock::kFrames) {
    ship.stepCounter += 1;
    return static_cast<float>(ship.stepCounter);
  }
  ship.phase += path.rate * FrameSeconds;
  return ship.phase;
}

void Wrap(EnemyRecord& ship, const PhasePath& path) {
  if (path.clock == PathClock::kFrames) {
    // The wrap runs after the legs, so a leg that covers wrapAt still fires on that Move. For
    // example, with wrapAt 100 and restart 20, the Move that reaches 100 runs legs containing 100
    // and sets the counter to 20, and the next Move sees 21.
    if (static_cast<float>(ship.stepCounter) >= path.wrapAt) ship.stepCounter = TruncToInt(path.restart);
  } else if (ship.phase >= path.wrapAt) {
    ship.phase = path.restart;
  }
}

}  // namespace

void FlyPath(EnemyRecord& ship, const PhasePath& path) {
  if (path.speeds == SpeedStep::kBeforeClock) {
    ship.y += ship.vy * FrameSeconds;
    ship.x += ship.vx * FrameSeconds;
  }
  const float clock = Advance(ship, path);
  for (int i = 0; i < path.count; ++i) {
    const PathLeg& leg = path.legs[i];
    // Overlapping legs all run, in table order, so a later leg's written speeds replace an earlier
    // one's on the same Move.
    if (clock >= leg.from && clock <= leg.to) RunLeg(ship, leg);
  }
  Wrap(ship, path);
}

// Only the clock the path uses is cleared. The ship's speeds and position are left for the arming
// code to set.
void StartPath(EnemyRecord& ship, const PhasePath& path) {
  if (path.clock == PathClock::kFrames) {
    ship.stepCounter = 0;
  } else {
    ship.phase = 0;
  }
}
