#pragma once

#include <initializer_list>
#include <string_view>

#include "base/singleton.h"
#include "data/value.h"

namespace pyrrin::engine {

/// Static calls into the classes of the Android application around the client. This base is the desktop's, where there
/// is none: every answer is null. A real one is installed with Replace.
class AndroidBridge : public Singleton<AndroidBridge> {
public:
    virtual ~AndroidBridge() = default;

    /// An opaque value to pass on as an argument.
    virtual Value CurrentActivity() { return {}; }
    virtual Value CallStatic(std::string_view /*className*/, std::string_view /*method*/,
                             std::initializer_list<Value> /*arguments*/) {
        return {};
    }
};

}  // namespace pyrrin::engine
