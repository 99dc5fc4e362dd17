// Two joysticks: a centre taken at start-up, buttons as bits, edge states and
// hold ramps, the stick as directions, a keypad digit, raw position and analog
// ramps. Stick numbers other than 0 and 1, and buttons outside the range an
// operation takes, read as neutral (up, centred).
#pragma once
#include <cstdint>

struct JoystickStateRecord {
  float rampX, rampY;  // analog ramps, -100 to 100
  float axisRate;      // ramp units per second
  float holdRamps[4];  // buttons 1 to 4, 0 to 100
  float holdRate;
  std::int32_t buttonStates[4];  // 0 up, 1 pressed now, 3 held, 2 released now
};

constexpr int kJoysticks = 2;

extern std::int32_t JoystickCentreX[kJoysticks];
extern std::int32_t JoystickCentreY[kJoysticks];
extern JoystickStateRecord JoystickStates[kJoysticks];

void JoystickInit();
void JoystickCalibrate();
// Zeroes the analog and hold ramps of both sticks (edge states and rates stay).
void JoystickClearButtons();
void JoystickSetRamp(int stick, float axisRate, float holdRate);
void JoystickGetCentre(int stick, int* x, int* y);
// 1 while button n (1 to 32) is down.
int JoystickButton(int stick, int n);
int JoystickButtonEdge(int stick, int n);
void JoystickButtons4(int stick, int* b1, int* b2, int* b3, int* b4);
void JoystickButtonEdges4(int stick, int* b1, int* b2, int* b3, int* b4);
int JoystickButtonHold(int stick, int n);
void JoystickButtonHolds4(int stick, int* b1, int* b2, int* b3, int* b4);
// -1, 0 or 1 per axis (left and up are -1).
void JoystickDirection(int stick, int* dx, int* dy);
// The numeric-keypad digit pointing the same way; 5 when centred or unreadable.
int JoystickKeypadDirection(int stick);
void JoystickPosition(int stick, int* x, int* y);
// Call once per frame: ramps climb toward the held direction and fall back to 0.
void JoystickAnalogRamp(int stick, int* x, int* y);
