// Body pictures of the spare bosses; no load fills them, so they stay 0.
#pragma once

extern int ImgAltBoss2Body;
extern int ImgAltBoss5Body;
