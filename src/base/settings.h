// The settings store that stands in for the system registry: one INI file per hive,
// key paths as sections. Every write rewrites its file atomically and reports failure
// to the caller, which shows the registry message.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace zwp
{

enum class Hive { CurrentUser, LocalMachine };

// $ZWP_REGISTRY_DIR, else $XDG_CONFIG_HOME/VartekZWP2, else ~/.config/VartekZWP2.
std::string defaultRegistryDir();

// The program's own key under the current user.
inline constexpr const char *kProgramKey = "Software\\VartekZWP2";

class SettingsStore
{
  public:
    explicit SettingsStore(std::string dir = defaultRegistryDir());

    const std::string &directory() const { return dir_; }
    std::string hiveFile(Hive hive) const;

    // Opens (and with `create` makes) a key; false when the hive cannot be read or
    // the key cannot be created.
    bool openKey(Hive hive, const std::string &key, bool create, std::string *error = nullptr);
    bool keyExists(Hive hive, const std::string &key) const;

    // Missing values, unreadable hives and values of the other type give nothing.
    std::optional<std::string> readString(Hive hive, const std::string &key, const std::string &name) const;
    std::optional<int> readInt(Hive hive, const std::string &key, const std::string &name) const;

    bool writeString(Hive hive, const std::string &key, const std::string &name, const std::string &value,
                     std::string *error = nullptr);
    bool writeInt(Hive hive, const std::string &key, const std::string &name, int value, std::string *error = nullptr);
    bool deleteValue(Hive hive, const std::string &key, const std::string &name, std::string *error = nullptr);
    bool deleteKey(Hive hive, const std::string &key, std::string *error = nullptr);

  private:
    // Key and value names are compared without letter case, as in the registry: each
    // map is keyed by the lowered name and keeps the spelling first met.
    struct Value {
        std::string name;
        std::string raw; // the INI text after "="
    };
    struct Key {
        std::string path;
        std::map<std::string, Value> values;
    };
    using Sections = std::map<std::string, Key>;
    static Key &keyEntry(Sections &sections, const std::string &key);
    static bool hasKey(const Sections &sections, const std::string &lowPath);
    static void setValue(Key &key, const std::string &name, std::string raw);

    std::optional<Sections> load(Hive hive) const;
    std::optional<std::string> readRaw(Hive hive, const std::string &key, const std::string &name) const;
    bool save(Hive hive, const Sections &sections, std::string *error) const;
    template <class Edit> bool modify(Hive hive, std::string *error, Edit edit);

    std::string dir_;
};

} // namespace zwp
