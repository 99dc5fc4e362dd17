/*
 * Gives each of the JetBomber's ten shot groups three no-argument functions, Fire, Move and Draw.
 * Each function passes that group's constant from jet_bomber_shots.h to the shared drop-shot or
 * shot-column routine. The functions hold no state of their own, so a group's behaviour is set
 * wholly by its constant and the shared routine.
 */
#include "enemies/kinds/jet_bomber_shots.h"

// The five drop groups come first, in the header's reset order.
void FireJetBomberDropShot1() { FireDropShots(kJetBomberDropShot1); }
void MoveJetBomberDropShot1() { MoveDropShots(kJetBomberDropShot1); }
void DrawJetBomberDropShot1() { DrawDropShots(kJetBomberDropShot1); }

void FireJetBomberDropShot2() { FireDropShots(kJetBomberDropShot2); }
void MoveJetBomberDropShot2() { MoveDropShots(kJetBomberDropShot2); }
void DrawJetBomberDropShot2() { DrawDropShots(kJetBomberDropShot2); }

void FireJetBomberDropShot3() { FireDropShots(kJetBomberDropShot3); }
void MoveJetBomberDropShot3() { MoveDropShots(kJetBomberDropShot3); }
void DrawJetBomberDropShot3() { DrawDropShots(kJetBomberDropShot3); }

void FireJetBomberDropShot4() { FireDropShots(kJetBomberDropShot4); }
void MoveJetBomberDropShot4() { MoveDropShots(kJetBomberDropShot4); }
void DrawJetBomberDropShot4() { DrawDropShots(kJetBomberDropShot4); }

void FireJetBomberDropShot5() { FireDropShots(kJetBomberDropShot5); }
void MoveJetBomberDropShot5() { MoveDropShots(kJetBomberDropShot5); }
void DrawJetBomberDropShot5() { DrawDropShots(kJetBomberDropShot5); }

// The five columns follow, wired to the ShotColumns routines. As with the drops, the three
// functions of a group must name the same constant.
void FireJetBomberShotColumn1() { FireShotColumns(kJetBomberShotColumn1); }
void MoveJetBomberShotColumn1() { MoveShotColumns(kJetBomberShotColumn1); }
void DrawJetBomberShotColumn1() { DrawShotColumns(kJetBomberShotColumn1); }

void FireJetBomberShotColumn2() { FireShotColumns(kJetBomberShotColumn2); }
void MoveJetBomberShotColumn2() { MoveShotColumns(kJetBomberShotColumn2); }
void DrawJetBomberShotColumn2() { DrawShotColumns(kJetBomberShotColumn2); }

void FireJetBomberShotColumn3() { FireShotColumns(kJetBomberShotColumn3); }
void MoveJetBomberShotColumn3() { MoveShotColumns(kJetBomberShotColumn3); }
void DrawJetBomberShotColumn3() { DrawShotColumns(kJetBomberShotColumn3); }

void FireJetBomberShotColumn4() { FireShotColumns(kJetBomberShotColumn4); }
void MoveJetBomberShotColumn4() { MoveShotColumns(kJetBomberShotColumn4); }
void DrawJetBomberShotColumn4() { DrawShotColumns(kJetBomberShotColumn4); }

void FireJetBomberShotColumn5() { FireShotColumns(kJetBomberShotColumn5); }
void MoveJetBomberShotColumn5() { MoveShotColumns(kJetBomberShotColumn5); }
void DrawJetBomberShotColumn5() { DrawShotColumns(kJetBomberShotColumn5); }
