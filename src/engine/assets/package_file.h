#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace pyrrin::engine {

/// The full path of a file of the installed package, which may lead through the package archive.
std::string PackagePath(std::string_view relative);

/// Reads a file, or a zip entry when the path goes on past the archive's own: "game.zip/assets/abs/ui.ab".
/// Nothing when there is no such file or entry.
std::optional<Bytes> ReadThroughArchive(std::string_view path);

}  // namespace pyrrin::engine
