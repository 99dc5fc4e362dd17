/*
 * Composes each game song as a MIDI file from a small table of song settings. Composer lays the
 * song out bar by bar from its form string. Each bar adds a pad chord, a bass line and a drum
 * pattern, plus an arpeggio in B sections or calm songs, and in A and B sections a melody built
 * from one-bar motifs. Pitches are written as scale degrees, turned into keys by ScaleKey and
 * folded into each part's register. All events go into one MidiTrack, which ends on the last bar
 * line.
 */
#include "tools/assets/music.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/midi_writer.h"

namespace assets {

namespace {

// Ticks per beat, so a sixteenth is 120 ticks and a four-beat bar is 1920.
constexpr int kBeat = 480;
constexpr uint32_t kSixteenth = kBeat / 4;
constexpr uint32_t kBar = kBeat * 4;

enum Channel { kLead = 0, kPad = 1, kBass = 2, kArp = 3, kDrums = 9 };
enum Drum {
  kKick = 36,
  kStick = 37,
  kSnare = 38,
  kClap = 39,
  kHat = 42,
  kLowTom = 45,
  kOpenHat = 46,
  kHighTom = 50,
  kCrash = 49,
  kRide = 51
};

// Semitone offsets of the seven degrees above the tonic.
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
const int kPhrygian[7] = {0, 1, 3, 5, 7, 8, 10};
const int kHarmonic[7] = {0, 2, 3, 5, 7, 8, 11};
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// One bar of melody: start and length in sixteenths, pitch in scale steps above the chord root.
struct MotifNote {
  int start, length, step;
};
using Motif = std::vector<MotifNote>;
const Motif kMotifs[] = {
    {{0, 3, 0}, {3, 3, 2}, {6, 2, 4}, {8, 4, 7}, {12, 2, 4}, {14, 2, 2}},             // 0 driving
    {{0, 2, 4}, {2, 2, 3}, {4, 4, 2}, {8, 2, 0}, {10, 2, 1}, {12, 4, 2}},             // 1 answer
    {{0, 2, 0}, {2, 1, 0}, {3, 3, 4}, {6, 2, 5}, {8, 6, 4}, {14, 2, 2}},              // 2 syncopated
    {{0, 6, 4}, {6, 2, 2}, {8, 8, 0}},                                                // 3 cadence
    {{0, 2, 0}, {2, 2, 1}, {4, 2, 2}, {6, 2, 4}, {8, 2, 5}, {10, 2, 4}, {12, 4, 2}},  // 4 run
    {{0, 8, 4}, {8, 4, 2}, {12, 4, 1}},                                               // 5 calm
    {{0, 4, 2}, {4, 4, 0}, {8, 8, -1}},                                               // 6 calm answer
    {{0, 1, 7}, {2, 1, 7}, {4, 2, 6}, {6, 2, 4}, {8, 3, 4}, {11, 3, 2}, {14, 2, 0}},  // 7 fanfare
};

enum DrumStyle { kRock, kFourFloor, kBreak, kCalm };
enum BassStyle { kPulse, kGallop, kWalk, kHeld };

struct Song {
  int bpm;
  int tonic;  // MIDI key of the tonic in the melody's octave
  const int* scale;
  int chords[4];  // scale degree of each bar's chord, repeating
  int leadProgram, padProgram, bassProgram, arpProgram;
  DrumStyle drums;
  BassStyle bass;
  int motifA[2], motifB[2];
  const char* form;  // I intro (4 bars), A and B (8 bars each)
};

const Song kSongs[kSongCount] = {
    {150, 64, kMinor, {0, 5, 6, 0}, 81, 89, 38, 80, kRock, kPulse, {0, 1}, {4, 2}, "IABA"},
    {138, 62, kDorian, {0, 3, 0, 6}, 30, 61, 33, 5, kBreak, kGallop, {2, 1}, {7, 4}, "IABA"},
    {160, 69, kPhrygian, {0, 1, 0, 6}, 80, 50, 38, 81, kFourFloor, kPulse, {4, 0}, {2, 7}, "IABAB"},
    {144, 60, kMinor, {0, 5, 2, 6}, 18, 48, 34, 84, kRock, kWalk, {7, 1}, {0, 2}, "IABA"},
    {170, 66, kHarmonic, {0, 5, 4, 4}, 30, 52, 38, 80, kBreak, kPulse, {0, 4}, {7, 2}, "IABABA"},
    {84, 67, kMajor, {0, 4, 5, 3}, 73, 48, 32, 0, kCalm, kHeld, {5, 6}, {5, 3}, "IAAB"},
    {132, 71, kMinor, {0, 6, 5, 6}, 84, 89, 39, 81, kFourFloor, kGallop, {2, 4}, {0, 1}, "IABA"},
    {156, 67, kDorian, {0, 3, 4, 0}, 87, 95, 38, 80, kRock, kPulse, {7, 0}, {4, 1}, "IABA"},
};

int ScaleKey(const Song& s, int degree, int octaveShift) {
  // Splits degree into an octave and an index 0..6, rounding down for negatives, so degree -1 is
  // octave -1, index 6. With tonic 64 in kMinor, degree 9 gives octave 1, index 2 and key 64 + 12
  // + 3 = 79.
  int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  return s.tonic + 12 * (octave + octaveShift) + s.scale[degree - 7 * octave];
}

// Moves a key by octaves into [low, low + 24): keeps every part in its register whatever the key.
int fold(int key, int low) {
  while (key < low) key += 12;
  while (key >= low + 24) key -= 12;
  // For example, key 40 with low 50 rises to 52, and key 80 falls to 68.
  return key;
}

class Composer {
 public:
  explicit Composer(const Song& s) : s_(s) {}

