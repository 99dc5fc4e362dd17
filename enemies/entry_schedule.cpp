/*
 * Steps every slot's entry timer and returns it to 0 by the rule; for example, wrap 60 cycles 0–59
 * under kAtWrap and 0–60 under kAboveWrap.
 */
#include "enemies/entry_schedule.h"

void AdvanceEntryTimers(EnemyRecord* pool, int count, const EntrySchedule& schedule) {
  for (int k = 0; k < count; ++k) {
    int& timer = pool[k].animFrame;
    timer += 1;
    const bool wraps = schedule.rule == TimerWrap::kAtWrap ? timer >= schedule.wrap : timer > schedule.wrap;
    if (wraps) timer = 0;
  }
}
