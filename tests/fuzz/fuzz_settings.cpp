// The settings store on a hive file of any bytes: what it reads does not change under a
// write of another value, names are one value whatever their letter case, a deleted
// value or key is gone in every spelling, and opening a key without creating it writes
// nothing.
#include "fuzz_support.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/strings.h"

#include <optional>
#include <tuple>
#include <vector>

using namespace zwp;
using zwp::fuzz::require;

namespace
{

constexpr size_t kMaxNames = 12;
const std::string kProbe = "\x01probe";

struct Named {
    std::string key, name;
};

// The keys and value names the file spells, as a user of the store would ask for them.
void namesOf(std::string_view text, std::vector<std::string> &keys, std::vector<Named> &values)
{
    keys = {kProgramKey};
    values = {{kProgramKey, "Price"}};
    std::string key;
    for (std::string line : split(text, '\n')) {
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            key = line.substr(1, line.size() - 2);
            if (keys.size() < kMaxNames)
                keys.push_back(key);
        } else if (size_t eq = line.find('='); eq != std::string::npos && values.size() < kMaxNames) {
            values.push_back({key, line.substr(0, eq)});
        }
    }
}

// A key path as the registry compares it: no backslash at either end, letter case aside.
std::string pathOf(const std::string &key)
{
    size_t b = key.find_first_not_of('\\');
    if (b == std::string::npos)
        return {};
    return asciiLower(key.substr(b, key.find_last_not_of('\\') - b + 1));
}

std::string upper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

using Reading = std::tuple<std::optional<std::string>, std::optional<int>>;

std::vector<Reading> readAll(const SettingsStore &store, const std::vector<Named> &values)
{
    std::vector<Reading> out;
    for (const Named &v : values)
        out.emplace_back(store.readString(Hive::CurrentUser, v.key, v.name),
                         store.readInt(Hive::CurrentUser, v.key, v.name));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text = fuzz::bytesOf(data, size);
    SettingsStore store(fuzz::scratchDir());
    const std::string hive = store.hiveFile(Hive::CurrentUser);
    require(writeFileAtomic(hive, std::string(text)), "the hive file can be written");

    std::vector<std::string> keys;
    std::vector<Named> values;
    namesOf(text, keys, values);
    for (const Named &v : values)
        if (asciiLower(v.name) == kProbe)
            return 0;

    // Opening a missing key without creating it changes nothing.
    if (!store.keyExists(Hive::CurrentUser, "Software\\Missing\\Key")) {
        require(!store.openKey(Hive::CurrentUser, "Software\\Missing\\Key", false), "a missing key does not open");
        require(readFile(hive) == std::string(text), "opening without creating writes nothing");
    }

    // A write of another value leaves every reading as it was.
    const std::vector<Reading> before = readAll(store, values);
    require(store.writeInt(Hive::CurrentUser, kProgramKey, kProbe, 7), "a value can be written");
    require(readAll(store, values) == before, "a write leaves the other values as they read");
    require(store.readInt(Hive::CurrentUser, upper(kProgramKey), upper(kProbe)) == 7, "a written value reads back");

    // A value is one value whatever the letter case of its name.
    for (const Named &v : values) {
        require(store.writeString(Hive::CurrentUser, v.key, upper(v.name), "x\"\n\\"), "a string can be written");
        require(store.readString(Hive::CurrentUser, upper(v.key), asciiLower(v.name)) == "x\"\n\\",
                "a written string reads back under any spelling");
        require(store.deleteValue(Hive::CurrentUser, v.key, v.name), "a value can be deleted");
        for (const std::string &spelling : {v.name, upper(v.name), asciiLower(v.name)})
            require(!store.readString(Hive::CurrentUser, v.key, spelling) &&
                        !store.readInt(Hive::CurrentUser, v.key, spelling),
                    "a deleted value is gone in every spelling");
    }

    // A deleted key goes with its sub-keys, and no other key goes.
    const std::string gone = pathOf(keys.back());
    std::vector<bool> existed;
    for (const std::string &k : keys)
        existed.push_back(store.keyExists(Hive::CurrentUser, k));
    require(store.deleteKey(Hive::CurrentUser, "\\" + upper(keys.back())), "a key can be deleted");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string p = pathOf(keys[i]);
        if (p == gone || startsWith(p, gone + "\\"))
            require(!store.keyExists(Hive::CurrentUser, keys[i]), "a deleted key is gone with its sub-keys");
        else if (existed[i])
            require(store.keyExists(Hive::CurrentUser, keys[i]), "a key beside a deleted one stays");
    }
    return 0;
}
