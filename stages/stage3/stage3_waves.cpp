#include "stages/stage3/stage3_waves.h"

#include "enemies/kinds/crosser_left_shots.h"
#include "enemies/kinds/crosser_right_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/gunship_left_shots.h"
#include "enemies/kinds/gunship_right_shots.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/lane_diver_left_shots.h"
#include "enemies/kinds/lane_diver_right_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/sweeper_left_shots.h"
#include "enemies/kinds/sweeper_right_shots.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;
constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
constexpr PlayCondition kDifficulty1 = PlayCondition::kDifficulty1;
constexpr PlayCondition kHarder = PlayCondition::kDifficulty2OrExtra;

// The enemy kinds' moves and draws and the waves of the stage clock, one list
// per line of the timeline; a line with several windows is one step each.
constexpr StageCall kLaneDivers[] = {
    MoveDraw(MoveLaneDiverLeft, DrawLaneDiverLeft),
    MoveDraw(MoveLaneDiverRight, DrawLaneDiverRight),
};

constexpr StageCall kLaneDiverWave[] = {{SpawnLaneDiverLeft, kAlways},
                                        {FireLaneDiverLeftAimedShot1, kAlways},
                                        {SpawnLaneDiverRight, kAlways},
                                        {FireLaneDiverRightAimedShot1, kAlways}};

constexpr StageCall kSquadronTopLeft[] = {
    MoveDraw(MoveSquadronTopLeft, DrawSquadronTopLeft),
};
constexpr StageCall kSquadronTopLeftWave[] = {{ScheduleSquadronTopLeft, kAlways}};

constexpr StageCall kSquadronTopRight[] = {
    MoveDraw(MoveSquadronTopRight, DrawSquadronTopRight),
};
constexpr StageCall kSquadronTopRightWave[] = {{ScheduleSquadronTopRight, kAlways}};

constexpr StageCall kSquadronBottomLeft[] = {
    MoveDraw(MoveSquadronBottomLeft, DrawSquadronBottomLeft),
};
constexpr StageCall kSquadronBottomLeftWave[] = {{ScheduleSquadronBottomLeft, kAlways}};

constexpr StageCall kSquadronBottomRight[] = {
    MoveDraw(MoveSquadronBottomRight, DrawSquadronBottomRight),
};
constexpr StageCall kSquadronBottomRightWave[] = {{ScheduleSquadronBottomRight, kAlways}};

constexpr StageCall kCrossers[] = {
    MoveDraw(MoveCrosserLeft, DrawCrosserLeft),
    MoveDraw(MoveCrosserRight, DrawCrosserRight),
};
constexpr StageCall kCrossersSecondMove[] = {{MoveCrosserLeft, kExtra}, {MoveCrosserRight, kExtra}};
constexpr StageCall kCrosserLeftWave[] = {{SpawnCrosserLeft, kAlways}, {FireCrosserLeftAimedStream1, kAlways}};

constexpr StageCall kCrosserLeftSideStreams[] = {{FireCrosserLeftAimedStream2, kHarder},
                                                 {FireCrosserLeftAimedStream3, kHarder}};
constexpr StageCall kCrosserLeftFirstDrop[] = {{FireCrosserLeftDropShot1, kDifficulty1}};
constexpr StageCall kCrosserLeftSideDrops[] = {{FireCrosserLeftDropShot2, kExtra}, {FireCrosserLeftDropShot3, kExtra}};
constexpr StageCall kCrosserRightWave[] = {{SpawnCrosserRight, kAlways}, {FireCrosserRightAimedStream1, kAlways}};

constexpr StageCall kCrosserRightSideStreams[] = {{FireCrosserRightAimedStream2, kHarder},
                                                  {FireCrosserRightAimedStream3, kHarder}};
constexpr StageCall kCrosserRightFirstDrop[] = {{FireCrosserRightDropShot1, kDifficulty1}};

constexpr StageCall kCrosserRightSideDrops[] = {{FireCrosserRightDropShot2, kExtra},
                                                {FireCrosserRightDropShot3, kExtra}};

