#pragma once

namespace bench {

/// Notes the time of a step of start-up, named `name`, for reportFirstPaint(): the time from the
/// launch instant in the environment variable BENCH_LAUNCH_US (microseconds since the epoch, taken
/// by the launcher just before it starts the process).
void markStep(const char* name);

/// Once the window whose object name is `windowName` has been painted for the first time, marks
/// the step "painted" (the end of that painting) and notes the process's peak resident memory so
/// far. Then ends the event loop. Call it before the window is created: it may be painted before
/// the loop runs.
void reportFirstPaint(const char* windowName);

/// Marks the step `name` when the window whose object name is `windowName` begins to be created
/// (the first event that reaches one of its widgets).
void markWindowCreation(const char* windowName, const char* name);

/// Whether the first paint has been reported already (the window painted before the event loop
/// ran).
bool firstPaintReported();

/// Prints one line "NAME_ms=T ... peak_rss_kb=R": the time of every step marked, and R, the peak
/// resident memory when the window was first painted.
void printSteps();

}  // namespace bench
