#include "resources/config/global_data.h"

#include "base/singleton.h"
#include "data/dbase.h"
#include "data/json.h"
#include "platform/environment.h"
#include "resources/files/gfile.h"

namespace pyrrin {
namespace {

constexpr std::string_view VERSION_KEY = "Ver";
constexpr std::string_view LOCAL_FILE = "properties_local.json.so";
constexpr std::string_view SHIPPED_FILE = "properties.json";

struct State : Singleton<State> {
    DbasePtr data = Dbase::New();
    std::int32_t version = 15;
    bool isLoaded = false;
};

std::string_view VariantEnding() {
    switch (Environment::I().kind) {
    case PlatformKind::Android: return "_android";
    case PlatformKind::Ios: return "_ios";
    default: return "";
    }
}

}  // namespace

Value GlobalData::Query(std::string_view key) {
    if (key == VERSION_KEY) return V();
    State& state = State::I();
    if (!state.isLoaded) {
        RestoreFromProperty();
        state.isLoaded = true;
    }
    const std::string variant = std::string(key).append(VariantEnding());
    return state.data->Query(state.data->ContainsKey(variant) ? variant : key);
}

void GlobalData::Set(std::string_view key, Value value) {
    Data()->Set(key, std::move(value));
}

void GlobalData::RestoreFromProperty() {
    const std::string_view file = GFile::Exist(LOCAL_FILE) ? LOCAL_FILE : SHIPPED_FILE;
    const std::optional<std::string> text = GFile::ReadString(file);
    const auto properties = Within(file, [&] { return Json::ParseAs<DbasePtr>(text.value_or("")); });
    if (properties) Data()->CopyDbase(*properties);
    Set(VERSION_KEY, V());
}

DbasePtr GlobalData::Data() {
    return State::I().data;
}

bool GlobalData::IsLoaded() {
    return State::I().isLoaded;
}

std::int32_t GlobalData::V() {
    return State::I().version;
}

void GlobalData::SetV(std::int32_t version) {
    State::I().version = version;
}

}  // namespace pyrrin
