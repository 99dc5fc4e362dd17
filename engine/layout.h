// The two builds differ only here: the full-screen build draws the 440-wide
// field at x 180 to 620 of an 800 x 600 display.
#pragma once

#ifdef SHOOTER_LAYOUT_SHARED
#error "a source compiled once for both layouts includes engine/layout.h: run cmake again to sort it"
#endif

// The full-screen build's display and its field's place there, named in both
// builds: a test of the windowed core holds the full-screen program to them.
constexpr int FullScreenWidth = 800;
constexpr int FullScreenHeight = 600;
constexpr int FullScreenFieldLeft = 180;

#if defined(SHOOTER_FULLSCREEN) && SHOOTER_FULLSCREEN
constexpr bool kFullScreenBuild = true;
constexpr int FieldLeft = FullScreenFieldLeft;
#else
constexpr bool kFullScreenBuild = false;
constexpr int FieldLeft = 0;
#endif

constexpr int FieldWidth = 440;
constexpr int FieldHeight = 600;
