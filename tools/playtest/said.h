// How playtest's messages repeat what they were given and say why a file
// failed: one form for every message.
#pragma once
#include <climits>
#include <cstddef>
#include <string>

// A script's word or an option's value is echoed whole up to here.
constexpr std::size_t kEchoedWordBytes = 40;
// A file's name, as long as any the system opens.
constexpr std::size_t kEchoedPathBytes = PATH_MAX;

// `said` whole up to `limit` bytes; past that its start (no character split),
// "..." and its length: "1111...1111... (1048576 bytes)".
std::string Echoed(const std::string& said, std::size_t limit = kEchoedWordBytes);
// A file's name as a message echoes it.
inline std::string EchoedPath(const std::string& path) { return Echoed(path, kEchoedPathBytes); }

// ": " and the system's reason, for a message; empty without one.
std::string Because(int failure);
