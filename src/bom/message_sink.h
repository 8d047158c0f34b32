// Where the bills of materials put the messages the program shows in message boxes.
#pragma once

#include <functional>
#include <string>

namespace zwp
{

// The caller decides how a message is shown (a box in the program, standard error in
// the command-line tool, a list in tests). An empty sink drops messages.
using MessageSink = std::function<void(const std::string &)>;

inline void tell(const MessageSink &sink, const std::string &message)
{
    if (sink)
        sink(message);
}

} // namespace zwp
