/*
 * Keeps pairs of strings in memory and mirrors them in one text file. The constructor reads the
 * file; SetString and DeleteKey edit a copy of the entries and pass it to Store, which writes the
 * whole file before it replaces the map. SystemDeviceIdentifier stands apart and uses none of this
 * state.
 */
#include "platform/preferences.h"

#include <iomanip>
#include <random>
#include <sstream>

#include "base/file.h"
#include "platform/environment.h"

namespace pyrrin {
namespace {

constexpr const char* FILE_NAME = "/preferences.txt";
constexpr const char* MACHINE_ID_PATH = "/etc/machine-id";

}  // namespace

Preferences::Preferences() : folder_(Environment::I().persistentDataPath) {
    if (!FileExists(folder_ + FILE_NAME)) return;
    std::istringstream text{std::string(AsText(ReadFile(folder_ + FILE_NAME)))};
    // Quoting lets keys and values hold spaces, quotes and line breaks: the text a "b" is stored
    // as "a \"b\"". Reading stops at the first incomplete pair.
    for (std::string key, value; text >> std::quoted(key) >> std::quoted(value);) entries_[key] = value;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? std::string(fallback) : found->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Entries entries = entries_;
    entries[std::string(key)] = value;
    Store(std::move(entries));
}

void Preferences::DeleteKey(std::string_view key) {
    Entries entries = entries_;
    // An unknown key causes no write.
    if (entries.erase(std::string(key)) > 0) Store(std::move(entries));
}

void Preferences::Store(Entries entries) {
    std::ostringstream text;
    for (const auto& [key, value] : entries) text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    CreateFolder(folder_);
    WriteFileAtomically(folder_ + FILE_NAME, AsBytes(text.str()));
    // Comes last, so that an exception from the write leaves the old entries in place.
    entries_ = std::move(entries);
}

std::string SystemDeviceIdentifier() {
    const Bytes machineId = FileExists(MACHINE_ID_PATH) ? ReadFile(MACHINE_ID_PATH) : Bytes();
    // Only 64 of the id's 128 bits come through. A system without one gets a new identifier each time.
    std::seed_seq seed(machineId.begin(), machineId.end());
    // The standard fixes the output of both seed_seq and this generator, so the same id gives the
    // same 16 digits each time.
    std::mt19937_64 derived(seed);
    std::random_device random;
    return fmt::format("{:016x}", machineId.empty() ? std::uint64_t{random()} << 32 | random() : derived());
}

}  // namespace pyrrin
