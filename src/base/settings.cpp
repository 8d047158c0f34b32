/*
 * Keeps registry-like settings in two text files, one per hive, in the store's directory. Nothing
 * is cached: a read parses the hive file afresh, and an edit goes through modify, which loads the
 * hive, changes it in memory and writes the whole file back. Keys and values are looked up by
 * lower-cased name, while the spelling first met is kept for writing. Values stay in raw form,
 * either quoted text or a dword: number, and are decoded only by the typed readers.
 */
#include "base/settings.h"

#include "base/files.h"
#include "base/strings.h"

#include <charconv>
#include <cstdlib>
#include <sys/stat.h>

namespace zwp
{

namespace
{

constexpr std::string_view kDwordPrefix = "dword:";

// Registry paths may start with a backslash and are compared without case.
std::string normaliseKey(const std::string &key)
{
    // Strips the backslashes at both ends, so "\Software\App\" and "Software\App" name the same
    // key. Letter case is left alone here; callers lower it for lookups.
    size_t b = 0;
    while (b < key.size() && key[b] == '\\')
        ++b;
    std::string k = key.substr(b);
    while (!k.empty() && k.back() == '\\')
        k.pop_back();
    return k;
}

// Line breaks must be escaped because load splits the file at them; a raw one would cut the value
// in two.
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
    // The size test keeps a lone quote from passing as both the opening and the closing one.
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        char c = raw[i];
        // The bound keeps an escape from swallowing the closing quote: in "a\" the backslash is
        // the last character inside, so it is kept as it stands.
        if (c == '\\' && i + 2 < raw.size()) {
            char n = raw[++i];
            // Any character other than n or r stands for itself, which covers the escaped
            // backslash and quote.
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

// A variable that is set but empty counts as unset. Without HOME the folder is .config/VartekZWP2
// under the current directory.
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

// Finds the key or adds it, so calling this on a mere lookup would create the key. The path is
// stored only on adding, which preserves the first spelling.
SettingsStore::Key &SettingsStore::keyEntry(Sections &sections, const std::string &key)
{
    std::string path = normaliseKey(key);
    auto [it, added] = sections.try_emplace(asciiLower(path));
    if (added)
        it->second.path = std::move(path);
    return it->second;
}

bool SettingsStore::hasKey(const Sections &sections, const std::string &low)
{
    // A key with sub-keys exists, as the registry makes every key on the way to one.
    if (sections.count(low))
        return true;
    // In sorted order the first entry not less than "low\" is a sub-key if there is one. The
    // backslash matters: "soft" must not be taken to exist because of "software".
    auto below = sections.lower_bound(low + "\\");
    return below != sections.end() && startsWith(below->first, low + "\\");
}

// Replaces the content but keeps the name's first spelling. The caller passes raw already encoded.
void SettingsStore::setValue(Key &key, const std::string &name, std::string raw)
{
    auto [it, added] = key.values.try_emplace(asciiLower(name));
    if (added)
        it->second.name = name;
    it->second.raw = std::move(raw);
}

std::optional<SettingsStore::Sections> SettingsStore::load(Hive hive) const
{
    Sections sections;
    std::string path = hiveFile(hive);
    // A missing file is an empty hive, while one that is there but unreadable gives nothing.
    // modify relies on the difference: it may create the first file but must not overwrite one it
    // could not read.
    if (!fileExists(path))
        return directoryExists(path) ? std::nullopt : std::optional(sections);
    std::optional<std::string> text = readFile(path);
    if (!text)
        return std::nullopt;
    // A key or value met again in another letter case is the same one; a later value
    // line replaces an earlier one.
    Key *current = nullptr;
    for (std::string line : split(*text, '\n')) {
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        // One character cannot be both brackets, so the line has at least two and the length
        // cannot go below zero.
        if (line.front() == '[' && line.back() == ']')
            current = &keyEntry(sections, line.substr(1, line.size() - 2));
        else if (size_t eq = line.find('='); current && eq != std::string::npos)
            setValue(*current, line.substr(0, eq), line.substr(eq + 1));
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
    // The text is built from the parsed sections alone, so comment lines that load skipped do not
    // survive a save.
    std::string text;
    for (const auto &[low, key] : sections) {
        text += "[" + key.path + "]\n";
        for (const auto &[lowName, value] : key.values)
            text += value.name + "=" + value.raw + "\n";
        text += "\n";
    }
    return writeFileAtomic(hiveFile(hive), text, error);
}

// The edit works on a copy in memory; if the hive cannot be read, it is not run and nothing is
// written.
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
    // A key that exists only through its sub-keys counts as open too, and the file is then left
    // untouched.
    if (keyExists(hive, key))
        return true;
    if (!create) {
        if (error)
            *error = "no key " + key;
        return false;
    }
    return modify(hive, error, [&](Sections &s) { keyEntry(s, key); });
}

bool SettingsStore::keyExists(Hive hive, const std::string &key) const
{
    std::optional<Sections> s = load(hive);
    return s && hasKey(*s, asciiLower(normaliseKey(key)));
}

std::optional<std::string> SettingsStore::readRaw(Hive hive, const std::string &key, const std::string &name) const
{
    std::optional<Sections> s = load(hive);
    if (!s)
        return std::nullopt;
    auto sec = s->find(asciiLower(normaliseKey(key)));
    if (sec == s->end())
        return std::nullopt;
    auto v = sec->second.values.find(asciiLower(name));
    if (v == sec->second.values.end())
        return std::nullopt;
    return v->second.raw;
}

std::optional<std::string> SettingsStore::readString(Hive hive, const std::string &key, const std::string &name) const
{
    std::optional<std::string> raw = readRaw(hive, key, name);
    // A dword value has no quotes, so reading it as a string gives nothing.
    return raw ? unquote(*raw) : std::nullopt;
}

std::optional<int> SettingsStore::readInt(Hive hive, const std::string &key, const std::string &name) const
{
    std::optional<std::string> raw = readRaw(hive, key, name);
    if (!raw || !startsWith(*raw, kDwordPrefix))
        return std::nullopt;
    const char *first = raw->data() + kDwordPrefix.size();
    const char *last = raw->data() + raw->size();
    int n = 0;
    // The number is decimal, as writeInt writes it, and must fill the rest of the value:
    // "dword:12" gives 12, "dword:12x" and a number too large for int give nothing.
    auto [end, ec] = std::from_chars(first, last, n);
    if (first == last || ec != std::errc() || end != last)
        return std::nullopt;
    return n;
}

bool SettingsStore::writeString(Hive hive, const std::string &key, const std::string &name, const std::string &value,
                                std::string *error)
{
    // keyEntry adds a missing key, so a write needs no openKey before it.
    return modify(hive, error, [&](Sections &s) { setValue(keyEntry(s, key), name, quote(value)); });
}

bool SettingsStore::writeInt(Hive hive, const std::string &key, const std::string &name, int value, std::string *error)
{
    return modify(hive, error, [&](Sections &s) {
        setValue(keyEntry(s, key), name, std::string(kDwordPrefix) + std::to_string(value));
    });
}

bool SettingsStore::deleteValue(Hive hive, const std::string &key, const std::string &name, std::string *error)
{
    return modify(hive, error, [&](Sections &s) {
        // Looks the key up with find, not keyEntry, so that deleting from an absent key does not
        // create it. An absent key or value is no error, and a key left without values stays.
        if (auto sec = s.find(asciiLower(normaliseKey(key))); sec != s.end())
            sec->second.values.erase(asciiLower(name));
    });
}

bool SettingsStore::deleteKey(Hive hive, const std::string &key, std::string *error)
{
    const std::string path = normaliseKey(key);
    const std::string k = asciiLower(path);
    const size_t cut = path.rfind('\\');
    const std::string parent = cut == std::string::npos ? std::string() : path.substr(0, cut);
    return modify(hive, error, [&](Sections &s) {
        // Must be noted before the erase, since the parent may exist only through the keys about
        // to go. With just [a\b] stored, deleting "a\b" removes the last trace of "a", and the
        // step after the loop adds [a] back.
        const bool parentExisted = !parent.empty() && hasKey(s, asciiLower(parent));
        // A key goes with its sub-keys, as in the registry; the key above it stays.
        for (auto it = s.begin(); it != s.end();) {
            if (it->first == k || startsWith(it->first, k + "\\"))
                it = s.erase(it);
            else
                ++it;
        }
        if (parentExisted && !hasKey(s, asciiLower(parent)))
            keyEntry(s, parent);
    });
}

} // namespace zwp
