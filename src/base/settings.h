// The settings store that stands in for the system registry: one INI file per hive,
// key paths as sections. Every write rewrites its file atomically and reports failure
// to the caller, which shows the registry message.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace zwp {

enum class Hive { CurrentUser, LocalMachine };

// $ZWP_REGISTRY_DIR, else $XDG_CONFIG_HOME/VartekZWP2, else ~/.config/VartekZWP2.
std::string defaultRegistryDir();

// The program's own key under the current user.
inline constexpr const char *kProgramKey = "Software\\VartekZWP2";

class SettingsStore {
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
    bool writeInt(Hive hive, const std::string &key, const std::string &name, int value,
                  std::string *error = nullptr);
    bool deleteValue(Hive hive, const std::string &key, const std::string &name, std::string *error = nullptr);
    bool deleteKey(Hive hive, const std::string &key, std::string *error = nullptr);

private:
    // Section name (key path, case kept) → value name → raw INI value.
    using Sections = std::map<std::string, std::map<std::string, std::string>>;
    std::optional<Sections> load(Hive hive) const;
    bool save(Hive hive, const Sections &sections, std::string *error) const;
    template <class Edit> bool modify(Hive hive, std::string *error, Edit edit);

    std::string dir_;
};

} // namespace zwp
