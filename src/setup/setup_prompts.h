// The installer's questions and messages. The window asks through these, so that tests
// answer in place of the user.
#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zwp
{

struct SetupPrompts {
    std::function<bool(const std::string &question)> ask;  // Yes / No
    std::function<bool(const std::string &message)> retry; // Retry / Cancel
    std::function<void(const std::string &message)> information;
    std::function<void(const std::string &message)> warning;
    std::function<void(const std::string &message)> error;
    std::function<std::optional<std::string>(const std::string &start)> chooseFolder;
};

// Message boxes and the folder dialog, over `parent`.
SetupPrompts dialogPrompts(QWidget *parent);

} // namespace zwp
