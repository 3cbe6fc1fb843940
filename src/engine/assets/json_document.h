#pragma once

#include <string_view>

#include "engine/scene/field_value.h"

namespace pyrrin::engine {

/// Reads standard JSON; a byte-order mark is skipped. Raises BadData with the line of the mistake.
FieldValue ParseJsonDocument(std::string_view json);

}  // namespace pyrrin::engine
