/*
 * Streams long pack waves through a looping ring buffer. LoadStream puts the entry's first
 * two-second half into a four-second ring and fills the slot's stream record. StartBuffer calls
 * ResetStream on every play to rewind it. Streaming, run every frame, calls Refill for each
 * playing streamed slot. Refill waits, through StreamFillDue, until the play cursor has left the
 * latest fill, then reads StreamFillSize bytes into the ring and advances the record.
 */
#include "engine/sound_stream.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/error_box.h"
#include "engine/sound_objects.h"
#include "engine/sound_pack.h"
#include "engine/sound_play.h"
#include "platform/audio.h"

namespace {

constexpr const char* kLoadOp = "engSound::LoadStream";
constexpr const char* kNoPack = "パックファイル名が指定されていません";
constexpr const char* kCannotStream = "ストリーミング再生できません";

int LoadError(const char* message) {
  engSystem::ErrorBox(kLoadOp, message);
  return -1;
}

// Reads `size` bytes of the stream's pack from `offset`; false after the error box.
bool ReadPack(const char* operation, const SoundStreamRecord& st, std::uint32_t offset, std::uint8_t* out,
              std::uint32_t size) {
  // Opened by the path saved at load, so a later SetSoundPackFile does not move a playing stream.
  std::FILE* pack = std::fopen(st.packPath, "rb");
  if (!pack) {
    engSystem::ErrorBox(operation, kNoPack);
    return false;
  }
  bool ok = std::fseek(pack, static_cast<long>(offset), SEEK_SET) == 0 &&
            (size == 0 || std::fread(out, 1, size, pack) == size);
  std::fclose(pack);
  if (!ok) engSystem::ErrorBox(operation, kCannotStream);
  return ok;
}

// One refill of a playing stream; false after an error box (the stream is stopped).
bool Refill(int slot) {
  SoundSlotRecord& s = SoundSlotTable[slot];
  SoundStreamRecord& st = s.stream;
  const int ring = s.buffers[0];
  const std::uint32_t cursor = plat::AudioGetPosition(ring);
  if (!StreamFillDue(st, cursor)) return true;
  st.lastCursor = cursor;
  // Set after the last data of a one-shot stream, it counts down at each due fill; reaching 0
  // stops the sound, and a fill made while it stands at 1 is written from a null source.
  if (st.tailCountdown > 0 && --st.tailCountdown == 0) {
    SoundStop(slot, -1);
    return true;
  }
  const std::uint32_t fill = StreamFillSize(st.bytesRead, st.halfSize, st.dataSize, st.blockAlign);
  std::vector<std::uint8_t> bytes(fill);
  if (!ReadPack("engSound::Streaming", st, st.filePos, bytes.data(), fill)) {
    // Otherwise every frame would show the same box again.
    SoundStop(slot, -1);
    return false;
  }
  st.filePos += fill;
  st.bytesRead += fill;
  // bytesRead counts from dataStart: a loop point 4000 bytes in restarts it at 4000.
  if (st.bytesRead >= st.dataSize) {
    st.filePos = st.loopPos;
    st.bytesRead = st.loopPos - st.dataStart;
    if (!s.playLooped) st.tailCountdown = 2;
  }
  plat::AudioWrite(ring, st.writePos, st.tailCountdown == 1 ? nullptr : bytes.data(), fill);
  // A fill below the previous one has wrapped the ring; the cursor is kept so StreamFillDue waits
  // for the cursor to wrap too.
  st.wrapCursor = st.writePos < st.fillStart ? static_cast<std::int32_t>(cursor) : -1;
  st.fillStart = st.writePos >= st.bufferSize ? st.writePos - st.bufferSize : st.writePos;
  st.writePos += fill;
  if (st.writePos >= st.bufferSize) st.writePos -= st.bufferSize;
  return true;
}

}  // namespace

std::uint32_t StreamFillSize(std::uint32_t bytesRead, std::uint32_t halfSize, std::uint32_t dataSize,
                             std::uint32_t blockAlign) {
  if (bytesRead >= dataSize) return 0;
  const std::uint64_t afterHalf = static_cast<std::uint64_t>(bytesRead) + halfSize;
  const std::uint32_t rest = dataSize - bytesRead;
  if (afterHalf > dataSize) return rest;
  // dataSize 1000, halfSize 400, bytesRead 400: a half would leave 200, less than a half, so the
  // 600 left go as 300 and then 300.
  if (dataSize - afterHalf < halfSize) {
    std::uint32_t spread = rest / 2;
    return spread - spread % (blockAlign ? blockAlign : 1);
  }
  return halfSize;
}

bool StreamFillDue(const SoundStreamRecord& st, std::uint32_t cursor) {
  // Due when the cursor has reached the latest fill's start, or has gone round the ring's end
  // since the last fill.
  if (st.wrapCursor == -1) return cursor >= st.fillStart || cursor < st.lastCursor;
  const std::uint32_t wrap = static_cast<std::uint32_t>(st.wrapCursor);
  // With a half of 352800, the fill at 0 is written while the cursor is past 352800; the next is
  // due only when the cursor comes round below that.
  if (st.fillStart < wrap) return st.fillStart <= cursor && cursor < wrap;
  return cursor >= st.fillStart;
}

