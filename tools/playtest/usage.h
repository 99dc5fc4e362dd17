// playtest's usage: a line for each option, then how a run ends.
#pragma once
#include <cstdio>

void PrintUsage(std::FILE* out);
