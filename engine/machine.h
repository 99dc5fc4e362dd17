// Date, time and facts about the machine.
#pragma once
#include <cstdint>

namespace engSystem {
void GetDate(int* year, int* month, int* day, const char** weekday);
void GetTimeOfDay(int* hour, int* minute, int* second);
std::uint64_t DiskFree(char driveLetter);
std::uint64_t FreePhysicalMemory();
int WindowsVersion();
int DesktopDepth();
int EnableIme(int flag);
int CheckWindowDepth(const char* fileName);
}  // namespace engSystem