namespace engSound {

int LoadStream(const char* name, int loopOffset) {
  if (!SoundEnabled || !SoundStartLoad(kLoadOp, 1)) return -1;
  SoundSlotRecord& s = SoundSlotTable[SoundLoadSlot];
  // A copy, written back only after the buffers exist, so a failed load leaves the slot's stream
  // record unchanged.
  SoundStreamRecord st = s.stream;
  std::snprintf(st.packPath, sizeof(st.packPath), "%s", SoundPackPath);
  std::FILE* pack = std::fopen(st.packPath, "rb");
  if (!pack) return LoadError(kNoPack);
  SoundPackEntryInfo entry{};
  WaveFormatBlock format{};
  if (!SoundPackFind(pack, name, &entry) || !SoundPackReadFormat(pack, entry, &format)) {
    std::fclose(pack);
    return LoadError("WAVEファイルを読み込めません");
  }
  // Whole frames only, so every fill keeps the channels in step.
  const std::uint32_t align = format.blockAlign;
  const std::uint32_t dataSize = entry.dataSize - entry.dataSize % align;
  // At 176400 bytes a second, a half is 352800 bytes.
  const std::uint32_t halfSize = format.avgBytesPerSec * 2 - format.avgBytesPerSec * 2 % align;
  const std::uint64_t dataEnd = static_cast<std::uint64_t>(entry.formatOffset) + entry.formatSize + dataSize;
  // Integer division: 4.9 seconds counts as 4. Five seconds or more also holds the first half read
  // below.
  if (dataSize / format.avgBytesPerSec < 5) {
    std::fclose(pack);
    return LoadPack(name, 1);
  }
  if (halfSize == 0 || dataEnd > UINT32_MAX) {
    std::fclose(pack);
    return LoadError("WAVEファイルを読み込めません");
  }
  st.bufferSize = halfSize * 2;
  st.halfSize = halfSize;
  st.fillStart = 0;
  st.writePos = halfSize;
  st.dataStart = static_cast<std::uint32_t>(entry.formatOffset + static_cast<long>(entry.formatSize));
  // A loop point outside the sound or inside a frame would misread every later fill.
  std::int64_t loop = std::clamp<std::int64_t>(loopOffset, 0, dataSize - align);
  loop -= loop % align;
  st.loopPos = st.dataStart + static_cast<std::uint32_t>(loop);
  // The second half stays zero until the first Refill, due at once since every cursor is at or
  // past fillStart 0.
  std::vector<std::uint8_t> ring(st.bufferSize, 0);
  const bool read = std::fread(ring.data(), 1, halfSize, pack) == halfSize;
  std::fclose(pack);
  if (!read) return LoadError("WAVEファイルを読み込めません");
  st.filePos = st.dataStart + halfSize;
  st.bytesRead = halfSize;
  st.wrapCursor = -1;
  st.lastCursor = 0;
  st.tailCountdown = 0;
  st.blockAlign = align;
  SoundSetBufferCount(s, 1);
  if (!SoundCreateBuffers(s, format, ring.data(), st.bufferSize)) return LoadError("サウンドバッファが生成できません");
  // Set last: a non-zero data size marks the slot as streamed.
  st.dataSize = dataSize;
  s.stream = st;
  return SoundFinishLoad(kLoadOp, name, 1, "ファイル名が長すぎます");
}

int Streaming() {
  if (!SoundEnabled) return 0;
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    const SoundSlotRecord& s = SoundSlotTable[slot];
    if (!s.used || s.stream.dataSize == 0 || !plat::AudioIsPlaying(s.buffers[0])) continue;
    // A failed refill ends the pass; later slots wait for the next frame.
    if (!Refill(slot)) return 0;
  }
  return 1;
}

int ResetStream(int slot) {
  if (!SoundEnabled || slot < 0 || slot >= kSoundSlotCount) return 0;
  SoundSlotRecord& s = SoundSlotTable[slot];
  SoundStreamRecord& st = s.stream;
  if (!s.used || st.dataSize == 0) return 0;
  std::vector<std::uint8_t> bytes(st.halfSize);
  if (!ReadPack("engSound::ResetStream", st, st.dataStart, bytes.data(), st.halfSize)) return 0;
  st.fillStart = 0;
  st.writePos = st.halfSize;
  st.filePos = st.dataStart + st.halfSize;
  st.bytesRead = st.halfSize;
  st.wrapCursor = -1;
  st.lastCursor = 0;
  st.tailCountdown = 0;
  // Only the first half is written; the first Refill after it, due at once, writes the second.
  plat::AudioWrite(s.buffers[0], 0, bytes.data(), st.halfSize);
  return 1;
}

}  // namespace engSound
