#pragma once

class QWidget;

namespace bench {

/// Once `window` has been painted for the first time, prints one line
/// "painted_ms=T peak_rss_kb=R": T is the time from the launch instant in the environment variable
/// BENCH_LAUNCH_US (microseconds since the epoch, taken by the launcher just before it starts the
/// process) to the end of that painting, R the process's peak resident memory so far. Then ends
/// the event loop.
void reportFirstPaint(QWidget& window);

}  // namespace bench
