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
#include "stages/script_conditions.h"
#include "stages/stage_row.h"

// Each one-entry array wraps a single call so a script can pass it to Calls, as
// kDipAndClimbSquadronFlights in squadrons.h does under EveryFrame; MoveDraw keeps the kind's Move
// ahead of its Draw.
inline constexpr StageCall kClimbSquadronLeftMoveDraw[] = {MoveDraw(MoveClimbSquadronLeft, DrawClimbSquadronLeft)};
inline constexpr StageCall kClimbSquadronRightMoveDraw[] = {MoveDraw(MoveClimbSquadronRight, DrawClimbSquadronRight)};
inline constexpr StageCall kCornerDiverLeftMoveDraw[] = {MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft)};
inline constexpr StageCall kCornerDiverRightMoveDraw[] = {MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight)};
// Both crossers in one block, left then right, each moved and then drawn; every two-sided block in
// this file keeps the left side first.
inline constexpr StageCall kCrossersMoveDraw[] = {MoveDraw(MoveCrosserLeft, DrawCrosserLeft),
                                                  MoveDraw(MoveCrosserRight, DrawCrosserRight)};
// Under kExtra each crosser gets a second Move with no Draw, so beside kCrossersMoveDraw they
// advance two steps in a frame with extra attacks yet are drawn once; without extra attacks both
// entries are skipped.
inline constexpr StageCall kCrossersMovedAgain[] = {{MoveCrosserLeft, kExtra}, {MoveCrosserRight, kExtra}};
inline constexpr StageCall kCruiserAMoveDraw[] = {MoveDraw(MoveCruiserA, DrawCruiserA)};
inline constexpr StageCall kCruiserBMoveDraw[] = {MoveDraw(MoveCruiserB, DrawCruiserB)};
inline constexpr StageCall kDipSquadronLeftMoveDraw[] = {MoveDraw(MoveDipSquadronLeft, DrawDipSquadronLeft)};
inline constexpr StageCall kDipSquadronRightMoveDraw[] = {MoveDraw(MoveDipSquadronRight, DrawDipSquadronRight)};
inline constexpr StageCall kDiveShipsMoveDraw[] = {MoveDraw(MoveDiveShipLeft, DrawDiveShipLeft),
                                                   MoveDraw(MoveDiveShipRight, DrawDiveShipRight)};
// Spawns both dive ships under kAlways and arms no shots, unlike kCrosserWave, which fires a
// stream right after each spawn.
inline constexpr StageCall kDiveShipsWave[] = {{SpawnDiveShipLeft, kAlways}, {SpawnDiveShipRight, kAlways}};
inline constexpr StageCall kGunshipLeftMoveDraw[] = {MoveDraw(MoveGunshipLeft, DrawGunshipLeft)};
inline constexpr StageCall kGunshipRightMoveDraw[] = {MoveDraw(MoveGunshipRight, DrawGunshipRight)};
inline constexpr StageCall kHoverShipsMoveDraw[] = {MoveDraw(MoveHoverShipLeft, DrawHoverShipLeft),
                                                    MoveDraw(MoveHoverShipRight, DrawHoverShipRight)};
inline constexpr StageCall kJetBomberMoveDraw[] = {MoveDraw(MoveJetBomber, DrawJetBomber)};
// Two steps a frame: a bare kAlways Move, then the MoveDraw pair, so the bomber is drawn only at
// its second position; kJetBomberMoveDraw is the one-step form.
inline constexpr StageCall kJetBomberTwoStepsMoveDraw[] = {{MoveJetBomber, kAlways},
                                                           MoveDraw(MoveJetBomber, DrawJetBomber)};
inline constexpr StageCall kJetCarrierMoveDraw[] = {MoveDraw(MoveJetCarrier, DrawJetCarrier)};
// The same two-step form for the jet carrier, as kStage1KindsBeforeClimbSquadrons does for the jet
// dropper.
inline constexpr StageCall kJetCarrierTwoStepsMoveDraw[] = {{MoveJetCarrier, kAlways},
                                                            MoveDraw(MoveJetCarrier, DrawJetCarrier)};
inline constexpr StageCall kLaneDiversMoveDraw[] = {MoveDraw(MoveLaneDiverLeft, DrawLaneDiverLeft),
                                                    MoveDraw(MoveLaneDiverRight, DrawLaneDiverRight)};
