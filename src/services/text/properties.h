#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/callback.h"
#include "base/singleton.h"
#include "data/dbase.h"

namespace pyrrin {

/// Texts by key, ignoring the key's case. Any thread may read and write. A loader that fails keeps what it had
/// stored until then.
class Properties : public Singleton<Properties> {
public:
    using Text = std::optional<std::string>;

    /// Gets each argument that is no "-D" definition, and may advance `i` past further ones that it consumes.
    using CommandLineparser = Callback<void(std::span<const std::string> args, int& i)>;

    explicit Properties(const Properties* defaults = nullptr) { LoadProperties(defaults); }

    void LoadProperties(const Properties* prop);
    /// Stores the text form of every field. A null field raises.
    void ImportDbase(const Dbase* db);
    /// Stores the string fields only.
    void ImportDbase2(const Dbase* db);

    /// One `key = value` per line (docs/formats/text.md).
    void LoadFromText(std::string_view text);
    /// UTF-8, unless a byte-order mark says UTF-16 or UTF-32.
    void LoadFromText(ByteSpan bytes);

    /// Takes the definitions among the arguments of the process: "-Dkey=value", or "-D" and "key=value".
    void LoadFromCommandLine(const CommandLineparser& parser = {});
    /// The same for a text of arguments separated by blanks.
    void LoadFromCommandLine(std::string_view commandLine, const CommandLineparser& parser = {});

    /// Returns the previous value. A null value counts for Contains, but reads as the default.
    Text SetProperty(std::string_view key, const Text& value);
    Text GetProperty(std::string_view key, Text defaultValue = {}) const;
    bool Contains(std::string_view key) const;

    /// A stored text that does not parse raises; it never gives the default.
    std::int32_t GetPropertyInt(std::string_view key, std::int32_t defaultValue) const;
    bool GetPropertyBoolean(std::string_view key, bool defaultValue) const;

    bool IsTest() const { return GetPropertyBoolean("is_test", false); }
    void SetAsTest() { SetProperty("is_test", "true"); }

private:
    void LoadArguments(std::span<const std::string> args, const CommandLineparser& parser);
    void ParseDefineProperty(std::string_view arg);
    StringDict Snapshot() const;

    mutable std::mutex mutex_;
    const StringDictPtr props_ = StringDict::IgnoringCase();
};

}  // namespace pyrrin
