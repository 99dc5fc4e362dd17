// Ships that enter one at a time: every slot has an entry timer (its
// animFrame, counted in Schedule calls) and a key; all timers start at 0 after
// the stage reset and advance together, so slot k enters at its key and again
// once per cycle while its slot is free then.
#pragma once

#include "enemies/enemy_record.h"

enum class TimerWrap {
  kAtWrap,     // back to 0 on the call that reaches the wrap value: a key at the wrap never fires
  kAboveWrap,  // back to 0 only once past it: the key at the wrap fires
};

struct EntrySchedule {
  int wrap;
  TimerWrap rule;
  int keyStep;  // slot k's key: keyStep × (k + 1)
};

// Advances every slot's timer, free or alive.
void AdvanceEntryTimers(EnemyRecord* pool, int count, const EntrySchedule& schedule);

inline bool AtEntryKey(const EnemyRecord& ship, int slot, const EntrySchedule& schedule) {
  return ship.animFrame == schedule.keyStep * (slot + 1);
}
