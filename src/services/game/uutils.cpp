/*
 * Evaluates arithmetic text in two passes. BuildingRPN puts the operators behind their operands,
 * separated by blanks, and drops characters it does not know; GetFormulaResult then works through
 * the tokens with a stack of numbers.
 */
#include "services/game/uutils.h"

#include <charconv>
#include <vector>

#include "base/text.h"
#include "base/unicode.h"

namespace pyrrin {
namespace {

// Commas group the digits before the point.
std::optional<double> ParseOperand(std::string_view token) {
    // Without a point the second search starts at npos and finds nothing. "1,234.5" is read as
    // 1234.5, while ",5" and "1.2,3" are refused.
    if (token.starts_with(',') || token.find(',', token.find('.')) != std::string_view::npos) return std::nullopt;
    const std::string digits = ReplaceAll(token, ",", "");
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole token must be used up, so "1.2.3" is no number.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

double Apply(char operation, double a, double b) {
    switch (operation) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return b == 0 ? a : a / b;
    }
}

}  // namespace

int UUtils::EvaluatorInstance::Power(char32_t c) {
    // An opening bracket ranks 0, which stops operators outside it from being emitted early.
    // GetFormulaResult tells operands from operators by the same 0.
    return c == '*' || c == '/' ? 2 : c == '+' || c == '-' ? 1 : 0;
}

// "2*(3+4)" becomes the tokens 2 3 4 + *. An operator first emits waiting ones of equal or higher
// rank, so 8-3-2 is worked from the left and gives 3.
std::string UUtils::EvaluatorInstance::BuildingRPN(std::string_view text) {
    std::string postfix;
    std::string pending;
    const auto emitPending = [&] {
        postfix += {' ', pending.back()};
        pending.pop_back();
    };

    for (const char32_t c : ToUtf32(text)) {
        if (IsDigit(c) || c == '.' || c == ',') {
            AppendUtf8(postfix, c);
        } else if (c == ')') {
            for (; !pending.empty() && pending.back() != '('; postfix += ' ') emitPending();
            // Removes the matching bracket; a closing one without a partner has emptied the stack
            // and is ignored.
            if (!pending.empty()) pending.pop_back();
        } else if (c == '(' || Power(c) > 0) {
            while (c != '(' && !pending.empty() && Power(pending.back()) >= Power(c)) emitPending();
            pending += static_cast<char>(c);
            postfix += ' ';
        }
    }
    while (!pending.empty()) emitPending();
    return postfix + ' ';
}

Value UUtils::EvaluatorInstance::GetFormulaResult(std::string_view text) {
    const std::string postfix = BuildingRPN(text);
    std::vector<double> operands;
    // A bracket that was never closed is still in the postfix text, and splitting at "(" as well
    // removes it.
    for (const std::string_view token : Split(postfix, " (", EmptyPieces::Drop)) {
        if (Power(token[0]) == 0) {
            const std::optional<double> number = ParseOperand(token);
            if (!number) return {};
            operands.push_back(*number);
            continue;
        }
        if (operands.empty()) return 0;
        if (operands.size() == 1) break;
        // The right operand was pushed last, which matters for subtraction and division.
        const double right = operands.back();
        operands.pop_back();
        operands.back() = Apply(token[0], operands.back(), right);
    }
    // Operands left without an operator, as in "2(3)", give null, and so does an empty text.
    return operands.size() == 1 ? Value(operands[0]) : Value();
}

}  // namespace pyrrin
