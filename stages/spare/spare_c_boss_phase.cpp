/*
 * Defines the AltBoss5 fight of spare stage C as constant data: call lists that schedule arc
 * volleys or the borrowed ring and fire the nine small spreads, a table of attack windows on the
 * boss's counter that picks which lists run, and a move-and-draw list for every pattern those
 * lists arm. BossPhase joins the boss's info, move, draw and defeat routines with the windows and
 * its counter settings into kSpareStageCBoss. The stage row reads that phase together with
 * kSpareStageCBossShots.
 */
#include "stages/spare/spare_c_boss_phase.h"

#include "stages/script_conditions.h"
#include "stages/spare/alt_boss5_body.h"
#include "stages/spare/alt_boss5_spreads.h"
#include "stages/spare/alt_boss5_volleys.h"
#include "stages/stage5/boss5_aimed.h"

namespace {

// The boss's attack windows, on its counter; it borrows the stage-5 boss's
// fifth aimed ring. At 800 the two volley windows meet, and volleys 4 and 5
// are scheduled twice in that frame; the windows ending at 1220 end in effect
// there, where the counter wraps.
constexpr StageCall kVolleys45[] = {{ScheduleAltBoss5ArcVolley4, kAlways}, {ScheduleAltBoss5ArcVolley5, kAlways}};
constexpr StageCall kVolleys23[] = {{ScheduleAltBoss5ArcVolley2, kAlways}, {ScheduleAltBoss5ArcVolley3, kAlways}};
constexpr StageCall kVolley1[] = {{ScheduleAltBoss5ArcVolley1, kAlways}};
constexpr StageCall kRing[] = {{ScheduleBoss5AimedRing5, kAlways}};

// All nine small spreads fire together; the table arms them in 390–460 and again in 1140–1200.
constexpr StageCall kSpreads[] = {
    {FireAltBoss5SmallSpread1, kAlways}, {FireAltBoss5SmallSpread2, kAlways}, {FireAltBoss5SmallSpread3, kAlways},
    {FireAltBoss5SmallSpread4, kAlways}, {FireAltBoss5SmallSpread5, kAlways}, {FireAltBoss5SmallSpread6, kAlways},
    {FireAltBoss5SmallSpread7, kAlways}, {FireAltBoss5SmallSpread8, kAlways}, {FireAltBoss5SmallSpread9, kAlways},
};

// Ring and volleys 4 and 5 sit in one list, so the single 460–800 row arms all three.
constexpr StageCall kRingAndVolleys45[] = {
    {ScheduleBoss5AimedRing5, kAlways}, {ScheduleAltBoss5ArcVolley4, kAlways}, {ScheduleAltBoss5ArcVolley5, kAlways}};

// Volleys 4 and 5 come first, then 2 and 3; this one list covers the long 800–1220 row.
constexpr StageCall kVolleys4523[] = {
    {ScheduleAltBoss5ArcVolley4, kAlways},
    {ScheduleAltBoss5ArcVolley5, kAlways},
    {ScheduleAltBoss5ArcVolley2, kAlways},
    {ScheduleAltBoss5ArcVolley3, kAlways},
};

// Rows overlap. At 420 the lone volley 1 (360–460) and the spreads (390–460) are both live. At
// 1020, kVolleys4523 and the ring row (1000–1050) together arm the ring and volleys 2 to 5.
constexpr AttackWindow kAttacks[] = {
    {20, 80, Calls(kVolleys45)},          {80, 160, Calls(kVolleys23)},
    {160, 260, Calls(kVolley1)},          {260, 360, Calls(kRing)},
    {360, 460, Calls(kVolley1)},          {390, 460, Calls(kSpreads)},
    {460, 800, Calls(kRingAndVolleys45)}, {800, 1220, Calls(kVolleys4523)},
    {1000, 1050, Calls(kRing)},           {1140, 1200, Calls(kSpreads)},
};

// The boss's patterns, drawn under the enemies and the ship in this stage.
constexpr StageCall kBossShots[] = {
    MoveDraw(MoveAltBoss5ArcVolley4, DrawAltBoss5ArcVolley4),
    MoveDraw(MoveAltBoss5ArcVolley5, DrawAltBoss5ArcVolley5),
    MoveDraw(MoveAltBoss5ArcVolley2, DrawAltBoss5ArcVolley2),
    MoveDraw(MoveAltBoss5ArcVolley3, DrawAltBoss5ArcVolley3),
    MoveDraw(MoveAltBoss5ArcVolley1, DrawAltBoss5ArcVolley1),
    MoveDraw(MoveBoss5AimedRing5, DrawBoss5AimedRing5),
    MoveDraw(MoveAltBoss5SmallSpread1, DrawAltBoss5SmallSpread1),
    MoveDraw(MoveAltBoss5SmallSpread2, DrawAltBoss5SmallSpread2),
    MoveDraw(MoveAltBoss5SmallSpread3, DrawAltBoss5SmallSpread3),
    MoveDraw(MoveAltBoss5SmallSpread4, DrawAltBoss5SmallSpread4),
    MoveDraw(MoveAltBoss5SmallSpread5, DrawAltBoss5SmallSpread5),
    MoveDraw(MoveAltBoss5SmallSpread6, DrawAltBoss5SmallSpread6),
    MoveDraw(MoveAltBoss5SmallSpread7, DrawAltBoss5SmallSpread7),
    MoveDraw(MoveAltBoss5SmallSpread8, DrawAltBoss5SmallSpread8),
    MoveDraw(MoveAltBoss5SmallSpread9, DrawAltBoss5SmallSpread9),
};

}  // namespace

// The last spreads row ends at 1200, the value given to AttacksBelow. ForcedEnd's 11000–11100 ends
// where the 1800–11100 span given to In ends.
extern constexpr StageBoss kSpareStageCBoss = BossPhase(&kAltBoss5Info, MoveAltBoss5, DrawAltBoss5, RunAltBoss5Defeat)
                                                  .In(1800, 11100)
                                                  .AttacksBelow(1200)
                                                  .WrapsAt(1220)
                                                  .Attacks(kAttacks)
                                                  .ForcedEnd(11000, 11100);
// Wraps all 15 pairs: five arc volleys, the ring and nine small spreads.
const CallList kSpareStageCBossShots = Calls(kBossShots);
