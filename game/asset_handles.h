// Picture and sound handles of the assets the loader reads: each holds the
// object (or sound slot) index its load returned; 0 (-1 for a sound) when the
// load failed.
#pragma once

// Pictures, in load order.
extern int ImgZbak1b, ImgZbak2b, ImgZbak3b, ImgZbak4b, ImgZbak5b, ImgZbak6b, ImgBbak1b;
extern int ImgGfbak1, ImgMyme1, ImgOpmy1, ImgFbom1, ImgMymy, ImgMyend, ImgMyendf;
extern int ImgMygoodn, ImgSuji09, ImgHahen, ImgSflh1, ImgSflh2, ImgSflh3, ImgSflh4;
extern int ImgSflh5, ImgSflh11, ImgSflh22, ImgSflh33, ImgFlhst, ImgFlhst11, ImgFlhst2;
extern int ImgFlhst22, ImgFlhst3, ImgFlhst33, ImgFlw1_3, ImgFlw2_1, ImgFlw3_2, ImgFlw11;
extern int ImgFlw22, ImgFlw33, ImgZeb1, ImgZeb2, ImgZeb11, ImgZeb22, ImgZeb3;
extern int ImgZeb4, ImgZeb5, ImgZeb6, ImgZeb7, ImgZeb8, ImgZeb10, ImgSpower1;
extern int ImgFbak1, ImgSzak1, ImgSzak3, ImgSzak4, ImgSzak2, ImgSzak5, ImgSzak6;
extern int ImgSzak7, ImgSzak8, ImgSzak9, ImgSzak10, ImgSzak12, ImgSzak13, ImgSzak14;
extern int ImgSzak15, ImgSzak16, ImgSzak21, ImgSzak22, ImgSzak23, ImgSzak24, ImgSzak30;
extern int ImgSzak31, ImgSzak32, ImgSzak33, ImgSzak40, ImgSzak41, ImgSzak50, ImgSzak51;
extern int ImgSzak52, ImgSzak53, ImgSzak54, ImgSzak55, ImgSzak60, ImgVal11, ImgVal12;
extern int ImgVal13, ImgVal1, ImgVal2, ImgVal3, ImgRpanel3r, ImgRpanel2r, ImgFlz01_L;
extern int ImgRock1, ImgBoss11, ImgBoss31, ImgBoss41, ImgBoss51, ImgBoss61, ImgBoss71;
extern int ImgBos111, ImgBos511, ImgVal16241, ImgVal20241, ImgVall20, ImgVal201, ImgVal401;
extern int ImgVal402, ImgVal402B, ImgVal404, ImgVal405, ImgVal40l, ImgVal40l1, ImgVal40l2;
extern int ImgZal20, ImgVal15l, ImgVal151l, ImgVal30l, ImgVal20, ImgValarm11, ImgValarm12;
extern int ImgValarm31, ImgValarm32, ImgValarm33, ImgValarm34, ImgValarm51, ImgValarm70, ImgValarm7;
extern int ImgValarm71, ImgValarm72, ImgValarm73, ImgValarm74, ImgValarm75, ImgVal20w, ImgVal21w;
extern int ImgVal30w, ImgVall301, ImgVall3011, ImgVall3013, ImgVall3014, ImgVall3015, ImgVall3016;
extern int ImgVal3015a, ImgVal3016a, ImgVall3017, ImgVall3018, ImgVal3017a, ImgVal3018a, ImgVall302;
extern int ImgVall3019, ImgVall3020, ImgMeso1, ImgZfire1, ImgZfire2, ImgBback1s, ImgBback2s;
extern int ImgBback3s, ImgBback6s, ImgBback8s, ImgTitlec, ImgZkcg1, ImgZkcg2, ImgLevel0;
extern int ImgLevel1, ImgContinu1;

extern int SndShot, SndBom;

// Body pictures of two spare bosses; no load fills them, so they stay 0.
extern int ImgAltBoss2Body, ImgAltBoss5Body;