// In the later crosser waves the right crosser's second drop needs no extra
// attacks, the left one's still does.
constexpr StageCall kCrosserRightSecondDrop[] = {{FireCrosserRightDropShot2, kAlways}};
constexpr StageCall kCrosserRightThirdDrop[] = {{FireCrosserRightDropShot3, kExtra}};

constexpr StageCall kSweepers[] = {
    MoveDraw(MoveSweeperLeft, DrawSweeperLeft),
    MoveDraw(MoveSweeperRight, DrawSweeperRight),
};
constexpr StageCall kSweepersSecondMove[] = {{MoveSweeperLeft, kExtra}, {MoveSweeperRight, kExtra}};
constexpr StageCall kSweeperLeftWave[] = {{SpawnSweeperLeft, kAlways}, {FireSweeperLeftAimedShot1, kAlways}};

constexpr StageCall kSweeperLeftStreams[] = {{FireSweeperLeftAimedStream1, kHarder},
                                             {FireSweeperLeftAimedStream2, kHarder}};
constexpr StageCall kSweeperLeftFirstDrop[] = {{FireSweeperLeftDropShot1, kDifficulty1}};

constexpr StageCall kSweeperLeftDropsAndRightWave[] = {{FireSweeperLeftDropShot2, kAlways},
                                                       {FireSweeperLeftDropShot3, kAlways},
                                                       {SpawnSweeperRight, kAlways},
                                                       {FireSweeperRightAimedShot1, kAlways}};

constexpr StageCall kSweeperRightStreams[] = {{FireSweeperRightAimedStream1, kHarder},
                                              {FireSweeperRightAimedStream2, kHarder}};
constexpr StageCall kSweeperRightFirstDrop[] = {{FireSweeperRightDropShot1, kDifficulty1}};
constexpr StageCall kSweeperRightDrops[] = {{FireSweeperRightDropShot2, kAlways}, {FireSweeperRightDropShot3, kAlways}};

constexpr StageCall kJetBomber[] = {
    MoveDraw(MoveJetBomber, DrawJetBomber),
};

constexpr StageCall kJetBomberWave[] = {{SpawnJetBomber, kAlways},
                                        {FireJetBomberDropShot1, kAlways},
                                        {FireJetBomberDropShot2, kAlways},
                                        {FireJetBomberDropShot3, kAlways}};

constexpr StageCall kJetBomberHarder[] = {
    {FireJetBomberDropShot4, kHarder}, {FireJetBomberDropShot5, kHarder}, {FireJetBomberShotColumn1, kHarder}};
constexpr StageCall kJetBomberExtra[] = {{FireJetBomberShotColumn2, kExtra}, {FireJetBomberShotColumn3, kExtra}};

constexpr StageCall kGunshipLeft[] = {
    MoveDraw(MoveGunshipLeft, DrawGunshipLeft),
};

constexpr StageCall kGunshipLeftWave[] = {
    {SpawnGunshipLeft, kAlways},
    {FireGunshipLeftDropShot1, kAlways},
    {FireGunshipLeftDropShot2, kAlways},
    {FireGunshipLeftDropShot3, kAlways},
    {FireGunshipLeftDropShot4, kAlways},
    {FireGunshipLeftDropShot5, kAlways},
    {ScheduleGunshipLeftAimedFan1, kAlways},
    {ScheduleGunshipLeftAimedFan2, kAlways},
    {ScheduleGunshipLeftAimedFan3, kAlways},
};

constexpr StageCall kGunshipRight[] = {
    MoveDraw(MoveGunshipRight, DrawGunshipRight),
};

constexpr StageCall kGunshipRightWave[] = {
    {SpawnGunshipRight, kAlways},
    {FireGunshipRightDropShot1, kAlways},
    {FireGunshipRightDropShot2, kAlways},
    {FireGunshipRightDropShot3, kAlways},
    {FireGunshipRightDropShot4, kAlways},
    {FireGunshipRightDropShot5, kAlways},
    {ScheduleGunshipRightAimedFan1, kAlways},
    {ScheduleGunshipRightAimedFan2, kAlways},
    {ScheduleGunshipRightAimedFan3, kAlways},
};

