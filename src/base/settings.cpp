#include "base/settings.h"

#include "base/files.h"
#include "base/strings.h"

#include <cstdlib>
#include <sys/stat.h>

namespace zwp
{

namespace
{

// Registry paths may start with a backslash and are compared without case.
std::string normaliseKey(const std::string &key)
{
    size_t b = 0;
    while (b < key.size() && key[b] == '\\')
        ++b;
    std::string k = key.substr(b);
    while (!k.empty() && k.back() == '\\')
        k.pop_back();
    return k;
}

template <class Map> auto findNoCase(Map &m, const std::string &name)
{
    std::string low = asciiLower(name);
    for (auto it = m.begin(); it != m.end(); ++it)
        if (asciiLower(it->first) == low)
            return it;
    return m.end();
}

std::string quote(const std::string &v)
{
    std::string out = "\"";
    for (char c : v) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

std::optional<std::string> unquote(const std::string &raw)
{
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\\' && i + 2 < raw.size()) {
            char n = raw[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string defaultRegistryDir()
{
    if (const char *d = std::getenv("ZWP_REGISTRY_DIR"); d && *d)
        return d;
    if (const char *x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return joinPath(x, "VartekZWP2");
    const char *home = std::getenv("HOME");
    return joinPath(joinPath(home && *home ? home : ".", ".config"), "VartekZWP2");
}

SettingsStore::SettingsStore(std::string dir) : dir_(std::move(dir)) {}

std::string SettingsStore::hiveFile(Hive hive) const
{
    return joinPath(dir_, hive == Hive::CurrentUser ? "HKEY_CURRENT_USER.ini" : "HKEY_LOCAL_MACHINE.ini");
}

std::optional<SettingsStore::Sections> SettingsStore::load(Hive hive) const
{
    Sections sections;
    std::string path = hiveFile(hive);
    if (!fileExists(path))
        return directoryExists(path) ? std::nullopt : std::optional(sections);
    std::optional<std::string> text = readFile(path);
    if (!text)
        return std::nullopt;
    std::map<std::string, std::string> *current = nullptr;
    for (std::string line : split(*text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = &sections[line.substr(1, line.size() - 2)];
        } else if (size_t eq = line.find('='); current && eq != std::string::npos) {
            (*current)[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return sections;
}

bool SettingsStore::save(Hive hive, const Sections &sections, std::string *error) const
{
    if (!makeDirectories(dir_)) {
        if (error)
            *error = "cannot create " + dir_;
        return false;
    }
    std::string text;
    for (const auto &[key, values] : sections) {
        text += "[" + key + "]\n";
        for (const auto &[name, raw] : values)
            text += name + "=" + raw + "\n";
        text += "\n";
    }
    return writeFileAtomic(hiveFile(hive), text, error);
}

template <class Edit> bool SettingsStore::modify(Hive hive, std::string *error, Edit edit)
{
    std::optional<Sections> sections = load(hive);
    if (!sections) {
        if (error)
            *error = "cannot read " + hiveFile(hive);
        return false;
    }
    edit(*sections);
    return save(hive, *sections, error);
}

bool SettingsStore::openKey(Hive hive, const std::string &key, bool create, std::string *error)
{
    if (keyExists(hive, key))
        return true;
    if (!create) {
        if (error)
            *error = "no key " + key;
        return false;
    }
    std::string k = normaliseKey(key);
    return modify(hive, error, [&](Sections &s) { s[k]; });
}

bool SettingsStore::keyExists(Hive hive, const std::string &key) const
{
    std::optional<Sections> s = load(hive);
    return s && findNoCase(*s, normaliseKey(key)) != s->end();
}

std::optional<std::string> SettingsStore::readString(Hive hive, const std::string &key, const std::string &name) const
{
    std::optional<Sections> s = load(hive);
    if (!s)
        return std::nullopt;
    auto sec = findNoCase(*s, normaliseKey(key));
    if (sec == s->end())
        return std::nullopt;
    auto v = findNoCase(sec->second, name);
    if (v == sec->second.end())
        return std::nullopt;
    return unquote(v->second);
}

std::optional<int> SettingsStore::readInt(Hive hive, const std::string &key, const std::string &name) const
{
    std::optional<Sections> s = load(hive);
    if (!s)
        return std::nullopt;
    auto sec = findNoCase(*s, normaliseKey(key));
    if (sec == s->end())
        return std::nullopt;
    auto v = findNoCase(sec->second, name);
    if (v == sec->second.end())
        return std::nullopt;
    const std::string &raw = v->second;
    if (!startsWith(raw, "dword:"))
        return std::nullopt;
    try {
        size_t used = 0;
        long long n = std::stoll(raw.substr(6), &used);
        if (used != raw.size() - 6 || n < INT32_MIN || n > INT32_MAX)
            return std::nullopt;
        return static_cast<int>(n);
    } catch (...) {
        return std::nullopt;
    }
}

namespace
{

template <class Sections>
void putValue(Sections &s, const std::string &key, const std::string &name, const std::string &raw)
{
    std::string k = normaliseKey(key);
    auto sec = findNoCase(s, k);
    auto &values = sec == s.end() ? s[k] : sec->second;
    auto v = findNoCase(values, name);
    if (v != values.end())
        v->second = raw;
    else
        values[name] = raw;
}

} // namespace

bool SettingsStore::writeString(Hive hive, const std::string &key, const std::string &name, const std::string &value,
                                std::string *error)
{
    return modify(hive, error, [&](Sections &s) { putValue(s, key, name, quote(value)); });
}

bool SettingsStore::writeInt(Hive hive, const std::string &key, const std::string &name, int value, std::string *error)
{
    return modify(hive, error, [&](Sections &s) { putValue(s, key, name, "dword:" + std::to_string(value)); });
}

bool SettingsStore::deleteValue(Hive hive, const std::string &key, const std::string &name, std::string *error)
{
    return modify(hive, error, [&](Sections &s) {
        auto sec = findNoCase(s, normaliseKey(key));
        if (sec == s.end())
            return;
        auto v = findNoCase(sec->second, name);
        if (v != sec->second.end())
            sec->second.erase(v);
    });
}

bool SettingsStore::deleteKey(Hive hive, const std::string &key, std::string *error)
{
    std::string k = asciiLower(normaliseKey(key));
    return modify(hive, error, [&](Sections &s) {
        // A key goes with its subkeys, as in the registry.
        for (auto it = s.begin(); it != s.end();) {
            std::string low = asciiLower(it->first);
            if (low == k || startsWith(low, k + "\\"))
                it = s.erase(it);
            else
                ++it;
        }
    });
}

} // namespace zwp
