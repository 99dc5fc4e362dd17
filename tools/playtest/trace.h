// The trace of the headless driver: a header line, then one row per scene frame.
#pragma once
#include <cstdio>

void WriteTraceHeader(std::FILE* out);
void WriteTraceRow(std::FILE* out, long long frame);
