#pragma once

#include <string>

#include "base/singleton.h"

namespace pyrrin {

enum class PlatformKind { Desktop, Android, Ios, Editor };

/// Where and as what the client runs. `main` fills it in before anything else starts. No path ends in a slash.
struct Environment : Singleton<Environment, ShutdownPhase::Foundation> {
    bool IsEditor() const { return kind == PlatformKind::Editor; }
    bool IsMobile() const { return kind == PlatformKind::Android || kind == PlatformKind::Ios; }

    PlatformKind kind = PlatformKind::Desktop;
    /// The application's own data: the package file on Android, the project's "Assets" folder in the editor.
    std::string dataPath;
    /// The installed content as a folder. On Android it is "assets/" inside the package file instead.
    std::string streamingAssetsPath;
    /// Saves, patches and preferences.
    std::string persistentDataPath;
};

}  // namespace pyrrin
