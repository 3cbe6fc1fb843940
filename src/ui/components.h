#pragma once

namespace pyrrin {

/// Lets files and scripts name the toolkit's components.
void RegisterUiComponents();

}  // namespace pyrrin
