#include "tools/playtest/usage.h"

#include "tools/playtest/driver.h"

namespace {

struct OptionHelp {
  const char* option;
  const char* help;
};

// An option is one more row.
constexpr OptionHelp kOptions[] = {
    {"--frames N", "stop after N scene frames (1 to 1000000000)"},
    {"--until-scene S", "stop on the frame the scene becomes S (one play enters: the title, a stage, the ending)"},
    {"--keys FILE", "key script, 'FRAME down|up|tap KEY' a line; a file or a pipe, read whole before the run"},
    {"--trace FILE", "a tab-separated row for each scene frame"},
    {"--trace-every N", "a trace row every N frames and the last frame's (1 to 1000000)"},
    {"--shot FRAME:FILE", "the frame presented at FRAME as a 24-bit BMP (repeatable)"},
    {"--assets DIR", "the folder holding IMAGE/, SOUND/, MIDI/ (default: the program's own)"},
    {"--seed N", "the calendar time the game seeds its random numbers from (0 to 4294967295, default 1)"},
    {"--start WHERE", "begin a new game at a stage: its scene number, or spareA, spareB, spareC"},
    {"--level N", "the play level from every new game on (1 to 3)"},
    {"--difficulty N", "the difficulty from every new game on (1 or 2)"},
    {"--extra N", "extra attacks from every new game on (0 or 1)"},
    {"--timing", "print the CPU time a scene frame took (mean, p99, max)"},
    {"--ship 1|2", "tests only: the ship type from every new game on"},
    {"--lock-on", "tests only: turns the game's unused lock-on on, its lock area kept in front of the ship"},
    {"-h, --help", "print this and exit"},
};

}  // namespace

namespace {
const char kSynopsis[] = "usage: playtest (--frames N | --until-scene S) [OPTION]...\n";
}  // namespace

void PrintUsage(std::FILE* out) {
  std::fputs(kSynopsis, out);
  for (const OptionHelp& row : kOptions) std::fprintf(out, "  %-19s %s\n", row.option, row.help);
  std::fprintf(out,
               "Without --frames a run stops after %lld frames (an hour of play; the longest whole game,\n"
               "every boss left to its forced end, is some 193000).\n"
               "An output may be a file, a device, a pipe with a reader, or /dev/stdout, /dev/stderr,\n"
               "/dev/fd/N, written through that descriptor (so >> appends). When an output is standard\n"
               "output, the summary lines ('refused blits: N' ... 'frames N scene S score X') go to\n"
               "standard error instead.\n"
               "Exit 0: the run ended as asked. 1: it ended before its --until-scene, or an output\n"
               "could not be written in full (said on standard error). 2: a bad argument or file.\n",
               kRunBoundFrames);
}

void PrintShortUsage(std::FILE* out) {
  std::fputs(kSynopsis, out);
  std::fputs("playtest --help lists the options.\n", out);
}
