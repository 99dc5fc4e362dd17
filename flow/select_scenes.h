// The ship select (scene 12) and the level select (scene 11). No scene number
// of a normal game reaches them; they set test options and start stage 1.
#pragma once

void RunShipSelectScene();
void RunLevelSelectScene();
