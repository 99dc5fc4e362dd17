// Playing sound objects. Buffer index: 0 or more one buffer, -2 the buffer the
// next round-robin play uses, any other negative value every buffer (the play
// operations: the next buffer in turn). An index past the slot's buffers and a
// slot that holds no sound (a failed load's -1 too) do nothing.
#pragma once

namespace engSound {
void Play(int slot, int index);
}  // namespace engSound

void SoundPlayLoop(int slot, int index);
void SoundStop(int slot, int index);
void SoundTogglePause(int slot, int index);

void SoundAddFrequency(int slot, int hertz, int index);
void SoundSetFrequencyOffset(int slot, int n, int index);
void SoundResetFrequency(int slot, int index);
void SoundAddPan(int slot, int n, int index);
void SoundSetPan(int slot, int n, int index);
void SoundResetPan(int slot, int index);
void SoundPanLeft(int slot, int index);
void SoundPanRight(int slot, int index);
void SoundAddVolume(int slot, int n, int index);
void SoundSetVolume(int slot, int n, int index);
void SoundResetVolume(int slot, int index);

// Advance a running echo (after a play with index -2); called once per frame.
void SoundEchoStep(int slot, int interval, int repeats, int volumeStep);
void SoundEchoPanStep(int slot, int interval, int repeats, int volumeStep, float panSpeed);
