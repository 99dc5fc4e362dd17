// The trace of the headless driver: a header line, then one row per scene frame.
#pragma once
#include <string>

// The header line, with its line end.
std::string TraceHeader();
// The row of the frame that just ran, with its line end.
std::string TraceRow(long long frame);
