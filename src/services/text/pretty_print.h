#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/value.h"

namespace pyrrin {

struct PrettyPrint {
    /// Appends one line for debugging: `{{ 1, true, null, "text", 'c' }}`. A record prints as a dictionary.
    /// Data that holds itself raises BadData.
    static void Print(std::string& output, const Value& result);
};

/// Makes PrettyPrint available to composite formatting, as the format "PrettyFormater".
class PrettyFormater {
public:
    /// What a formatting routine can ask a provider for.
    enum class Role { CustomFormatter, NumberFormat, DateFormat };

    static const PrettyFormater Instance;

    /// The formatter itself for CustomFormatter, else null.
    const PrettyFormater* GetFormat(Role role) const { return role == Role::CustomFormatter ? this : nullptr; }

    /// Any other format is left to the value. Null then gives the empty text.
    std::string Format(std::string_view format, const Value& arg) const;

    /// Composite formatting with every placeholder going through Format: "got {0:PrettyFormater}".
    std::string FormatWith(std::string_view format, std::span<const Value> args) const;
};

}  // namespace pyrrin
