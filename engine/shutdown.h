// Engine globals reset, single-instance guard, activation and the one-time shutdown.
#pragma once

namespace engSystem {
void ResetGlobals();
int CheckSingleInstance(const char* title);
void SetActive(int flag);
void ActivateHook(int flag);
int Shutdown();
}  // namespace engSystem
