#include "enemies/shots/whips.h"

#include "enemies/shots/aim_rule.h"
#include "engine/convert.h"
#include "engine/effects/rotate.h"
#include "engine/frame_pacer.h"

namespace {

constexpr float kCurlRate = 20;  // curl clock units per second

float StartHeading(const WhipLash& lash) { return static_cast<float>(lash.hand * 2 * kPi / 10); }
float TurnStep(const WhipLash& lash) { return static_cast<float>(2 * kPi / lash.turnDivisor); }

// Segment j drifts at 16 - 7j px/s from its second frame of flight.
float DriftOf(int j) { return static_cast<float>(16 - 7 * j); }

void Arm(const WhipGroup& group, int whip, int j) {
  CurlShotRecord& s = group.segments[whip * kWhipSegments + j];
  s.active = 1;
  s.curlClock = 0;
  s.heading = StartHeading(group.lash);
  s.driftX = s.driftY = 0;
  s.x = OwnerX(group.owner, whip) + group.offsetX;
  s.y = OwnerY(group.owner, whip) + group.offsetY;
  for (int k = 0; k < kWhipSegments; ++k) group.segments[whip * kWhipSegments + k].speed = group.lash.speeds[k];
}

void Fly(const WhipLash& lash, CurlShotRecord& s, int j) {
  StepAlongHeading(s.heading, s.speed, s.x, s.y, lash.hand);
  s.curlClock += kCurlRate * FrameSeconds;
  // A fixed turn per frame, not scaled by the frame time.
  if (s.curlClock >= 0 && s.curlClock <= lash.curlLimit) s.heading += lash.hand * TurnStep(lash);
  if (s.curlClock >= lash.curlLimit) s.curlClock = lash.curlHold;
  s.y -= s.driftY * FrameSeconds;
  s.driftY = DriftOf(j);
  s.x += lash.hand * s.driftX * FrameSeconds;
  s.driftX = DriftOf(j);
}

void Free(const WhipGroup& group, CurlShotRecord& s) {
  s.active = 0;
  s.curlClock = 0;
  s.heading = StartHeading(group.lash);
  s.driftX = s.driftY = 0;
  if (group.freed == FreedShots::kParked) ParkShot(s);
}

// The rotated blit turns by whole degrees: 360 minus the heading in degrees,
// taken in double from the stored heading and truncated.
void DrawTurned(const ShotPicture& picture, const CurlShotRecord& s) {
  const int x = TruncToInt(s.x), y = TruncToInt(s.y);
  const int angle = TruncToInt(360.0 - s.heading * 180.0 / kPi);
  engDraw::PutRotate(x, y, x + picture.width, y + picture.height, angle, *picture.handle, picture.left, picture.top,
                     picture.left + picture.width, picture.top + picture.height);
}

}  // namespace

void FireWhips(const WhipGroup& group) {
  for (int whip = 0; whip < group.whips; ++whip)
    for (int j = 0; j < kWhipSegments; ++j)
      if (group.segments[whip * kWhipSegments + j].active == 0) Arm(group, whip, j);
}

void MoveWhips(const WhipGroup& group) {
  for (int whip = 0; whip < group.whips; ++whip) {
    CurlShotRecord* segments = group.segments + whip * kWhipSegments;
    for (int j = 0; j < kWhipSegments; ++j) {
      CurlShotRecord& s = segments[j];
      if (s.active != 0) Fly(group.lash, s, j);
      // Segment 0 decides for the whole whip, wherever the others are.
      if (Cleared(segments[0].x, segments[0].y, group.rules)) Free(group, s);
      HitShipIfTouching(s.x, s.y, group.rules.box);
    }
  }
}

void DrawWhips(const WhipGroup& group) {
  for (int k = 0; k < group.whips * kWhipSegments; ++k) {
    CurlShotRecord& s = group.segments[k];
    if (s.active == 0) continue;
    const ShotPicture& picture = k % kWhipSegments == kWhipSegments - 1 ? group.tip : group.body;
    if (group.draw == WhipDraw::kTurned) DrawTurned(picture, s);
    else DrawShotCell(picture, s.x, s.y, s.frame);
  }
}
