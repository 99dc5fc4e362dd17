// The gate of the stage scripts' lock-on block; nothing in the game opens it.
#pragma once

extern int LockOnEnabled;
