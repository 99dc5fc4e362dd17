// Call blocks of the jet bombers that several stage scripts run alike, named once.
#pragma once

#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "stages/script_conditions.h"
#include "stages/stage_row.h"

// The jet bomber's five drop shots, each moved and then drawn.
inline constexpr StageCall kJetBomberDropShots[] = {
    MoveDraw(MoveJetBomberDropShot1, DrawJetBomberDropShot1), MoveDraw(MoveJetBomberDropShot2, DrawJetBomberDropShot2),
    MoveDraw(MoveJetBomberDropShot3, DrawJetBomberDropShot3), MoveDraw(MoveJetBomberDropShot4, DrawJetBomberDropShot4),
    MoveDraw(MoveJetBomberDropShot5, DrawJetBomberDropShot5),
};
// Its drop shots, then its five shot columns.
inline constexpr StageCall kJetBomberShots[] = {
    Block(kJetBomberDropShots),
    MoveDraw(MoveJetBomberShotColumn1, DrawJetBomberShotColumn1),
    MoveDraw(MoveJetBomberShotColumn2, DrawJetBomberShotColumn2),
    MoveDraw(MoveJetBomberShotColumn3, DrawJetBomberShotColumn3),
    MoveDraw(MoveJetBomberShotColumn4, DrawJetBomberShotColumn4),
    MoveDraw(MoveJetBomberShotColumn5, DrawJetBomberShotColumn5),
};
// With extra attacks the drop shots move a second step.
inline constexpr StageCall kJetBomberDropShotsMovedAgain[] = {
    {MoveJetBomberDropShot1, kExtra}, {MoveJetBomberDropShot2, kExtra}, {MoveJetBomberDropShot3, kExtra},
    {MoveJetBomberDropShot4, kExtra}, {MoveJetBomberDropShot5, kExtra},
};
// A jet bomber sent in with its five drop shots armed.
inline constexpr StageCall kJetBomberDropWave[] = {
    {SpawnJetBomber, kAlways},         {FireJetBomberDropShot1, kAlways}, {FireJetBomberDropShot2, kAlways},
    {FireJetBomberDropShot3, kAlways}, {FireJetBomberDropShot4, kAlways}, {FireJetBomberDropShot5, kAlways},
};
