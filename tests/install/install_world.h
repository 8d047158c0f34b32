// A whole small world for installing: a temporary home with its settings store, bin and
// menu folders, and a distribution folder with apps/, data/ and the uninstaller.
#pragma once

#include "install/install_env.h"
#include "install/installation.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace zwp::test
{

namespace fs = std::filesystem;

inline void writeBytes(const fs::path &path, const std::string &bytes, fs::perms perms = fs::perms(0644))
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, perms);
}

inline std::string readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every file and folder below `dir`, relative, folders ending in "/".
inline std::set<std::string> treeOf(const fs::path &dir)
{
    std::set<std::string> out;
    if (!fs::exists(dir))
        return out;
    for (const auto &e : fs::recursive_directory_iterator(dir))
        out.insert(fs::relative(e.path(), dir).string() + (e.is_directory() ? "/" : ""));
    return out;
}

inline std::string shellQuote(const std::string &s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A program that records the folder it runs in and its arguments, one a line.
inline std::string recordingScript(const fs::path &record)
{
    return "#!/bin/sh\npwd > " + shellQuote(record.string()) + "\nfor a in \"$@\"; do echo \"$a\"; done >> " +
           shellQuote(record.string()) + "\n";
}

struct InstallWorld {
    fs::path root;
    fs::path dist;
    InstallEnv env;
    // The bytes of the data file that the distribution holds SZDD-compressed.
    std::string sheet;

    InstallWorld()
    {
        std::string t = (fs::temp_directory_path() / "zwp-install-XXXXXX").string();
        root = ::mkdtemp(t.data());
        const fs::path home = root / "home";
        env = {home.string(), (home / ".config/VartekZWP2").string(), (home / ".local/bin").string(),
               (home / ".local/share").string(), (home / ".config").string()};
        dist = root / "dist";
        writeBytes(dist / "apps/VartekZWPSoft2", recordingScript(root / "program-ran"), fs::perms(0755));
        writeBytes(dist / "apps/prices.huf", "scrambled prices\r\n");
        writeBytes(dist / "apps/lang2.lng", "dictionary");
        writeBytes(dist / "apps/.hidden", "not copied");
        writeBytes(dist / "apps/sub/inner.txt", "not copied either");
        writeBytes(dist / "data/OR-CSP.txt", "joint data\n");
        for (int i = 0; i < 400; ++i)
            sheet += "statics sheet line " + std::to_string(i % 17) + "\n";
        writeBytes(dist / "data/sheet.wmf", sheet);
        compress(dist / "data/sheet.wmf");
        writeBytes(dist / "remollo", recordingScript(root / "remollo-ran"), fs::perms(0755));
    }
    ~InstallWorld() { fs::remove_all(root); }

    // Packs a file in place with the SZDD compressor, under its own name.
    static void compress(const fs::path &file)
    {
        ASSERT_EQ(runCommand("mscompress " + shellQuote(file.string())).status, 0);
        fs::rename(file.string() + "_", file);
    }

    std::string target() const { return (root / "home/.local/opt/Vartek/ZWPSoft2").string(); }

    InstallRequest request(InstallMode mode, const std::string &target) const
    {
        return {mode, target, "ZWPSoft2", installSources(dist.string()), env};
    }
};

// Remembers what an installation told.
struct RecordingObserver : InstallObserver {
    std::vector<std::string> folders;
    std::vector<int> positions;
    std::vector<std::string> retried;
    std::vector<std::string> failures;
    std::function<bool(const std::string &)> onMissing = [](const std::string &) { return false; };
    std::function<void(const std::string &)> onFile = [](const std::string &) {};

    void folderStarted(const std::string &dest, int count) override
    {
        folders.push_back(dest + " " + std::to_string(count));
    }
    void fileStarted(int position, const std::string &dest) override
    {
        positions.push_back(position);
        onFile(dest);
    }
    bool retryMissingSource(const std::string &source) override
    {
        retried.push_back(source);
        return onMissing(source);
    }
    void copyFailed(const std::string &message) override { failures.push_back(message); }
};

} // namespace zwp::test
