// Scenery that falls through the field once: three big props and the timed
// parade of boss pictures. Complete, but no scene calls them.
#pragma once

struct BigPropRecord {
  float x, y;
  float speed;  // pixels per second
  int spare;
  int active;
};

extern BigPropRecord BigPropA, BigPropB, BigPropC;
extern int ImgBigPropA, ImgBigPropB, ImgBigPropC;  // filled by no load

void SpawnBigPropA();
void DrawBigPropA();
void MoveBigPropA();
void SpawnBigPropB();
void DrawBigPropB();
void MoveBigPropB();
void SpawnBigPropC();
void DrawBigPropC();
void MoveBigPropC();

struct BossPictureRecord {
  int counter;
  int spare1;
  float x, y;
  float spare2;
  float speed;
  int spare3;
  int active;
};

constexpr int kBossPictureCount = 8;
constexpr int kBossPictureCycle = 3200;
extern BossPictureRecord BossPictures[kBossPictureCount];

void ScheduleBossPictures();
void DrawBossPictures();
void MoveBossPictures();
