// Start-up timing for bench/startup.sh: with ZWP_TRACE_STARTUP set, the program writes
// "<event> <milliseconds since the epoch>" to standard error at the moments it measures.
#pragma once

namespace zwp::ui
{

void traceStartup(const char *event);

} // namespace zwp::ui
