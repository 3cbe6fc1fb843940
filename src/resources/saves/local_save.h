#pragma once

#include <cstdint>

#include "resources/saves/save_store.h"

namespace pyrrin {

/// Typed values under "Datas" in the persistent data folder; in the editor under "Library/GameRuntime/Datas".
struct LocalSave : SaveStore<SaveRoot::LocalSave> {
    using Text = std::optional<std::string>;

    static void SetLocalSavePath(std::string folder) { SetRootPath(std::move(folder)); }

    static bool Set(Name catalog, Name key, const Value& value) { return SetValue(catalog, key, value); }

    static Text GetString(Name catalog, Name key) { return Get<Text>(catalog, key); }
    static float GetFloat(Name catalog, Name key) { return Get<float>(catalog, key); }
    static std::int32_t GetInt(Name catalog, Name key) { return Get<std::int32_t>(catalog, key); }
    static DbasePtr GetDbase(Name catalog, Name key) { return Get<DbasePtr>(catalog, key); }

    static bool SetString(Name catalog, Name key, const Text& value) { return Set(catalog, key, value); }
    static bool SetFloat(Name catalog, Name key, float value) { return Set(catalog, key, value); }
    static bool SetInt(Name catalog, Name key, std::int32_t value) { return Set(catalog, key, value); }
    static bool SetDbase(Name catalog, Name key, const DbasePtr& value) { return Set(catalog, key, value); }
};

}  // namespace pyrrin
