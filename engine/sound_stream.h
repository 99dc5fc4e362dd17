// Streamed sounds: a long wave of the current pack played through a ring of
// four seconds that the frame loop refills two seconds at a time.
#pragma once
#include <cstdint>

struct SoundStreamRecord;

// Bytes of the next fill: a half, the rest, or half the rest when less than a
// half would be left behind (the last data is spread over two fills); aligned
// to `blockAlign`.
std::uint32_t StreamFillSize(std::uint32_t bytesRead, std::uint32_t halfSize, std::uint32_t dataSize,
                             std::uint32_t blockAlign);
// Whether the play cursor has left the part of the ring the latest fill wrote.
bool StreamFillDue(const SoundStreamRecord& stream, std::uint32_t cursor);

namespace engSound {
// A streamed sound from the current pack; a wave shorter than five seconds is
// loaded as a one-buffer static sound instead. Slot or -1.
int LoadStream(const char* name, int loopOffset);
// Refills every playing stream that needs it; call every frame while streams
// play. 1, or 0 without sound or after an error box.
int Streaming();
// Rewinds a stream to its first sample and fills the first half; 1, or 0.
int ResetStream(int slot);
}  // namespace engSound
