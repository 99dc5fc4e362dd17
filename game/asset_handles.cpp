/*
 * Defines the picture and sound handles that the asset table points at. Each one starts at 0 until
 * the start-up loader writes through a row's pointer the index that its load returned. The
 * variables are grouped in the table's load order, six to a line, and nothing here depends on
 * their values. Several rows can write the same handle. The select scenes also reload ImgMyme1
 * later. Two boss-body handles have no file row, so no load ever changes them.
 */
#include "game/asset_handles.h"

#include "engine/state.h"

// These six are the first loads, 0 to 5, which the header's rule places at objects 3 to 8.
GAME_STATE int ImgZbak1b = 0, ImgZbak2b = 0, ImgZbak3b = 0, ImgZbak4b = 0, ImgZbak5b = 0, ImgZbak6b = 0;
// ImgMyme1 is load 8 (object 11), and the ship and level select scenes overwrite it again.
GAME_STATE int ImgBbak1b = 0, ImgGfbak1 = 0, ImgMyme1 = 0, ImgOpmy1 = 0, ImgFbom1 = 0, ImgMymy = 0;
GAME_STATE int ImgMyend = 0, ImgMyendf = 0, ImgMygoodn = 0, ImgSuji09 = 0, ImgHahen = 0, ImgSflh1 = 0;
GAME_STATE int ImgSflh2 = 0, ImgSflh3 = 0, ImgSflh4 = 0, ImgSflh5 = 0, ImgSflh11 = 0, ImgSflh22 = 0;
GAME_STATE int ImgSflh33 = 0, ImgFlhst = 0, ImgFlhst11 = 0, ImgFlhst2 = 0, ImgFlhst22 = 0, ImgFlhst3 = 0;
GAME_STATE int ImgFlhst33 = 0, ImgFlw1_3 = 0, ImgFlw2_1 = 0, ImgFlw3_2 = 0, ImgFlw11 = 0, ImgFlw22 = 0;
GAME_STATE int ImgFlw33 = 0, ImgZeb1 = 0, ImgZeb2 = 0, ImgZeb11 = 0, ImgZeb22 = 0, ImgZeb3 = 0;
GAME_STATE int ImgZeb4 = 0, ImgZeb5 = 0, ImgZeb6 = 0, ImgZeb7 = 0, ImgZeb8 = 0, ImgZeb10 = 0;
GAME_STATE int ImgSpower1 = 0, ImgFbak1 = 0, ImgSzak1 = 0, ImgSzak3 = 0, ImgSzak4 = 0, ImgSzak2 = 0;
GAME_STATE int ImgSzak5 = 0, ImgSzak6 = 0, ImgSzak7 = 0, ImgSzak8 = 0, ImgSzak9 = 0, ImgSzak10 = 0;
GAME_STATE int ImgSzak12 = 0, ImgSzak13 = 0, ImgSzak14 = 0, ImgSzak15 = 0, ImgSzak16 = 0, ImgSzak21 = 0;
GAME_STATE int ImgSzak22 = 0, ImgSzak23 = 0, ImgSzak24 = 0, ImgSzak30 = 0, ImgSzak31 = 0, ImgSzak32 = 0;
GAME_STATE int ImgSzak33 = 0, ImgSzak40 = 0, ImgSzak41 = 0, ImgSzak50 = 0, ImgSzak51 = 0, ImgSzak52 = 0;
// ImgVal11 begins the small orb pictures that follow the last enemy picture, SZAK60.
GAME_STATE int ImgSzak53 = 0, ImgSzak54 = 0, ImgSzak55 = 0, ImgSzak60 = 0, ImgVal11 = 0, ImgVal12 = 0;
GAME_STATE int ImgVal13 = 0, ImgVal1 = 0, ImgVal2 = 0, ImgVal3 = 0, ImgRpanel3r = 0, ImgRpanel2r = 0;
GAME_STATE int ImgFlz01_L = 0, ImgRock1 = 0, ImgBoss11 = 0, ImgBoss31 = 0, ImgBoss41 = 0, ImgBoss51 = 0;
GAME_STATE int ImgBoss61 = 0, ImgBoss71 = 0, ImgBos111 = 0, ImgBos511 = 0, ImgVal16241 = 0, ImgVal20241 = 0;
// ImgVal402 and ImgVal402B are two separate loads of the same file, so they hold different
// indices.
GAME_STATE int ImgVall20 = 0, ImgVal201 = 0, ImgVal401 = 0, ImgVal402 = 0, ImgVal402B = 0, ImgVal404 = 0;
GAME_STATE int ImgVal405 = 0, ImgVal40l = 0, ImgVal40l1 = 0, ImgVal40l2 = 0, ImgZal20 = 0, ImgVal15l = 0;
GAME_STATE int ImgVal151l = 0, ImgVal30l = 0, ImgVal20 = 0, ImgValarm11 = 0, ImgValarm12 = 0, ImgValarm31 = 0;
GAME_STATE int ImgValarm32 = 0, ImgValarm33 = 0, ImgValarm34 = 0, ImgValarm51 = 0, ImgValarm70 = 0, ImgValarm7 = 0;
GAME_STATE int ImgValarm71 = 0, ImgValarm72 = 0, ImgValarm73 = 0, ImgValarm74 = 0, ImgValarm75 = 0, ImgVal20w = 0;
GAME_STATE int ImgVal21w = 0, ImgVal30w = 0, ImgVall301 = 0, ImgVall3011 = 0, ImgVall3013 = 0, ImgVall3014 = 0;
GAME_STATE int ImgVall3015 = 0, ImgVall3016 = 0, ImgVal3015a = 0, ImgVal3016a = 0, ImgVall3017 = 0, ImgVall3018 = 0;
GAME_STATE int ImgVal3017a = 0, ImgVal3018a = 0, ImgVall302 = 0, ImgVall3019 = 0, ImgVall3020 = 0, ImgMeso1 = 0;
GAME_STATE int ImgZfire1 = 0, ImgZfire2 = 0, ImgBback1s = 0, ImgBback2s = 0, ImgBback3s = 0, ImgBback6s = 0;
// ImgTitlec, ImgLevel0 and ImgLevel1 are the full-field pictures that the title, ship select and
// level select scenes draw each frame.
GAME_STATE int ImgBback8s = 0, ImgTitlec = 0, ImgZkcg1 = 0, ImgZkcg2 = 0, ImgLevel0 = 0, ImgLevel1 = 0;
GAME_STATE int ImgContinu1 = 0;

// The sound handles start at 0 like the pictures. A failed sound load leaves -1 instead.
GAME_STATE int SndShot = 0, SndBom = 0;

// No table row with a file names these, so they keep the 0 given here.
GAME_STATE int ImgAltBoss2Body = 0, ImgAltBoss5Body = 0;