constexpr StageCall kCornerDiverLeft[] = {
    MoveDraw(MoveCornerDiverLeft, DrawCornerDiverLeft),
};
constexpr StageCall kCornerDiverLeftWave[] = {{SpawnCornerDiverLeft, kAlways}};

constexpr StageCall kCornerDiverRight[] = {
    MoveDraw(MoveCornerDiverRight, DrawCornerDiverRight),
};
constexpr StageCall kCornerDiverRightWave[] = {{SpawnCornerDiverRight, kAlways}};

constexpr StageCall kSideDivers[] = {
    MoveDraw(MoveSideDiverLeft, DrawSideDiverLeft),
    MoveDraw(MoveSideDiverRight, DrawSideDiverRight),
};
constexpr StageCall kSideDiverWave[] = {{SpawnSideDiverLeft, kAlways}, {SpawnSideDiverRight, kAlways}};

constexpr StageCall kCruiserA[] = {
    MoveDraw(MoveCruiserA, DrawCruiserA),
};
constexpr StageCall kCruiserAFirstWave[] = {{SpawnCruiserA, kAlways}, {ScheduleCruiserAAimedFan1, kAlways}};

constexpr StageCall kCruiserAFirstWaveHarder[] = {{ScheduleCruiserAAimedFan2, kHarder},
                                                  {ScheduleCruiserAAimedFan3, kHarder}};

constexpr StageCall kCruiserAFirstWaveExtra[] = {
    {ScheduleCruiserAAimedFan4, kExtra}, {ScheduleCruiserAAimedFan5, kExtra}, {ScheduleCruiserAAimedFan6, kExtra}};

constexpr StageCall kCruiserASecondWave[] = {{SpawnCruiserA, kAlways},
                                             {ScheduleCruiserAAimedFan1, kAlways},
                                             {ScheduleCruiserAAimedFan2, kAlways},
                                             {ScheduleCruiserAAimedFan3, kAlways},
                                             {ScheduleCruiserAAimedFan4, kAlways}};

constexpr StageCall kCruiserASecondWaveExtra[] = {{ScheduleCruiserAAimedFan5, kExtra},
                                                  {ScheduleCruiserAAimedFan6, kExtra}};

constexpr StageCall kLockSquadronTopLeft[] = {
    MoveDraw(MoveLockSquadronTopLeft, DrawLockSquadronTopLeft),
};
constexpr StageCall kLockSquadronTopLeftWave[] = {{ScheduleLockSquadronTopLeft, kAlways}};

constexpr StageCall kLockSquadronTopRight[] = {
    MoveDraw(MoveLockSquadronTopRight, DrawLockSquadronTopRight),
};
constexpr StageCall kLockSquadronTopRightWave[] = {{ScheduleLockSquadronTopRight, kAlways}};

constexpr StageCall kLockSquadronBottomLeft[] = {
    MoveDraw(MoveLockSquadronBottomLeft, DrawLockSquadronBottomLeft),
};
constexpr StageCall kLockSquadronBottomLeftWave[] = {{ScheduleLockSquadronBottomLeft, kAlways}};

constexpr StageCall kLockSquadronBottomRight[] = {
    MoveDraw(MoveLockSquadronBottomRight, DrawLockSquadronBottomRight),
};
constexpr StageCall kLockSquadronBottomRightWave[] = {{ScheduleLockSquadronBottomRight, kAlways}};

constexpr StageCall kDiveShips[] = {
    MoveDraw(MoveDiveShipLeft, DrawDiveShipLeft),
    MoveDraw(MoveDiveShipRight, DrawDiveShipRight),
};
constexpr StageCall kDiveShipsWave[] = {{SpawnDiveShipLeft, kAlways}, {SpawnDiveShipRight, kAlways}};
constexpr StageCall kDiveShipLeftWave[] = {{SpawnDiveShipLeft, kAlways}};
constexpr StageCall kDiveShipRightWave[] = {{SpawnDiveShipRight, kAlways}};

constexpr StageCall kWhipShips[] = {
    MoveDraw(MoveWhipShipLeft, DrawWhipShipLeft),
    MoveDraw(MoveWhipShipRight, DrawWhipShipRight),
};
constexpr StageCall kWhipShipsWave[] = {{SpawnWhipShipLeft, kAlways}, {SpawnWhipShipRight, kAlways}};

