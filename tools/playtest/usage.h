// playtest's usage: a line for each option, then how a run ends.
#pragma once
#include <cstdio>

void PrintUsage(std::FILE* out);
// After a bad argument: the synopsis and where the rest is, so the message stays in sight.
void PrintShortUsage(std::FILE* out);
