// Shared fixtures of the bill-of-materials tests.
#pragma once

#include "base/message_boxes.h"
#include "support/temp_dir.h"

#include <string>
#include <vector>

namespace zwp::test
{

// Collects the texts of the messages a run would show, whatever their kind.
struct Messages : MessageBoxes {
    std::vector<std::string> shown;
    MessageBoxes &sink() { return *this; }
    void error(const std::string &m) override { shown.push_back(m); }
    void information(const std::string &m) override { shown.push_back(m); }
    Answer question(const std::string &m, QuestionButtons) override
    {
        shown.push_back(m);
        return Answer::No;
    }
};

} // namespace zwp::test
