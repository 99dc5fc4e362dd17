/*
 * Prints playtest's help from the driver's option table: each row becomes an aligned option column
 * and a help column that adds what the value takes. The key-script syntax follows, with its key
 * names wrapped to the width, then how a run ends. After a bad argument only the synopsis and a
 * pointer to --help are printed.
 */
#include "tools/playtest/usage.h"

#include <sstream>
#include <string>

#include "tools/playtest/driver.h"

namespace {

const char kSynopsis[] = "usage: playtest (--frames N | --until-scene S) [OPTION]...\n";

// The option column's width; a help's further lines start below its first.
constexpr int kOptionWidth = 19;
// The widest line of prose.
constexpr size_t kUsageWidth = 100;

// "-h, --help", "--level N".
std::string OptionColumn(const OptionRow& row) {
  std::string column = row.alias ? std::string(row.alias) + ", " + row.name : row.name;
  return row.value ? column + " " + row.value : column;
}

// The help, then what the option takes, as the parser checks it.
std::string HelpColumn(const OptionRow& row) {
  std::string takes;
  // Each part after the first is preceded by "; ", so two parts read "A; B" inside the
  // parentheses.
  auto add = [&takes](const std::string& said) { takes += (takes.empty() ? "" : "; ") + said; };
  if (!row.range.IsEmpty()) add(RangeText(row.range));
  if (row.choices) add(row.choices());
  if (row.repeat == Repeat::kRepeatable) add("repeatable");
  if (row.onlyWith) add(std::string("with ") + row.onlyWith);
  std::string help = takes.empty() ? row.help : std::string(row.help) + " (" + takes + ")";
  // Further lines are indented by the option column's width plus three, matching the two leading
  // spaces and the one separating space in PrintUsage's format, so they start below the help's
  // first line.
  for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
    help.insert(at + 1, std::string(kOptionWidth + 3, ' '));
  return help;
}

// Words in lines of at most `width` characters, each line indented by two.
std::string Wrapped(const std::string& words, size_t width) {
  std::string text, line;
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    // A word starts a new line when indent, line, space and word would pass the width: with width
    // 100, a 90-character line and an 8-character word give 2+90+1+8=101. A line's first word is
    // never moved, so a word wider than the width stands alone.
    if (!line.empty() && 2 + line.size() + 1 + word.size() > width) {
      text += "  " + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The last line is always written, as just the indent when there were no words.
  return text + "  " + line + "\n";
}

}  // namespace

void PrintUsage(std::FILE* out) {
  std::fputs(kSynopsis, out);
  for (size_t i = 0; i < kOptionRowCount; ++i) {
    std::fprintf(out, "  %-*s %s\n", kOptionWidth, OptionColumn(kOptionRows[i]).c_str(),
                 HelpColumn(kOptionRows[i]).c_str());
  }
  std::fprintf(out,
               "A key script has an event a line, 'FRAME down|up|tap KEY', FRAME from 1 to %lld (tap: down in\n"
               "that frame, up before the next); '#' starts a comment. KEY is one of:\n"
               "%s",
               kMaxScriptFrame, Wrapped(ScriptKeyNames(), kUsageWidth).c_str());
  std::fprintf(out,
               "Without --frames a run stops after %lld frames (an hour of play; the longest whole game,\n"
               "every boss left to its forced end, is some 193000).\n"
               "An output may be a file, a device, a pipe with a reader, or /dev/stdout, /dev/stderr,\n"
               "/dev/fd/N, written through that descriptor (so >> appends). When an output is standard\n"
               "output, the summary lines ('refused blits: N' ... 'frames N scene S score X') go to\n"
               "standard error instead. 'asset files missing or unreadable' counts the game's files that do\n"
               "not open, and the pictures and sounds that the engine's readers refuse; a tune counts only\n"
               "when it does not open (the synthesiser reads it, and a headless run plays none).\n"
               "Exit 0: the run ended as asked. 1: it ended before its --until-scene, or an output,\n"
               "standard output too, could not be written in full (said on standard error). 2: a bad\n"
               "argument or file, or an assets folder holding none of the game's files.\n",
               kRunBoundFrames);
}

void PrintShortUsage(std::FILE* out) {
  std::fputs(kSynopsis, out);
  std::fputs("playtest --help lists the options.\n", out);
}
