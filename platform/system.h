// Process-level services: single instance, program path, command line, machine facts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// Takes the lock named `name` for this process; false when another copy holds
// it and has taken this one's request to raise its window, or when the program
// was told to end while it waited for that answer: nothing to run either way.
bool AcquireInstanceLock(const char* name);
void ReleaseInstanceLock();

// Full path of the running program (headless: may be redirected by the driver).
std::string ModuleFileName();
// The path of this process's executable, from the system, with no back end:
// ModuleFileName's unless a driver redirects it.
std::string ExecutablePath();
// The folder standing in for the Windows folder (per-user configuration folder).
std::string SystemConfigDirectory();
void SetCommandLine(int argc, char** argv);
const std::string& CommandLine();

// Input-method editor on or off; returns the previous state.
bool EnableIme(bool enable);
int DesktopBitsPerPixel();
std::uint64_t DiskFreeBytes(const char* path);
std::uint64_t FreePhysicalMemoryBytes();

// Gives every page of [begin, begin + size) its own writable copy now, so the
// first writes in play do not stop for page faults. Contents are unchanged;
// call it before any other thread may write the range.
void PrefaultWritable(char* begin, std::size_t size);

struct OsVersion {
  int platformId, major, minor;
};
OsVersion GetOsVersion();

}  // namespace plat
