/*
 * Gives each of the JetCarrier's four shot groups no-argument Fire, Move and Draw functions. Each
 * passes the group's constant from jet_carrier_shots.h to the shared column or drop-shot routine.
 * The column comes first here, as in the header's reset order.
 */
#include "enemies/kinds/jet_carrier_shots.h"

void FireJetCarrierShotColumn1() { FireShotColumns(kJetCarrierShotColumn1); }
void MoveJetCarrierShotColumn1() { MoveShotColumns(kJetCarrierShotColumn1); }
void DrawJetCarrierShotColumn1() { DrawShotColumns(kJetCarrierShotColumn1); }

void FireJetCarrierDropShot1() { FireDropShots(kJetCarrierDropShot1); }
void MoveJetCarrierDropShot1() { MoveDropShots(kJetCarrierDropShot1); }
void DrawJetCarrierDropShot1() { DrawDropShots(kJetCarrierDropShot1); }

void FireJetCarrierDropShot2() { FireDropShots(kJetCarrierDropShot2); }
void MoveJetCarrierDropShot2() { MoveDropShots(kJetCarrierDropShot2); }
void DrawJetCarrierDropShot2() { DrawDropShots(kJetCarrierDropShot2); }

void FireJetCarrierDropShot3() { FireDropShots(kJetCarrierDropShot3); }
void MoveJetCarrierDropShot3() { MoveDropShots(kJetCarrierDropShot3); }
void DrawJetCarrierDropShot3() { DrawDropShots(kJetCarrierDropShot3); }
