// The kinds' one-line lists that several stage scripts run alike: each
// kind's move and draw of every frame, its arming call, named once.
#pragma once

#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "stages/stage_row.h"

inline constexpr StageCall kClimbSquadronLeftMoveDraw[] = {MoveDraw(MoveClimbSquadronLeft, DrawClimbSquadronLeft)};
inline constexpr StageCall kClimbSquadronRightMoveDraw[] = {MoveDraw(MoveClimbSquadronRight, DrawClimbSquadronRight)};
inline constexpr StageCall kCornerDiverLeftMoveDraw[] = {MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft)};
inline constexpr StageCall kCornerDiverRightMoveDraw[] = {MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight)};
inline constexpr StageCall kCrossersMoveDraw[] = {MoveDraw(MoveCrosserLeft, DrawCrosserLeft),
                                                  MoveDraw(MoveCrosserRight, DrawCrosserRight)};
inline constexpr StageCall kCrossersMovedAgain[] = {{MoveCrosserLeft, PlayCondition::kExtraAttacks1},
                                                    {MoveCrosserRight, PlayCondition::kExtraAttacks1}};
inline constexpr StageCall kCruiserAMoveDraw[] = {MoveDraw(MoveCruiserA, DrawCruiserA)};
inline constexpr StageCall kCruiserBMoveDraw[] = {MoveDraw(MoveCruiserB, DrawCruiserB)};
inline constexpr StageCall kDipSquadronLeftMoveDraw[] = {MoveDraw(MoveDipSquadronLeft, DrawDipSquadronLeft)};
inline constexpr StageCall kDipSquadronRightMoveDraw[] = {MoveDraw(MoveDipSquadronRight, DrawDipSquadronRight)};
inline constexpr StageCall kDiveShipsMoveDraw[] = {MoveDraw(MoveDiveShipLeft, DrawDiveShipLeft),
                                                   MoveDraw(MoveDiveShipRight, DrawDiveShipRight)};
inline constexpr StageCall kDiveShipsWave[] = {{SpawnDiveShipLeft, PlayCondition::kAlways},
                                               {SpawnDiveShipRight, PlayCondition::kAlways}};
inline constexpr StageCall kGunshipLeftMoveDraw[] = {MoveDraw(MoveGunshipLeft, DrawGunshipLeft)};
inline constexpr StageCall kGunshipRightMoveDraw[] = {MoveDraw(MoveGunshipRight, DrawGunshipRight)};
inline constexpr StageCall kHoverShipsMoveDraw[] = {MoveDraw(MoveHoverShipLeft, DrawHoverShipLeft),
                                                    MoveDraw(MoveHoverShipRight, DrawHoverShipRight)};
inline constexpr StageCall kJetBomberMoveDraw[] = {MoveDraw(MoveJetBomber, DrawJetBomber)};
inline constexpr StageCall kJetBomberTwoStepsMoveDraw[] = {{MoveJetBomber, PlayCondition::kAlways},
                                                           MoveDraw(MoveJetBomber, DrawJetBomber)};
inline constexpr StageCall kJetCarrierMoveDraw[] = {MoveDraw(MoveJetCarrier, DrawJetCarrier)};
inline constexpr StageCall kJetCarrierTwoStepsMoveDraw[] = {{MoveJetCarrier, PlayCondition::kAlways},
                                                            MoveDraw(MoveJetCarrier, DrawJetCarrier)};
inline constexpr StageCall kLaneDiversMoveDraw[] = {MoveDraw(MoveLaneDiverLeft, DrawLaneDiverLeft),
                                                    MoveDraw(MoveLaneDiverRight, DrawLaneDiverRight)};
inline constexpr StageCall kLockSquadronBottomLeftMoveDraw[] = {
    MoveDraw(MoveLockSquadronBottomLeft, DrawLockSquadronBottomLeft)};
inline constexpr StageCall kLockSquadronBottomRightMoveDraw[] = {
    MoveDraw(MoveLockSquadronBottomRight, DrawLockSquadronBottomRight)};
inline constexpr StageCall kLockSquadronTopLeftMoveDraw[] = {
    MoveDraw(MoveLockSquadronTopLeft, DrawLockSquadronTopLeft)};
inline constexpr StageCall kLockSquadronTopRightMoveDraw[] = {
    MoveDraw(MoveLockSquadronTopRight, DrawLockSquadronTopRight)};
inline constexpr StageCall kScheduleClimbSquadronLeft[] = {{ScheduleClimbSquadronLeft, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleClimbSquadronRight[] = {{ScheduleClimbSquadronRight, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleDipSquadronLeft[] = {{ScheduleDipSquadronLeft, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleDipSquadronRight[] = {{ScheduleDipSquadronRight, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleLockSquadronBottomLeft[] = {
    {ScheduleLockSquadronBottomLeft, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleLockSquadronBottomRight[] = {
    {ScheduleLockSquadronBottomRight, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleLockSquadronTopLeft[] = {{ScheduleLockSquadronTopLeft, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleLockSquadronTopRight[] = {{ScheduleLockSquadronTopRight, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleSquadronBottomLeft[] = {{ScheduleSquadronBottomLeft, PlayCondition::kAlways}};
inline constexpr StageCall kScheduleSquadronBottomRight[] = {{ScheduleSquadronBottomRight, PlayCondition::kAlways}};
inline constexpr StageCall kSideDiversWave[] = {{SpawnSideDiverLeft, PlayCondition::kAlways},
                                                {SpawnSideDiverRight, PlayCondition::kAlways}};
inline constexpr StageCall kSpawnCornerDiverLeft[] = {{SpawnCornerDiverLeft, PlayCondition::kAlways}};
inline constexpr StageCall kSpawnCornerDiverRight[] = {{SpawnCornerDiverRight, PlayCondition::kAlways}};
inline constexpr StageCall kSpawnJetDropper[] = {{SpawnJetDropper, PlayCondition::kAlways}};
inline constexpr StageCall kSquadronBottomLeftMoveDraw[] = {MoveDraw(MoveSquadronBottomLeft, DrawSquadronBottomLeft)};
inline constexpr StageCall kSquadronBottomRightMoveDraw[] = {
    MoveDraw(MoveSquadronBottomRight, DrawSquadronBottomRight)};
inline constexpr StageCall kSweepersMoveDraw[] = {MoveDraw(MoveSweeperLeft, DrawSweeperLeft),
                                                  MoveDraw(MoveSweeperRight, DrawSweeperRight)};
inline constexpr StageCall kTrackerAWave[] = {{SpawnTrackerA, PlayCondition::kAlways},
                                              {FireTrackerAAimedShot1, PlayCondition::kAlways}};
inline constexpr StageCall kTrackerBWave[] = {{SpawnTrackerB, PlayCondition::kAlways},
                                              {FireTrackerBAimedShot1, PlayCondition::kAlways}};
inline constexpr StageCall kWhipShipsMoveDraw[] = {MoveDraw(MoveWhipShipLeft, DrawWhipShipLeft),
                                                   MoveDraw(MoveWhipShipRight, DrawWhipShipRight)};
inline constexpr StageCall kWhipShipsWave[] = {{SpawnWhipShipLeft, PlayCondition::kAlways},
                                               {SpawnWhipShipRight, PlayCondition::kAlways}};
