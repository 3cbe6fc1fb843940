/*
 * Stores tween arguments as a plain list of pairs, searched from the front. Each way of adding
 * looks for the key first, so a key occurs at most once. Case matters: "easeType" and "easetype"
 * are two entries here.
 */
#include "tween/vorlo_dictionary.h"

namespace pyrrin {

VorloDictionary::VorloDictionary(int capacity) {
    constexpr int MOST_RESERVED = 64;
    // The capacity is only a hint: -1 reserves nothing, 1000 reserves 64, and the list still grows
    // past that.
    entries_.reserve(static_cast<std::size_t>(Clamp(capacity, 0, MOST_RESERVED)));
}

VorloDictionary::VorloDictionary(std::initializer_list<Entry> entries) {
    entries_.reserve(entries.size());
    for (const auto& [key, value] : entries) Add(key, value);
}

VorloValue VorloDictionary::operator[](std::string_view key) const {
    const VorloValue* value = Find(key);
    return value ? *value : VorloValue();
}

// The result points into the list, so adding or removing entries can invalidate it.
const VorloValue* VorloDictionary::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

void VorloDictionary::Add(std::string key, VorloValue value) {
    if (Contains(key)) Raise(ErrorKind::InvalidArgument, "duplicate key '{}' in the tween arguments", key);
    entries_.emplace_back(std::move(key), std::move(value));
}

void VorloDictionary::Set(std::string_view key, VorloValue value) {
    // Replacing in place keeps the entry's position in the order.
    if (auto* existing = const_cast<VorloValue*>(Find(key))) {
        *existing = std::move(value);
    } else {
        entries_.emplace_back(key, std::move(value));
    }
}

void VorloDictionary::SetIfAbsent(std::string_view key, VorloValue value) {
    if (!Contains(key)) entries_.emplace_back(key, std::move(value));
}

bool VorloDictionary::Remove(std::string_view key) {
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

}  // namespace pyrrin