// The squadrons' and lane divers' shots close the enemies' part of the frame.
constexpr StageCall kSquadronAndLaneDiverShots[] = {
    MoveDraw(MoveSquadronTopLeftAimedStream1, DrawSquadronTopLeftAimedStream1),
    MoveDraw(MoveSquadronTopLeftAimedStream2, DrawSquadronTopLeftAimedStream2),
    MoveDraw(MoveSquadronTopRightAimedStream1, DrawSquadronTopRightAimedStream1),
    MoveDraw(MoveSquadronTopRightAimedStream2, DrawSquadronTopRightAimedStream2),
    MoveDraw(MoveSquadronBottomLeftAimedStream1, DrawSquadronBottomLeftAimedStream1),
    MoveDraw(MoveSquadronBottomLeftAimedStream2, DrawSquadronBottomLeftAimedStream2),
    MoveDraw(MoveSquadronBottomRightAimedStream1, DrawSquadronBottomRightAimedStream1),
    MoveDraw(MoveSquadronBottomRightAimedStream2, DrawSquadronBottomRightAimedStream2),
    MoveDraw(MoveLaneDiverLeftAimedShot1, DrawLaneDiverLeftAimedShot1),
    MoveDraw(MoveLaneDiverRightAimedShot1, DrawLaneDiverRightAimedShot1),
};

