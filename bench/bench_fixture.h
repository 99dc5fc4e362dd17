// Every benchmark sets up its own program and gives it back: start values, the
// headless back end and a 440 x 600 display. A benchmark checks that its call
// draws before it times it; one that draws nothing fails instead of timing nothing.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/midi.h"
#include "engine/object_table.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "platform/plat.h"
#include "platform/surface.h"

class HeadlessProgram {
 public:
  HeadlessProgram() {
    RestoreProgramStartState();
    plat::Init(plat::BackendKind::Headless);
    FrameTimerStart();
  }
  ~HeadlessProgram() {
    engSound::StopMidi();
    engDraw::ReleaseAll();
    plat::Quit();
  }
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;
};

// The program with the windowed build's display.
class HeadlessDisplay : public HeadlessProgram {
 public:
  HeadlessDisplay() {
    FullScreen = 0;
    engDraw::Screen(440, 600, 2);
  }
};

// True when `draw` changed a pixel of `surface`, which it first fills with a
// colour no drawing here produces; false marks the benchmark failed.
template <typename Draw>
bool Draws(benchmark::State& state, plat::Surface* surface, Draw draw) {
  if (!surface || !surface->pixels) {
    state.SkipWithError("no surface to draw on");
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(surface->pitch) * surface->height;
  std::fill(surface->pixels, surface->pixels + size, std::uint16_t{0x0821});
  draw();
  for (std::size_t i = 0; i < size; ++i)
    if (surface->pixels[i] != 0x0821) return true;
  state.SkipWithError("the call drew nothing: a figure would time nothing");
  return false;
}
