#pragma once

#include <map>
#include <string>

#include "base/bytes.h"

namespace pyrrin::engine {

/// File contents by their paths.
using FileTree = std::map<std::string, Bytes>;

/// A zip of the files in the order of their paths. It holds no dates, so the same files give the same bytes.
Bytes WriteZip(const FileTree& files);

}  // namespace pyrrin::engine