  Bytes compose() {
    t_.tempo(0, s_.bpm);
    const int programs[][2] = {
        {kLead, s_.leadProgram}, {kPad, s_.padProgram}, {kBass, s_.bassProgram}, {kArp, s_.arpProgram}};
    for (const auto& p : programs) t_.program(0, p[0], p[1]);
    const int volumes[][2] = {{kLead, 100}, {kPad, 70}, {kBass, 105}, {kArp, 72}, {kDrums, 100}};
    for (const auto& v : volumes) t_.control(0, v[0], 7, v[1]);
    t_.control(0, kPad, 10, 40);  // pan the pad a little left, the arpeggio right
    t_.control(0, kArp, 10, 88);

    int bar = 0;
    // Bars are numbered across the whole form. IABA is 4 + 8 + 8 + 8 = 28 bars, so the track ends
    // at tick 53760.
    for (const char* f = s_.form; *f; ++f) {
      const int length = *f == 'I' ? 4 : 8;
      for (int i = 0; i < length; ++i, ++bar) PlayBar(*f, bar, i, length);
    }
    return t_.encode(kBeat, uint32_t(bar) * kBar);
  }

 private:
  void PlayBar(char section, int bar, int inSection, int sectionLength) {
    const uint32_t start = uint32_t(bar) * kBar;
    // The chord cycle follows the global bar number, so it carries on across section boundaries.
    const int chord = s_.chords[bar % 4];
    const bool calm = s_.drums == kCalm;
    pad(start, chord, calm ? 58 : 52);
    BassLine(start, chord);
    DrumBar(start, section, inSection == 0, inSection == sectionLength - 1);
    // B sections get an eighth-note arpeggio, and calm songs get a quarter-note one elsewhere.
    if (section == 'B' || calm) arpeggio(start, chord, section == 'B' ? 2 : 4);
    if (section == 'I') return;
    const int* motifs = section == 'A' ? s_.motifA : s_.motifB;
    // The fourth bar of each four-bar phrase plays the cadence motif. Other bars alternate between
    // the section's two motifs.
    const bool phraseEnd = inSection % 4 == 3;
    melody(start, chord, kMotifs[phraseEnd ? 3 : motifs[inSection % 2]]);
  }

  void pad(uint32_t start, int chord, int velocity) {
    // Degrees chord, chord + 2 and chord + 4 form a triad. It is folded into keys 50..73 and held
    // 10 ticks short of the bar so the next chord sounds afresh.
    for (int k = 0; k < 3; ++k) t_.note(start, kPad, fold(ScaleKey(s_, chord + 2 * k, -1), 50), velocity, kBar - 10);
  }

  void melody(uint32_t start, int chord, const Motif& motif) {
    for (const MotifNote& n : motif) {
      // Notes on a beat are accented. Each note stops 12 ticks early so repeated pitches stay
      // separate.
      const int velocity = n.start % 4 == 0 ? 104 : 90;
      t_.note(start + uint32_t(n.start) * kSixteenth, kLead, fold(ScaleKey(s_, chord + n.step, 0), 60), velocity,
              uint32_t(n.length) * kSixteenth - 12);
    }
  }

