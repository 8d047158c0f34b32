/*
 * Prints timed start-up events to standard error; the environment is read once, at the first call.
 */
#include "ui/app/startup_trace.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

namespace zwp::ui
{

void traceStartup(const char *event)
{
    static const bool on = std::getenv("ZWP_TRACE_STARTUP") != nullptr;
    if (on)
        std::fprintf(stderr, "%s %lld\n", event, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

} // namespace zwp::ui
