#pragma once

#include "data/value.h"
#include "engine/scene/field_value.h"

namespace pyrrin::engine {

/// A deep copy. `convertOther` gets whatever is not null, a boolean, a number, a text, a list or a record with text
/// keys; without one, those raise InvalidCast.
FieldValue ToFieldValue(const Value& value, FieldValue (*convertOther)(const Value&) = nullptr);

}  // namespace pyrrin::engine
