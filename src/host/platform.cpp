#include "host/platform.h"

#include "base/unicode.h"
#include "base/vector.h"
#include "engine/app/application.h"
#include "engine/outside/android_bridge.h"
#include "platform/environment.h"
#include "platform/preferences.h"

namespace pyrrin {
namespace {

using engine::AndroidBridge;

constexpr std::string_view SYSTEM_INFO = "com.lumbra.util.SystemInfo";
constexpr std::string_view TOOL_SET = "com.lumbra.util.ToolSet";
constexpr std::string_view DEVICE_ID_KEY = "DeviceUniqueIdentifierID";

struct State : Singleton<State> {
    Vector2 halfOfScreen;
};

// Null, without a call, when there is no activity.
template <class... Args>
Value CallWithActivity(std::string_view className, std::string_view method, const Args&... args) {
    const Value activity = AndroidBridge::I().CurrentActivity();
    return activity.IsNull() ? Value() : AndroidBridge::I().CallStatic(className, method, {activity, args...});
}

}  // namespace

bool Platform::IsPublishVersion() {
    return !Environment::I().IsEditor();
}

float Platform::HalfOfScreenWidth() {
    return State::I().halfOfScreen.x;
}

float Platform::HalfOfScreenHeight() {
    return State::I().halfOfScreen.y;
}

void Platform::SetHalfOfScreenWidth(float width) {
    State::I().halfOfScreen.x = width;
}

void Platform::SetHalfOfScreenHeight(float height) {
    State::I().halfOfScreen.y = height;
}

void Platform::QuitApplication() {
    engine::Application::I().Quit();
}

bool Platform::RebootApplication() {
    return CallWithActivity(SYSTEM_INFO, "Restart").AsOr(1) < 1;
}

bool Platform::StartIntent(const Text& url, const Text& package) {
    return CallWithActivity(SYSTEM_INFO, "StartIntent", url, package).AsOr(false);
}

Platform::Text Platform::GetPackageName() {
    return CallWithActivity(SYSTEM_INFO, "GetPackageName").As<Text>();
}

void Platform::InstallApk(const Text& path, const Text& authority) {
    CallWithActivity(SYSTEM_INFO, "InstallApk", path, authority);
}

// The one call that takes the activity last.
bool Platform::IntroComment(const Text& appStore) {
    const Value activity = AndroidBridge::I().CurrentActivity();
    return !activity.IsNull() &&
           AndroidBridge::I().CallStatic(SYSTEM_INFO, "IntroComment", {appStore, activity}).AsOr(false);
}

std::string BlankDeviceUniqueIdentifier::DeviceUniqueIdentifier() {
    std::string id = Preferences::I().GetString(DEVICE_ID_KEY);
    if (id == "null" || Utf16Length(id) <= 3) {
        id = SystemDeviceIdentifier();
        Preferences::I().SetString(DEVICE_ID_KEY, id);
    }
    return id;
}

bool BlankDeviceUniqueIdentifier::JoinQQGroup(const Platform::Text&, const Platform::Text& groupKey) {
    return AndroidBridge::I().CallStatic(TOOL_SET, "joinQQGroup", {groupKey}).AsOr(false);
}

void ClipboardManager::CopyToClipboard(const std::string& text) {
    if (Environment::I().kind != PlatformKind::Android) return engine::Application::I().SetClipboard(text);
    CallWithActivity(TOOL_SET, "copyTextToClipboard", text);
}

}  // namespace pyrrin
