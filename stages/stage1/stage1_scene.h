// Stage 1 (scene 2): one whole frame per call.
#pragma once

void RunStage1Scene();
