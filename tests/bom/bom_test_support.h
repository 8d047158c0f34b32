// Shared fixtures of the bill-of-materials tests.
#pragma once

#include "bom/message_sink.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zwp::test
{

struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        std::string t = (std::filesystem::temp_directory_path() / "zwp-bom-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    std::string str() const { return path.string(); }
    std::string operator/(const std::string &name) const { return (path / name).string(); }
};

// Collects the messages a run would show.
struct Messages {
    std::vector<std::string> shown;
    MessageSink sink()
    {
        return [this](const std::string &m) { shown.push_back(m); };
    }
};

} // namespace zwp::test
