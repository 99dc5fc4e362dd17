// Every global of the engine and the game is defined with GAME_STATE. They all
// land in one linker section, so tests can put the whole program back to its
// start values in one copy. Only plain data belongs there (no constructors,
// nothing const).
#pragma once

#define GAME_STATE __attribute__((section("gamestate"), used))

// Copies the section aside; call once at the start of main, before anything runs.
void SaveProgramStartState();
// Puts every GAME_STATE global back to the values saved above.
void RestoreProgramStartState();
// Takes the page faults of the section's first writes now, at start-up, so the
// first frames of play do not pay for them.
void WarmProgramState();
