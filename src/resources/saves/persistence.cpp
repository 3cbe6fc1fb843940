#include "resources/saves/persistence.h"

namespace pyrrin {

std::optional<OrderedMap<std::string, std::optional<Bytes>>> Persistence::GetAll(Name catalog) {
    const auto keys = GetAllFiles(catalog);
    if (!keys) return std::nullopt;
    OrderedMap<std::string, std::optional<Bytes>> payloads;
    for (const std::string& key : *keys) payloads.Set(key, GetBytes(catalog, key));
    return payloads;
}

StringDictPtr Persistence::GetAll(Name catalog, ValueKind kind, ValueKind element) {
    const auto keys = GetAllFiles(catalog);
    if (!keys) return nullptr;
    auto values = std::make_shared<StringDict>();
    for (const std::string& key : *keys) values->Set(key, GetValue(catalog, key, kind, element));
    return values;
}

}  // namespace pyrrin
