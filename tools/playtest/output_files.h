// The driver's files: the trace and the frames it writes, beside the key script
// it reads. An output is a regular file, a character device (/dev/null,
// /dev/full), a pipe with a reader, or one of the program's own descriptors
// (/dev/stdout, /dev/fd/N), written through that descriptor.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// A file as the command line names it: "--trace t.tsv" and the path "t.tsv".
struct NamedFile {
  std::string named;
  std::string path;
};

// Checks before a run that each output is one of the kinds above (or a file
// still to be made), that it can be written (a file still to be made is made
// and taken away again), that a pipe has a reader, and that none names the same
// file as an input or another output, links followed; devices may be named
// more than once. A named pipe is opened here and held for the run, so that
// its reader sees one stream. False with a message in `error`.
bool CheckOutputs(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs, std::string& error);

// True when an output writes to the program's standard output: by its name,
// or as the same file or pipe.
bool WritesStandardOutput(const std::vector<NamedFile>& outputs);

// Opens `path` for writing: a file from its start, a pipe without waiting on
// its reader, the program's own descriptor as it stands (appending where the
// shell appends). Null when it cannot be written or is of another kind, with
// errno saying why.
std::FILE* OpenOutput(const std::string& path);

// Closes the pipes CheckOutputs held that no output took.
void CloseHeldOutputs();
