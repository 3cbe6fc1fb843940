#pragma once

#include <optional>
#include <string>

namespace pyrrin {

/// Facts of the edition and the device, and calls into the Android application around the client. Where there is no
/// such application they do nothing and answer false or null.
struct Platform {
    using Text = std::optional<std::string>;

    static constexpr float DesignWidth = 720;
    static constexpr float DesignHeight = 1280;

    static constexpr bool IsOverseaVersion() { return false; }
    static bool IsPublishVersion();

    /// Of the world view, in world units; 0 until the screen has been fitted.
    static float HalfOfScreenWidth();
    static float HalfOfScreenHeight();
    static void SetHalfOfScreenWidth(float width);
    static void SetHalfOfScreenHeight(float height);

    static void QuitApplication();
    static bool RebootApplication();
    static bool StartIntent(const Text& url, const Text& package);
    static Text GetPackageName();
    static void InstallApk(const Text& path, const Text& authority);
    static bool IntroComment(const Text& appStore);
    /// This edition marks no files.
    static void SetNoBackupFlag(const Text& /*path*/) {}
};

struct BlankDeviceUniqueIdentifier {
    /// Kept in the preferences, so it stays the same even when the system's own changes.
    static std::string DeviceUniqueIdentifier();
    static bool JoinQQGroup(const Platform::Text& groupId, const Platform::Text& groupKey);
};

struct ClipboardManager {
    /// Off Android it goes to the desktop's clipboard.
    static void CopyToClipboard(const std::string& text);
};

}  // namespace pyrrin
