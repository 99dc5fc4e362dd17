// The MCI-style command interpreter: one sequencer device playing one MIDI file.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/device.h"
#include "platform/audio/midi_timing.h"
#include "platform/audio/synth.h"
#include "platform/backend.h"
#include "platform/messages.h"

namespace plat::detail {
namespace {

// A file larger than this is no tune of ours.
constexpr long kMaxMidiBytes = 16L << 20;
constexpr LParam kSequencerId = 1;

struct Sequencer {
  bool open = false;
  std::string alias;
  std::shared_ptr<const std::vector<std::uint8_t>> file;
  bool playing = false;  // started since the last seek or stop
  bool notify = false;   // a "play ... notify" waits for its end
};

Sequencer g_seq;
// Names each start for the synthesiser's report of a tune's end; it only rises.
unsigned g_starts = 0;

bool Ended() { return SynthEndedSerial() == g_starts; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Words split at blanks; a double-quoted run is one word without its quotes.
std::vector<std::string> Tokens(const char* command) {
  std::vector<std::string> out;
  const char* p = command;
  while (*p) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) break;
    std::string word;
    if (*p == '"') {
      ++p;
      while (*p && *p != '"') word += *p++;
      if (*p == '"') ++p;
    } else {
      while (*p && *p != ' ' && *p != '\t') word += *p++;
    }
    out.push_back(word);
  }
  return out;
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// A standard MIDI file whose header and every chunk lie inside the file.
bool LooksLikeMidi(const std::vector<std::uint8_t>& f) {
  if (f.size() < 14 || std::memcmp(f.data(), "MThd", 4) != 0 || BigEndian32(&f[4]) < 6) return false;
  size_t pos = 0;
  int tracks = 0;
  while (pos + 8 <= f.size()) {
    std::uint32_t size = BigEndian32(&f[pos + 4]);
    if (size > f.size() - pos - 8) return false;
    if (std::memcmp(&f[pos], "MTrk", 4) == 0) ++tracks;
    pos += 8 + size;
  }
  return tracks > 0;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(f) : -1;
  ok = ok && size >= 0 && size <= kMaxMidiBytes && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    ok = std::fread(out.data(), 1, out.size(), f) == out.size();
  }
  std::fclose(f);
  return ok;
}

bool Has(const std::vector<std::string>& t, const char* word) {
  for (size_t i = 2; i < t.size(); ++i)
    if (Lower(t[i]) == word) return true;
  return false;
}

// The word after `key`, or "".
std::string After(const std::vector<std::string>& t, const char* key) {
  for (size_t i = 2; i + 1 < t.size(); ++i)
    if (Lower(t[i]) == key) return t[i + 1];
  return "";
}

int Open(const std::vector<std::string>& t) {
  std::string type = Lower(After(t, "type"));
  std::string alias = Lower(After(t, "alias"));
  if (alias.empty()) alias = Lower(t[1]);
  if (!type.empty() && type != "sequencer") return MCIERR_INVALID_DEVICE_NAME;
  if (g_seq.open) return MCIERR_DUPLICATE_ALIAS;
  auto file = std::make_shared<std::vector<std::uint8_t>>();
  if (!ReadFile(t[1], *file)) return MCIERR_FILE_NOT_FOUND;
  // Refused here, not by the player later: a tune that cannot play (or lasts
  // no time, and so would end and start again on every pass) never starts.
  if (!LooksLikeMidi(*file)) return MCIERR_BAD_FILE;
  MidiTiming timing = ScanMidiTiming(*file);
  if (timing.ticksPerQuarter <= 0 || timing.endTick == 0) return MCIERR_BAD_FILE;
  // Music without a device keeps its commands working and plays nothing.
  if (AudioEnsureDevice()) Current().PrepareSynth();
  g_seq.open = true;
  g_seq.alias = alias;
  g_seq.file = file;
  g_seq.playing = false;
  g_seq.notify = false;
  ChangeAudio([file] { SynthLoad(*file); });
  return 0;
}

void Rewind() {
  g_seq.playing = false;
  g_seq.notify = false;
  ChangeAudio([file = g_seq.file] { SynthLoad(*file); });
}

int Seek(const std::vector<std::string>& t) {
  std::string to = Lower(After(t, "to"));
  if (to != "start" && to != "0") return MCIERR_UNRECOGNIZED_COMMAND;
  Rewind();
  return 0;
}

int Play(const std::vector<std::string>& t) {
  std::string from = Lower(After(t, "from"));
  if (!from.empty() && from != "0" && from != "start") return MCIERR_UNRECOGNIZED_COMMAND;
  if (!from.empty()) Rewind();
  g_seq.notify = Has(t, "notify");
  // A start while the tune plays goes on with it; its end is this start's end.
  if (!g_seq.playing || Ended()) g_seq.playing = true;
  ChangeAudio([serial = ++g_starts] { SynthPlay(serial); });
  return 0;
}

int Status(const std::vector<std::string>& t, std::string& reply) {
  std::string item = t.size() > 2 ? Lower(t[2]) : "";
  if (item == "mode") {
    Current().SyncAudioView();
    reply = g_seq.playing && !Ended() ? "playing" : "stopped";
  } else if (item == "ready") {
    reply = "true";
  } else {
    return MCIERR_MISSING_PARAMETER;
  }
  return 0;
}

int Run(const std::vector<std::string>& t, std::string& reply) {
  if (t.empty()) return MCIERR_UNRECOGNIZED_COMMAND;
  std::string verb = Lower(t[0]);
  if (t.size() < 2) return MCIERR_MISSING_PARAMETER;
  if (verb == "open") return Open(t);
  if (!g_seq.open || Lower(t[1]) != g_seq.alias) return MCIERR_INVALID_DEVICE_NAME;
  if (verb == "seek") return Seek(t);
  if (verb == "play") return Play(t);
  if (verb == "status") return Status(t, reply);
  if (verb == "stop" || verb == "close") {
    g_seq.playing = false;
    g_seq.notify = false;
    if (verb == "close") {
      ChangeAudio(SynthUnload);
      g_seq = Sequencer{};
    } else {
      ChangeAudio(SynthStop);
    }
    return 0;
  }
  return MCIERR_UNRECOGNIZED_COMMAND;
}

}  // namespace

void MciReset() { g_seq = Sequencer{}; }

// No lock: the synthesiser reports a tune's end through an atomic serial.
void PollAudioNotifications() {
  if (!AudioAvailable()) return;
  Current().PollAudio();
  if (g_seq.open && g_seq.notify && g_seq.playing && Ended()) {
    g_seq.notify = false;
    Msg m;
    m.window = 1;
    m.message = MM_MCINOTIFY;
    m.wParam = MCI_NOTIFY_SUCCESSFUL;
    m.lParam = kSequencerId;
    Enqueue(m);
  }
}

}  // namespace plat::detail

namespace plat {

int MciSendString(const char* command, char* reply, int replySize) {
  if (reply && replySize > 0) reply[0] = 0;
  if (!command) return MCIERR_UNRECOGNIZED_COMMAND;
  detail::Current().RecordMciCommand(command);
  std::string text;
  int result = detail::Run(detail::Tokens(command), text);
  if (reply && replySize > 0) std::snprintf(reply, static_cast<size_t>(replySize), "%s", text.c_str());
  return result;
}

}  // namespace plat
