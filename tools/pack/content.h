#pragma once

#include <string_view>

#include "base/callback.h"
#include "engine/assets/zip_writer.h"

namespace pyrrin::pack {

/// Turns a stage's chunk into the signed file that the client accepts.
using Signer = Callback<Bytes(ByteSpan)>;

/// Every file below a folder, by its relative path. Names that start with a dot are left out.
engine::FileTree ReadSource(std::string_view folder);

/// The files of the package that `source` describes (docs/content.md). An error names the faulty source file.
engine::FileTree BuildPackage(const engine::FileTree& source, const Signer& sign);

/// Writes one archive with the files below "assets/" when `target` ends in ".zip", else a folder.
void WritePackage(const engine::FileTree& package, std::string_view target);

}  // namespace pyrrin::pack
