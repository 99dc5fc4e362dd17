// Score keeping, the score panel and the continue prompt.
#pragma once

#include "game/score_state.h"

// Adds points in the normal play modes only; caps the score either way and
// raises the hi-score with it.
void AddScore(int points);
// The same without the play-mode test: a few targets pay in every mode.
void AddScoreUngated(int points);
// The status line at the top of the field: score, hi-score, lives, bombs.
void DrawScorePanel();
// Once the lives have run out: draws the prompt and pauses play until Y.
void ShowContinuePrompt();

constexpr int kContinueKey = 'Y';
constexpr int kContinueLives = 111;
constexpr int kContinueBombStock = 5;
constexpr int kContinueBombStockStage5 = 3;

// The stage scripts call this on every paused frame: with the prompt up and Y
// as the last key, play goes on with fresh lives, `bombStock` bombs and a zero
// score (the hi-score stays). 1 when the game was continued.
int ContinueOnYKey(int bombStock);
