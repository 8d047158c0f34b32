// Shared fixtures of the bill-of-materials tests.
#pragma once

#include "bom/message_sink.h"
#include "support/temp_dir.h"

#include <string>
#include <vector>

namespace zwp::test
{

// Collects the messages a run would show.
struct Messages {
    std::vector<std::string> shown;
    MessageSink sink()
    {
        return [this](const std::string &m) { shown.push_back(m); };
    }
};

} // namespace zwp::test
