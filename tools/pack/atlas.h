#pragma once

#include <string_view>

#include "engine/assets/zip_writer.h"

namespace pyrrin::pack {

/// The files of an atlas bundle: the pages, a sprite for each of `images` (PNG files by sprite name), and the template
/// `name` that lists the sprites. Raises BadData for an image that is damaged or larger than a page.
engine::FileTree BuildAtlas(std::string_view name, const engine::FileTree& images);

}  // namespace pyrrin::pack
