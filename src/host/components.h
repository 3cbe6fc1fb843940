#pragma once

namespace pyrrin {

/// Lets scenes and templates name the host's components.
void RegisterHostComponents();

}  // namespace pyrrin
