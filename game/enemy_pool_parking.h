// Parks every enemy pool at the start of a stage.
#pragma once

// Every record cleared (explosion counters, entry timers, phase, hit count and
// hit guard too) and set to (-500, 2550), or (-500, -500) for the carriers,
// bombers and five-ship squadrons.
void ParkEnemyPools();
