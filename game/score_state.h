// Score, hi-score, lives and bombs of the running game.
#pragma once

extern int Score;    // 0 to 999,999,999
extern int HiScore;  // best score since the program started
extern int Lives;    // may fall below 0; 0 or less brings up the continue prompt
extern int BombStock;

constexpr int kScoreCap = 999999999;
