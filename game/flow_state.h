// Flags of the running game that the command keys and the title set.
#pragma once

extern int Paused;            // the stage scripts skip their frame while 1
extern int ContinuePromptUp;  // the continue prompt is shown
extern int BackdropMode;
extern int MouseControl;
extern int KeyboardControl;
extern int EffectsFlag;
extern int NoDeathOption;
extern int ShipType;

// The title's first-frame values, which the T key also sets.
void SetTitleFirstFrameValues();
