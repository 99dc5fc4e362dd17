/*
 * Draws an aimed beam as pen lines joining consecutive points of its stream. Segment k runs from
 * point k to point k + 1 and takes its green and width from look.segments[k]. Red, green and blue
 * are shared by all segments, less the pass's darkening.
 */
#include "enemies/shots/aimed_beams.h"

#include "engine/convert.h"
#include "engine/gdi_draw.h"
#include "engine/random.h"

void DrawAimedBeam(const AimedBeamGroup& beam) {
  const BeamLook& look = beam.look;
  const AimedShotRecord* p = beam.points.shots;
  for (int pass = 0; pass < look.passes; ++pass) {
    // Each value lies in 0 to range - 1. With red 200 and range 40, for example, the drawn red is
    // 161 to 200.
    const int redDarkening = Rand() % look.range;
    const int greenDarkening = Rand() % look.range;
    if (p[0].active == 0) continue;
    for (int k = 0; k + 1 < beam.points.lineShots; ++k) {
      const BeamSegment& segment = look.segments[k];
      engDraw::DrawLine(TruncToInt(p[k].x), TruncToInt(p[k].y), TruncToInt(p[k + 1].x), TruncToInt(p[k + 1].y),
                        plat::Rgb(look.red - redDarkening, segment.green - greenDarkening, look.blue), segment.width);
    }
  }
}