constexpr StageStep kEnemies[] = {
    EveryFrame(Calls(kLaneDivers)),
    During(130, 200, Calls(kLaneDiverWave)),
    During(1000, 1100, Calls(kLaneDiverWave)),
    EveryFrame(Calls(kSquadronTopLeft)),
    During(50, 100, Calls(kSquadronTopLeftWave)),
    During(500, 550, Calls(kSquadronTopLeftWave)),
    During(1300, 1350, Calls(kSquadronTopLeftWave)),
    EveryFrame(Calls(kSquadronTopRight)),
    During(150, 200, Calls(kSquadronTopRightWave)),
    During(500, 550, Calls(kSquadronTopRightWave)),
    During(1300, 1350, Calls(kSquadronTopRightWave)),
    EveryFrame(Calls(kSquadronBottomLeft)),
    During(150, 200, Calls(kSquadronBottomLeftWave)),
    During(1300, 1350, Calls(kSquadronBottomLeftWave)),
    EveryFrame(Calls(kSquadronBottomRight)),
    During(50, 100, Calls(kSquadronBottomRightWave)),
    During(1300, 1350, Calls(kSquadronBottomRightWave)),

    EveryFrame(Calls(kCrossers)),
    EveryFrame(Calls(kCrossersSecondMove)),
    During(360, 500, Calls(kCrosserLeftWave)),
    During(360, 410, Calls(kCrosserLeftSideStreams)),
    During(450, 500, Calls(kCrosserLeftSideStreams)),
    During(360, 500, Calls(kCrosserLeftFirstDrop)),
    During(360, 500, Calls(kCrosserLeftSideDrops)),
    During(360, 500, Calls(kCrosserRightWave)),
    During(360, 410, Calls(kCrosserRightSideStreams)),
    During(450, 500, Calls(kCrosserRightSideStreams)),
    During(360, 500, Calls(kCrosserRightFirstDrop)),
    During(360, 500, Calls(kCrosserRightSideDrops)),
    During(900, 1000, Calls(kCrosserLeftWave)),
    During(1220, 1400, Calls(kCrosserLeftWave)),
    During(900, 950, Calls(kCrosserLeftSideStreams)),
    During(900, 1000, Calls(kCrosserLeftFirstDrop)),
    During(1220, 1400, Calls(kCrosserLeftFirstDrop)),
    During(900, 1000, Calls(kCrosserLeftSideDrops)),
    During(1220, 1400, Calls(kCrosserLeftSideDrops)),
    During(900, 1000, Calls(kCrosserRightWave)),
    During(1220, 1400, Calls(kCrosserRightWave)),
    During(900, 950, Calls(kCrosserRightSideStreams)),
    During(900, 1000, Calls(kCrosserRightFirstDrop)),
    During(1220, 1400, Calls(kCrosserRightFirstDrop)),
    During(900, 1000, Calls(kCrosserRightSecondDrop)),
    During(1220, 1400, Calls(kCrosserRightSecondDrop)),
    During(900, 1000, Calls(kCrosserRightThirdDrop)),
    During(1220, 1400, Calls(kCrosserRightThirdDrop)),

    EveryFrame(Calls(kSweepers)),
    EveryFrame(Calls(kSweepersSecondMove)),
    During(360, 400, Calls(kSweeperLeftWave)),
    During(900, 1000, Calls(kSweeperLeftWave)),
    During(1300, 1450, Calls(kSweeperLeftWave)),
    During(360, 400, Calls(kSweeperLeftStreams)),
    During(950, 1000, Calls(kSweeperLeftStreams)),
    During(360, 400, Calls(kSweeperLeftFirstDrop)),
    During(900, 1000, Calls(kSweeperLeftFirstDrop)),
    During(1300, 1450, Calls(kSweeperLeftFirstDrop)),
    During(360, 400, Calls(kSweeperLeftDropsAndRightWave)),
    During(900, 1000, Calls(kSweeperLeftDropsAndRightWave)),
    During(1300, 1450, Calls(kSweeperLeftDropsAndRightWave)),
    During(360, 400, Calls(kSweeperRightStreams)),
    During(950, 1000, Calls(kSweeperRightStreams)),
    During(360, 400, Calls(kSweeperRightFirstDrop)),
    During(900, 1000, Calls(kSweeperRightFirstDrop)),
    During(1300, 1450, Calls(kSweeperRightFirstDrop)),
    During(360, 400, Calls(kSweeperRightDrops)),
    During(900, 1000, Calls(kSweeperRightDrops)),
    During(1300, 1450, Calls(kSweeperRightDrops)),

    EveryFrame(Calls(kJetBomber)),
    During(550, 800, Calls(kJetBomberWave)),
    During(550, 800, Calls(kJetBomberHarder)),
    During(550, 800, Calls(kJetBomberExtra)),
    EveryFrame(Calls(kGunshipLeft)),
    During(550, 590, Calls(kGunshipLeftWave)),
    During(1100, 1200, Calls(kGunshipLeftWave)),
    EveryFrame(Calls(kGunshipRight)),
    During(550, 590, Calls(kGunshipRightWave)),
    During(1100, 1200, Calls(kGunshipRightWave)),
    EveryFrame(Calls(kCornerDiverLeft)),
    During(700, 750, Calls(kCornerDiverLeftWave)),
    EveryFrame(Calls(kCornerDiverRight)),
    During(700, 750, Calls(kCornerDiverRightWave)),
    EveryFrame(Calls(kSideDivers)),
    During(900, 1000, Calls(kSideDiverWave)),

    EveryFrame(Calls(kCruiserA)),
    During(200, 500, Calls(kCruiserAFirstWave)),
    During(200, 500, Calls(kCruiserAFirstWaveHarder)),
    During(200, 500, Calls(kCruiserAFirstWaveExtra)),
    During(850, 950, Calls(kCruiserASecondWave)),
    During(850, 950, Calls(kCruiserASecondWaveExtra)),

    EveryFrame(Calls(kLockSquadronTopLeft)),
    During(200, 240, Calls(kLockSquadronTopLeftWave)),
    EveryFrame(Calls(kLockSquadronTopRight)),
    During(240, 280, Calls(kLockSquadronTopRightWave)),
    EveryFrame(Calls(kLockSquadronBottomLeft)),
    During(280, 320, Calls(kLockSquadronBottomLeftWave)),
    During(640, 680, Calls(kLockSquadronBottomLeftWave)),
    EveryFrame(Calls(kLockSquadronBottomRight)),
    During(320, 360, Calls(kLockSquadronBottomRightWave)),
    During(640, 680, Calls(kLockSquadronBottomRightWave)),

    // The two single dive windows overlap in 830-860, where both run.
    EveryFrame(Calls(kDiveShips)),
    During(600, 630, Calls(kDiveShipsWave)),
    During(800, 860, Calls(kDiveShipLeftWave)),
    During(830, 880, Calls(kDiveShipRightWave)),
    EveryFrame(Calls(kWhipShips)),
    During(1200, 1270, Calls(kWhipShipsWave)),

    EveryFrame(Calls(kSquadronAndLaneDiverShots)),
};

