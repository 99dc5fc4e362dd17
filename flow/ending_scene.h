// The ending (scene 10): stills and the banner over the star field, then the title.
#pragma once

void RunEndingScene();
