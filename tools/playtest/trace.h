// The trace of the headless driver: a header line, then one row per scene frame.
#pragma once
#include <cstdio>
#include <string>

void WriteTraceHeader(std::FILE* out);
// The row of the frame that just ran, with its line end.
std::string TraceRow(long long frame);
void WriteTraceRow(std::FILE* out, long long frame);
