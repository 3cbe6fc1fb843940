#pragma once

#include <optional>
#include <string>

#include "base/singleton.h"
#include "platform/console.h"

namespace pyrrin::engine {

/// This base is the desktop's, which sends no reports and says so. A real one is installed with Replace.
class CrashReporter : public Singleton<CrashReporter> {
public:
    virtual ~CrashReporter() = default;

    virtual void SetDebugMode(bool /*on*/) {}
    virtual void SetVersion(const std::string& /*version*/) {}
    virtual void Initialize(const std::optional<std::string>& /*appId*/) {
        Console::Log("crash reporting is not available");
    }
    virtual void EnableExceptionHandler() {}
};

}  // namespace pyrrin::engine