// Each lock squadron corner has its own block, so a script can fly any one alone, while
// kHomingAtLockSquadrons moves the lasers at all four together.
inline constexpr StageCall kLockSquadronBottomLeftMoveDraw[] = {
    MoveDraw(MoveLockSquadronBottomLeft, DrawLockSquadronBottomLeft)};
inline constexpr StageCall kLockSquadronBottomRightMoveDraw[] = {
    MoveDraw(MoveLockSquadronBottomRight, DrawLockSquadronBottomRight)};
inline constexpr StageCall kLockSquadronTopLeftMoveDraw[] = {
    MoveDraw(MoveLockSquadronTopLeft, DrawLockSquadronTopLeft)};
inline constexpr StageCall kLockSquadronTopRightMoveDraw[] = {
    MoveDraw(MoveLockSquadronTopRight, DrawLockSquadronTopRight)};
// Scheduling blocks hold no Move or Draw; squadrons.h runs the dip and climb ones inside During
// windows of the stage clock, such as 550 to 600 for the left dip squadron, while its MoveDraw
// block runs every frame.
inline constexpr StageCall kScheduleClimbSquadronLeft[] = {{ScheduleClimbSquadronLeft, kAlways}};
inline constexpr StageCall kScheduleClimbSquadronRight[] = {{ScheduleClimbSquadronRight, kAlways}};
inline constexpr StageCall kScheduleDipSquadronLeft[] = {{ScheduleDipSquadronLeft, kAlways}};
inline constexpr StageCall kScheduleDipSquadronRight[] = {{ScheduleDipSquadronRight, kAlways}};
inline constexpr StageCall kScheduleLockSquadronBottomLeft[] = {{ScheduleLockSquadronBottomLeft, kAlways}};
inline constexpr StageCall kScheduleLockSquadronBottomRight[] = {{ScheduleLockSquadronBottomRight, kAlways}};
inline constexpr StageCall kScheduleLockSquadronTopLeft[] = {{ScheduleLockSquadronTopLeft, kAlways}};
inline constexpr StageCall kScheduleLockSquadronTopRight[] = {{ScheduleLockSquadronTopRight, kAlways}};
inline constexpr StageCall kScheduleSquadronBottomLeft[] = {{ScheduleSquadronBottomLeft, kAlways}};
inline constexpr StageCall kScheduleSquadronBottomRight[] = {{ScheduleSquadronBottomRight, kAlways}};
// Both side divers spawned together, left first, with no shots armed.
inline constexpr StageCall kSideDiversWave[] = {{SpawnSideDiverLeft, kAlways}, {SpawnSideDiverRight, kAlways}};
// Corner divers spawn one side per block, unlike the paired waves; their drop shots are moved and
// drawn by kCornerDiverDropShots.
inline constexpr StageCall kSpawnCornerDiverLeft[] = {{SpawnCornerDiverLeft, kAlways}};
inline constexpr StageCall kSpawnCornerDiverRight[] = {{SpawnCornerDiverRight, kAlways}};
inline constexpr StageCall kSpawnJetDropper[] = {{SpawnJetDropper, kAlways}};
inline constexpr StageCall kSquadronBottomLeftMoveDraw[] = {MoveDraw(MoveSquadronBottomLeft, DrawSquadronBottomLeft)};
inline constexpr StageCall kSquadronBottomRightMoveDraw[] = {
    MoveDraw(MoveSquadronBottomRight, DrawSquadronBottomRight)};
inline constexpr StageCall kSweepersMoveDraw[] = {MoveDraw(MoveSweeperLeft, DrawSweeperLeft),
                                                  MoveDraw(MoveSweeperRight, DrawSweeperRight)};
// Each tracker wave spawns the ship and then fires its first aimed shot; that shot's Move and Draw
// live in kTrackerAndSlowDropperAimedShots.
inline constexpr StageCall kTrackerAWave[] = {{SpawnTrackerA, kAlways}, {FireTrackerAAimedShot1, kAlways}};
inline constexpr StageCall kTrackerBWave[] = {{SpawnTrackerB, kAlways}, {FireTrackerBAimedShot1, kAlways}};
inline constexpr StageCall kWhipShipsMoveDraw[] = {MoveDraw(MoveWhipShipLeft, DrawWhipShipLeft),
                                                   MoveDraw(MoveWhipShipRight, DrawWhipShipRight)};
// Spawns both whip ships; their whips are moved and drawn by kWhipShipWhips.
inline constexpr StageCall kWhipShipsWave[] = {{SpawnWhipShipLeft, kAlways}, {SpawnWhipShipRight, kAlways}};
