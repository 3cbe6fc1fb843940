#pragma once

#include <cstdint>

#include "base/error.h"

namespace pyrrin {

/// The values of "errType" in the record that answers a failed request.
struct ErrType {
    static constexpr int SUCCESS = 0;
    static constexpr int TIMEOUT = 1;
    static constexpr int NETWORK_EXCEPTION = 2;
    static constexpr int COMMON_ERR = 3;
    static constexpr int COMMAND_HAS_DONE_SUCC = 4;
    static constexpr int COMMAND_HAS_DONE_COMMON_ERR = 5;
    static constexpr int COMMAND_DROP_COMMAND = 7;
};

/// Markers for answers that did not come from the server.
struct NonCommonRpcResponse {
    static const NonCommonRpcResponse Timeout;
    static const NonCommonRpcResponse NetworkExeception;
    static const NonCommonRpcResponse SysException;

    /// Counts from 0, although the markers' own Type counts from 1.
    static const NonCommonRpcResponse& ConvertToObject(std::uint32_t type) {
        if (type > 2) Raise(ErrorKind::NotSupported, "there is no response of type {}", type);
        return type == 0 ? Timeout : type == 1 ? NetworkExeception : SysException;
    }

    std::uint32_t Type;
};

inline constexpr NonCommonRpcResponse NonCommonRpcResponse::Timeout{1};
inline constexpr NonCommonRpcResponse NonCommonRpcResponse::NetworkExeception{2};
inline constexpr NonCommonRpcResponse NonCommonRpcResponse::SysException{3};

}  // namespace pyrrin
