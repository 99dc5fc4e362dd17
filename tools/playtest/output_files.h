// The driver's files: the trace and the frames it writes, beside the key script
// it reads. An output is a regular file or a character device (/dev/null,
// /dev/full); a pipe or a folder would hang the run or fail it.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// A file as the command line names it: "--trace t.tsv" and the path "t.tsv".
struct NamedFile {
  std::string named;
  std::string path;
};

// Checks before a run that each output is a regular file (or one still to be
// made) or a character device, and that none names the same file as an input
// or another output; devices may be named more than once. False with a
// message in `error`.
bool CheckOutputs(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, std::string& error);

// Opens `path` for writing from its start without waiting on a pipe's reader;
// null when it cannot be written or is neither a regular file nor a character
// device.
std::FILE* OpenOutput(const std::string& path);
