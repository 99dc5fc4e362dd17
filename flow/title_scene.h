// The title (scene 1): where every game starts.
#pragma once

void RunTitleScene();
