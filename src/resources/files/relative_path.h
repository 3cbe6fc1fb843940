#pragma once

#include <string_view>

#include "base/file.h"
#include "log/log_mgr.h"

namespace pyrrin {

/// False, with an error in the log, for a path that is absolute or could lead out of the folder it is appended to.
inline bool CheckRelativePath(std::string_view path) {
    if (!path.starts_with('/') && !path.starts_with('\\') && !EscapesRoot(path)) return true;
    LogMgr::I().Error("Refused the path {0}: it must be relative and stay inside its root.", path);
    return false;
}

}  // namespace pyrrin
