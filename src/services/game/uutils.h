#pragma once

#include <string>
#include <string_view>

#include "data/value.h"

namespace pyrrin {

struct UUtils {
    /// The value of an expression of numbers, + - * / and parentheses, as a double; null when there is none.
    /// It never raises: unknown characters are dropped, x / 0 is x, an operator with one operand gives that operand
    /// (so "-5" is 5), and one without any gives the int32 0.
    static Value Eval(std::string_view statement) { return EvaluatorInstance::GetFormulaResult(statement); }

    struct EvaluatorInstance {
        static Value GetFormulaResult(std::string_view text);
        /// The postfix form, its tokens separated and followed by spaces.
        static std::string BuildingRPN(std::string_view text);
        /// An operator's precedence; 0 for any other character.
        static int Power(char32_t c);
        static std::string FormatSpace(std::string_view text) { return std::string(text); }
    };
};

}  // namespace pyrrin
