/*
 * Defines the AltBoss4 fight of spare stage B as constant data: small call lists that fire or
 * schedule one kind of pattern, a table of attack windows on the boss's counter that says which of
 * those lists run when, and a move-and-draw list for the patterns' shots. BossPhase joins the
 * boss's info, move, draw and defeat routines with those windows and its counter settings into
 * kSpareStageBBoss. The stage row takes that phase together with kSpareStageBBossShots. Every
 * pattern armed through kAttacks has a pair in kBossShots.
 */
#include "stages/spare/spare_b_boss_phase.h"

#include "stages/script_conditions.h"
#include "stages/spare/alt_boss4_beams.h"
#include "stages/spare/alt_boss4_body.h"
#include "stages/spare/alt_boss4_drops.h"
#include "stages/spare/alt_boss4_ring.h"
#include "stages/spare/alt_boss4_spreads.h"

namespace {

// The boss's attack windows, on its counter; the beams come in pairs, one
// from each gun.
constexpr StageCall kBeams12[] = {{FireAltBoss4AimedBeam1, kAlways}, {FireAltBoss4AimedBeam2, kAlways}};
constexpr StageCall kBeams34[] = {{FireAltBoss4AimedBeam3, kAlways}, {FireAltBoss4AimedBeam4, kAlways}};
constexpr StageCall kBeams56[] = {{FireAltBoss4AimedBeam5, kAlways}, {FireAltBoss4AimedBeam6, kAlways}};
constexpr StageCall kVolley1[] = {{ScheduleAltBoss4ArcVolley1, kAlways}};
constexpr StageCall kVolleys23[] = {{ScheduleAltBoss4ArcVolley2, kAlways}, {ScheduleAltBoss4ArcVolley3, kAlways}};
constexpr StageCall kVolleys45[] = {{ScheduleAltBoss4ArcVolley4, kAlways}, {ScheduleAltBoss4ArcVolley5, kAlways}};

// Left and right wide volleys are armed together, and only in the 400–600 row.
constexpr StageCall kWideVolleys[] = {{ScheduleAltBoss4WideArcVolleyLeft, kAlways},
                                      {ScheduleAltBoss4WideArcVolleyRight, kAlways}};
// Inner and outer twin drops go out together; the table arms them in 0–170, 600–950 and 1450–1550.
constexpr StageCall kTwins[] = {{ScheduleAltBoss4TwinDropInner, kAlways}, {ScheduleAltBoss4TwinDropOuter, kAlways}};
constexpr StageCall kRing[] = {{ScheduleAltBoss4AimedRing, kAlways}};

// Each row is start, end and calls on the boss's counter; rows overlap and are not sorted by
// start. At 460, for example, five rows are live: the three beam pairs (360–500, 370–510,
// 380–520), the ring (450–600) and the wide volleys (400–600). The beam pairs start 20 apart in
// 200–340 and 10 apart in 360–520 and 900–1320.
constexpr AttackWindow kAttacks[] = {
    {30, 100, Calls(kBeams12)},     {100, 150, Calls(kVolley1)},     {0, 170, Calls(kTwins)},
    {200, 300, Calls(kBeams12)},    {220, 320, Calls(kBeams34)},     {240, 340, Calls(kBeams56)},
    {360, 500, Calls(kBeams12)},    {370, 510, Calls(kBeams34)},     {380, 520, Calls(kBeams56)},
    {450, 600, Calls(kRing)},       {400, 600, Calls(kWideVolleys)}, {600, 950, Calls(kTwins)},
    {650, 900, Calls(kVolleys45)},  {700, 900, Calls(kVolley1)},     {800, 950, Calls(kVolleys23)},
    {900, 1300, Calls(kBeams12)},   {910, 1310, Calls(kBeams34)},    {920, 1320, Calls(kBeams56)},
    {950, 1500, Calls(kVolleys45)}, {1100, 1500, Calls(kVolleys23)}, {1450, 1550, Calls(kTwins)},
    {1150, 1600, Calls(kRing)},
};

// The boss's patterns; its small spreads are moved and drawn but never armed
// here.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveAltBoss4ArcVolley4, DrawAltBoss4ArcVolley4),
    MoveDraw(MoveAltBoss4ArcVolley5, DrawAltBoss4ArcVolley5),
    MoveDraw(MoveAltBoss4ArcVolley2, DrawAltBoss4ArcVolley2),
    MoveDraw(MoveAltBoss4ArcVolley3, DrawAltBoss4ArcVolley3),
    MoveDraw(MoveAltBoss4WideArcVolleyLeft, DrawAltBoss4WideArcVolleyLeft),
    MoveDraw(MoveAltBoss4WideArcVolleyRight, DrawAltBoss4WideArcVolleyRight),
    MoveDraw(MoveAltBoss4ArcVolley1, DrawAltBoss4ArcVolley1),
    MoveDraw(MoveAltBoss4AimedBeam1, DrawAltBoss4AimedBeam1),
    MoveDraw(MoveAltBoss4AimedBeam2, DrawAltBoss4AimedBeam2),
    MoveDraw(MoveAltBoss4AimedBeam3, DrawAltBoss4AimedBeam3),
    MoveDraw(MoveAltBoss4AimedBeam4, DrawAltBoss4AimedBeam4),
    MoveDraw(MoveAltBoss4AimedBeam5, DrawAltBoss4AimedBeam5),
    MoveDraw(MoveAltBoss4AimedBeam6, DrawAltBoss4AimedBeam6),
    MoveDraw(MoveAltBoss4AimedRing, DrawAltBoss4AimedRing),
    MoveDraw(MoveAltBoss4SmallSpread1, DrawAltBoss4SmallSpread1),
    MoveDraw(MoveAltBoss4SmallSpread2, DrawAltBoss4SmallSpread2),
    MoveDraw(MoveAltBoss4SmallSpread3, DrawAltBoss4SmallSpread3),
    MoveDraw(MoveAltBoss4SmallSpread4, DrawAltBoss4SmallSpread4),
    MoveDraw(MoveAltBoss4SmallSpread5, DrawAltBoss4SmallSpread5),
    MoveDraw(MoveAltBoss4SmallSpread6, DrawAltBoss4SmallSpread6),
    MoveDraw(MoveAltBoss4SmallSpread7, DrawAltBoss4SmallSpread7),
    MoveDraw(MoveAltBoss4SmallSpread8, DrawAltBoss4SmallSpread8),
    MoveDraw(MoveAltBoss4SmallSpread9, DrawAltBoss4SmallSpread9),
    MoveDraw(MoveAltBoss4TwinDropInner, DrawAltBoss4TwinDropInner),
    MoveDraw(MoveAltBoss4TwinDropOuter, DrawAltBoss4TwinDropOuter),
};

}  // namespace

// The attack rows reach 1600, past the 1380 given to AttacksBelow and under the 1610 given to
// WrapsAt. ForcedEnd's 11000–11100 ends where the 1250–11100 span given to In ends.
extern constexpr StageBoss kSpareStageBBoss = BossPhase(&kAltBoss4Info, MoveAltBoss4, DrawAltBoss4, RunAltBoss4Defeat)
                                                  .In(1250, 11100)
                                                  .AttacksBelow(1380)
                                                  .WrapsAt(1610)
                                                  .Attacks(kAttacks)
                                                  .ForcedEnd(11000, 11100);
// Wraps all 25 pairs of kBossShots: five arc volleys, two wide volleys, six beams, the ring, nine
// small spreads and two twin drops.
const CallList kSpareStageBBossShots = Calls(kBossShots);