  void arpeggio(uint32_t start, int chord, uint32_t stepSixteenths) {
    const int tones[] = {0, 2, 4, 7, 4, 2};
    int i = 0;
    // The six-tone pattern climbs and falls. With a step of two sixteenths it plays eight notes,
    // so it restarts at index 6.
    for (uint32_t at = 0; at < 16; at += stepSixteenths, ++i)
      t_.note(start + at * kSixteenth, kArp, fold(ScaleKey(s_, chord + tones[i % 6], 0), 57), at % 4 == 0 ? 80 : 64,
              stepSixteenths * kSixteenth - 8);
  }

  void BassLine(uint32_t start, int chord) {
    // The root is two octaves down, folded into 31..54. The fifth and the octave above it are not
    // folded.
    const int root = fold(ScaleKey(s_, chord, -2), 31), fifth = root + 7;
    auto hit = [&](int sixteenth, int key, int len, int vel) {
      t_.note(start + uint32_t(sixteenth) * kSixteenth, kBass, key, vel, uint32_t(len) * kSixteenth - 10);
    };
    switch (s_.bass) {
      case kPulse:
        // Eight eighths, with every fourth one jumping an octave and strong and weak eighths
        // alternating in velocity.
        for (int e = 0; e < 8; ++e) hit(e * 2, e % 4 == 3 ? root + 12 : root, 2, e % 2 ? 88 : 108);
        break;
      case kGallop:
        for (int b = 0; b < 4; ++b) {
          hit(b * 4, root, 2, 108);
          hit(b * 4 + 2, b % 2 ? fifth : root, 1, 84);
          hit(b * 4 + 3, root + 12, 1, 84);
        }
        break;
      case kWalk:
        // Walks degrees 0, 2, 4 and 5 above the chord, one per beat.
        for (int b = 0; b < 4; ++b) hit(b * 4, fold(ScaleKey(s_, chord + (b == 3 ? 5 : b * 2), -2), 31), 4, 100);
        break;
      case kHeld:
        hit(0, root, 8, 80);
        hit(8, fifth, 8, 70);
        break;
    }
  }

  void DrumBar(uint32_t start, char section, bool first, bool last) {
    auto hit = [&](int sixteenth, int key, int vel) {
      t_.note(start + uint32_t(sixteenth) * kSixteenth, kDrums, key, vel, kSixteenth / 2);
    };
    // A crash marks the first bar of each A or B section. Intro bars also drop the snare or clap
    // and, in four-on-the-floor songs, soften the open hat.
    if (first && section != 'I') hit(0, kCrash, 100);
    const bool light = section == 'I';
    switch (s_.drums) {
      case kRock:
        for (int e = 0; e < 8; ++e) hit(e * 2, kHat, e % 2 ? 60 : 80);
        for (int k : {0, 8, 10}) hit(k, kKick, 110);
        if (!light)
          for (int k : {4, 12}) hit(k, kSnare, 105);
        break;
      case kFourFloor:
        for (int b = 0; b < 4; ++b) {
          hit(b * 4, kKick, 112);
          hit(b * 4 + 2, kOpenHat, light ? 50 : 72);
        }
        if (!light)
          for (int k : {4, 12}) hit(k, kClap, 96);
        break;
      case kBreak:
        for (int s = 0; s < 16; ++s) hit(s, kHat, s % 4 == 0 ? 80 : s % 2 ? 48 : 64);
        for (int k : {0, 6, 10}) hit(k, kKick, 110);
        if (!light)
          for (int k : {4, 12}) hit(k, kSnare, 108);
        break;
      case kCalm:
        for (int b = 0; b < 4; ++b) hit(b * 4, kRide, b == 0 ? 64 : 48);
        hit(0, kKick, 64);
        hit(8, kStick, 52);
        break;
    }
    // In songs that are not calm, the last bar of each section ends with two high and two low toms
    // on its last four sixteenths, at velocities 104 to 107.
    if (last && s_.drums != kCalm)
      for (int s = 12; s < 16; ++s) hit(s, s < 14 ? kHighTom : kLowTom, 92 + s);
  }

  const Song& s_;
  MidiTrack t_;
};

}  // namespace

// An out-of-range index is clamped to the first or last song.
Bytes ComposeSong(int index) { return Composer(kSongs[std::clamp(index, 0, kSongCount - 1)]).compose(); }

}  // namespace assets
