// A fresh folder under the system's temporary directory, removed with everything in it
// when the test ends (also when a test took its permissions away).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zwp::test
{

struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        std::string t = (std::filesystem::temp_directory_path() / "zwp-test-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    std::string str() const { return path.string(); }
    std::string operator/(const std::string &name) const { return (path / name).string(); }
};

} // namespace zwp::test
