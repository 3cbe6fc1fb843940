#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/singleton.h"

namespace pyrrin {

/// A few texts that survive restarts, in one file of the persistent data folder. Main thread only.
class Preferences : public Singleton<Preferences> {
public:
    Preferences();

    bool HasKey(std::string_view key) const { return entries_.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Changes are on disk when these return. When they raise, nothing has changed.
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    void Store(Entries entries);

    const std::string folder_;
    Entries entries_;
};

/// Identifies this device to the game. It is derived from the system's machine id, which it does not reveal.
std::string SystemDeviceIdentifier();

}  // namespace pyrrin
