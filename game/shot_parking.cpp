/*
 * Parks shot pools at an off-field position between stages. ParkShotPools walks the rows and sends
 * each one, by its kind, to a typed park function. The float-positioned kinds share
 * ParkFloatRecords, which clears each record, places it, sets a heading where the type has one,
 * and then sets its frame. Frames come from ParkedFrame, so the random rules take generator draws
 * in row order and slot order.
 */
#include "game/shot_parking.h"

#include "engine/random.h"

namespace {

// kHeadingFine gives -3pi/580, about -0.0163; any other rule gives -pi/60, about -0.0524.
float HeadingFor(HeadingRule rule) { return rule == kHeadingFine ? kParkedHeadingFine : kParkedHeading; }

// Only the records that fly along a heading carry one.
void SetParkedHeading(DropShotRecord&, HeadingRule) {}
void SetParkedHeading(ArmStrikeState&, HeadingRule) {}
// The overload is chosen by record type at compile time; a record type that has no overload here
// does not compile in ParkFloatRecords.
void SetParkedHeading(AimedShotRecord& r, HeadingRule rule) { r.heading = HeadingFor(rule); }
void SetParkedHeading(CurlShotRecord& r, HeadingRule rule) { r.heading = HeadingFor(rule); }

// Cleared, at the parked position, and one frame per slot in slot order.
template <class R>
void ParkFloatRecords(R* pool, int count, FrameRule frame, HeadingRule heading) {
  for (int i = 0; i < count; ++i) {
    // Clearing first zeroes every field that the lines below do not set.
    pool[i] = {};
    pool[i].x = kParkedX;
    pool[i].y = kParkedY;
    SetParkedHeading(pool[i], heading);
    // One draw per slot, after position and heading: a pool of 3 under kFrameRandom10 takes three
    // Rand() values, slot 0 first.
    pool[i].frame = ParkedFrame(frame);
  }
}

}  // namespace

int ParkedFrame(FrameRule rule) {
  switch (rule) {
    case kFrameRandom10:
      return Rand() % 10;
    case kFrameRandom7:
      return Rand() % 7;
    // These two rules take no draw, so they leave the generator's sequence untouched; a value
    // outside the enum also falls through to 0.
    case kFrameZero:
    case kFrameNone:
      break;
  }
  return 0;
}

void ParkDropShots(DropShotRecord* pool, int count, FrameRule frame) {
  // Drop records carry no heading, so the fixed rule passed here is ignored by their empty
  // overload.
  ParkFloatRecords(pool, count, frame, kHeadingThreeDegrees);
}

void ParkAimedShots(AimedShotRecord* pool, int count, FrameRule frame, HeadingRule heading) {
  ParkFloatRecords(pool, count, frame, heading);
}

void ParkCurlShots(CurlShotRecord* pool, int count, FrameRule frame, HeadingRule heading) {
  ParkFloatRecords(pool, count, frame, heading);
}

void ParkCurveShots(CurveShotRecord* pool, int count) {
  // Curve records hold whole-pixel positions: x -500 and kParkedIntY 500 rather than the float y
  // 2550. They take no frame and no draw.
  for (int i = 0; i < count; ++i) pool[i] = {static_cast<int>(kParkedX), kParkedIntY, 0.0f, 0};
}

void ParkArmStrikes(ArmStrikeState* states, int count, FrameRule frame) {
  ParkFloatRecords(states, count, frame, kHeadingThreeDegrees);
}

// Rows are parked strictly in array order, so reordering a table changes which random frame each
// pool receives. A count of 0 parks nothing.
void ParkShotPools(const ShotPoolRow* rows, int count) {
  for (int r = 0; r < count; ++r) {
    const ShotPoolRow& row = rows[r];
    switch (row.kind) {
      case ShotRecordKind::Drop:
        ParkDropShots(row.start.drop, row.count, row.frame);
        break;
      case ShotRecordKind::Aimed:
        ParkAimedShots(row.start.aimed, row.count, row.frame, row.heading);
        break;
      case ShotRecordKind::Curl:
        ParkCurlShots(row.start.curl, row.count, row.frame, row.heading);
        break;
      case ShotRecordKind::Curve:
        ParkCurveShots(row.start.curve, row.count);
        break;
      case ShotRecordKind::ArmStrike:
        ParkArmStrikes(row.start.strike, row.count, row.frame);
        break;
    }
  }
}