// The enemy shot groups. The first drop shots of the crossers and sweepers
// are fired at Difficulty 1 but moved and drawn only with extra attacks: at
// Difficulty 1 without them they wait where they were armed, harmless.
constexpr StageCall kEnemyShots[] = {
    MoveDraw(MoveCrosserLeftDropShot1, DrawCrosserLeftDropShot1, kExtra),
    MoveDraw(MoveCrosserLeftDropShot2, DrawCrosserLeftDropShot2),
    MoveDraw(MoveCrosserLeftDropShot3, DrawCrosserLeftDropShot3),
    MoveDraw(MoveCrosserRightDropShot1, DrawCrosserRightDropShot1, kExtra),
    MoveDraw(MoveCrosserRightDropShot2, DrawCrosserRightDropShot2),
    MoveDraw(MoveCrosserRightDropShot3, DrawCrosserRightDropShot3),
    MoveDraw(MoveSweeperLeftDropShot1, DrawSweeperLeftDropShot1, kExtra),
    MoveDraw(MoveSweeperLeftDropShot2, DrawSweeperLeftDropShot2),
    MoveDraw(MoveSweeperLeftDropShot3, DrawSweeperLeftDropShot3),
    MoveDraw(MoveSweeperRightDropShot1, DrawSweeperRightDropShot1, kExtra),
    MoveDraw(MoveSweeperRightDropShot2, DrawSweeperRightDropShot2),
    MoveDraw(MoveSweeperRightDropShot3, DrawSweeperRightDropShot3),
    {MoveCrosserLeftDropShot1, kExtra},
    {MoveCrosserLeftDropShot2, kExtra},
    {MoveCrosserLeftDropShot3, kExtra},
    {MoveCrosserRightDropShot1, kExtra},
    {MoveCrosserRightDropShot2, kExtra},
    {MoveCrosserRightDropShot3, kExtra},
    {MoveSweeperLeftDropShot1, kExtra},
    {MoveSweeperLeftDropShot2, kExtra},
    {MoveSweeperLeftDropShot3, kExtra},
    {MoveSweeperRightDropShot1, kExtra},
    {MoveSweeperRightDropShot2, kExtra},
    {MoveSweeperRightDropShot3, kExtra},
    MoveDraw(MoveCrosserLeftAimedStream2, DrawCrosserLeftAimedStream2),
    MoveDraw(MoveCrosserLeftAimedStream3, DrawCrosserLeftAimedStream3),
    MoveDraw(MoveCrosserLeftAimedStream1, DrawCrosserLeftAimedStream1),
    MoveDraw(MoveCrosserRightAimedStream2, DrawCrosserRightAimedStream2),
    MoveDraw(MoveCrosserRightAimedStream3, DrawCrosserRightAimedStream3),
    MoveDraw(MoveCrosserRightAimedStream1, DrawCrosserRightAimedStream1),
    MoveDraw(MoveSweeperLeftAimedShot1, DrawSweeperLeftAimedShot1),
    MoveDraw(MoveSweeperLeftAimedStream1, DrawSweeperLeftAimedStream1),
    MoveDraw(MoveSweeperLeftAimedStream2, DrawSweeperLeftAimedStream2),
    MoveDraw(MoveSweeperRightAimedShot1, DrawSweeperRightAimedShot1),
    MoveDraw(MoveSweeperRightAimedStream1, DrawSweeperRightAimedStream1),
    MoveDraw(MoveSweeperRightAimedStream2, DrawSweeperRightAimedStream2),
    MoveDraw(MoveJetBomberDropShot1, DrawJetBomberDropShot1),
    MoveDraw(MoveJetBomberDropShot2, DrawJetBomberDropShot2),
    MoveDraw(MoveJetBomberDropShot3, DrawJetBomberDropShot3),
    MoveDraw(MoveJetBomberDropShot4, DrawJetBomberDropShot4),
    MoveDraw(MoveJetBomberDropShot5, DrawJetBomberDropShot5),
    MoveDraw(MoveJetBomberShotColumn1, DrawJetBomberShotColumn1),
    MoveDraw(MoveJetBomberShotColumn2, DrawJetBomberShotColumn2),
    MoveDraw(MoveJetBomberShotColumn3, DrawJetBomberShotColumn3),
    MoveDraw(MoveJetBomberShotColumn4, DrawJetBomberShotColumn4),
    MoveDraw(MoveJetBomberShotColumn5, DrawJetBomberShotColumn5),
    {MoveJetBomberDropShot1, kExtra},
    {MoveJetBomberDropShot2, kExtra},
    {MoveJetBomberDropShot3, kExtra},
    {MoveJetBomberDropShot4, kExtra},
    {MoveJetBomberDropShot5, kExtra},
    MoveDraw(MoveGunshipLeftDropShot1, DrawGunshipLeftDropShot1),
    MoveDraw(MoveGunshipLeftDropShot2, DrawGunshipLeftDropShot2),
    MoveDraw(MoveGunshipLeftDropShot3, DrawGunshipLeftDropShot3),
    MoveDraw(MoveGunshipLeftDropShot4, DrawGunshipLeftDropShot4),
    MoveDraw(MoveGunshipLeftDropShot5, DrawGunshipLeftDropShot5),
    MoveDraw(MoveGunshipLeftAimedFan1, DrawGunshipLeftAimedFan1),
    MoveDraw(MoveGunshipLeftAimedFan2, DrawGunshipLeftAimedFan2),
    MoveDraw(MoveGunshipLeftAimedFan3, DrawGunshipLeftAimedFan3),
    MoveDraw(MoveGunshipRightDropShot1, DrawGunshipRightDropShot1),
    MoveDraw(MoveGunshipRightDropShot2, DrawGunshipRightDropShot2),
    MoveDraw(MoveGunshipRightDropShot3, DrawGunshipRightDropShot3),
    MoveDraw(MoveGunshipRightDropShot4, DrawGunshipRightDropShot4),
    MoveDraw(MoveGunshipRightDropShot5, DrawGunshipRightDropShot5),
    MoveDraw(MoveGunshipRightAimedFan1, DrawGunshipRightAimedFan1),
    MoveDraw(MoveGunshipRightAimedFan2, DrawGunshipRightAimedFan2),
    MoveDraw(MoveGunshipRightAimedFan3, DrawGunshipRightAimedFan3),
    MoveDraw(MoveCruiserAAimedFan4, DrawCruiserAAimedFan4),
    MoveDraw(MoveCruiserAAimedFan1, DrawCruiserAAimedFan1),
    MoveDraw(MoveCruiserAAimedFan2, DrawCruiserAAimedFan2),
    MoveDraw(MoveCruiserAAimedFan3, DrawCruiserAAimedFan3),
    MoveDraw(MoveDiveShipLeftSpreadDrop1, DrawDiveShipLeftSpreadDrop1),
    MoveDraw(MoveDiveShipRightSpreadDrop1, DrawDiveShipRightSpreadDrop1),
    MoveDraw(MoveWhipShipLeftQuadDrop1, DrawWhipShipLeftQuadDrop1),
    MoveDraw(MoveWhipShipRightQuadDrop1, DrawWhipShipRightQuadDrop1),
    MoveDraw(MoveWhipShipLeftWhip1, DrawWhipShipLeftWhip1),
    MoveDraw(MoveWhipShipLeftWhip2, DrawWhipShipLeftWhip2),
    MoveDraw(MoveWhipShipRightWhip1, DrawWhipShipRightWhip1),
    MoveDraw(MoveWhipShipRightWhip2, DrawWhipShipRightWhip2),
};

}  // namespace

const StepList kStage3Enemies = Steps(kEnemies);
const CallList kStage3EnemyShots = Calls(kEnemyShots);
