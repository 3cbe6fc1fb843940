#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "bindings/bindings.h"
#include "script/domain.h"

namespace pyrrin::test {

/// A domain for one test, by default with all bindings. Globals stay from one piece of source to the next.
///
///     test::Script lua;
///     lua.Set("button", &button);
///     EXPECT_TRUE(lua.Runs("button.interactable = false; equal(button.name, 'Ok')"));
///     EXPECT_EQ(lua.Eval<int>("1 + 2"), 3);
///     EXPECT_TRUE(lua.Fails("button:Press(1)", "too many arguments"));
///
/// Beside `assert`, scripts have `equal(actual, expected)`, `near(actual, expected [, tolerance])` and
/// `raises(partOfMessage, function, ...)`.
class Script {
public:
    explicit Script(script::SurfacePtr surface = ScriptSurface()) : domain(std::move(surface)) {
        domain.Compile(CHECKS, "checks.lua").Call();
    }

    /// Gives what the source returns. Raises its errors.
    template <class Result = void>
    Result Run(std::string_view source) {
        return domain.Compile(source, "test.lua").Call<Result>();
    }

    template <class Result>
    Result Eval(std::string_view expression) {
        return Run<Result>("return " + std::string(expression));
    }

    /// Pass a shared pointer, a scene object or a value: a plain reference to anything else is only lent.
    template <class T>
    void Set(std::string_view global, T&& value) {
        domain.Compile("local name, value = ...; _G[name] = value", "set").Call(global, std::forward<T>(value));
    }

    testing::AssertionResult Runs(std::string_view source) {
        try {
            Run(source);
            return testing::AssertionSuccess();
        } catch (const Error& error) {
            return testing::AssertionFailure() << error.what();
        }
    }

    testing::AssertionResult Fails(std::string_view source, std::string_view partOfMessage) {
        const testing::AssertionResult ran = Runs(source);
        if (ran) return testing::AssertionFailure() << "raised nothing";
        if (std::string_view(ran.message()).find(partOfMessage) != std::string_view::npos)
            return testing::AssertionSuccess();
        return ran;
    }

    void Collect() { domain.CollectGarbage(); }

    script::Domain domain;

private:
    static constexpr std::string_view CHECKS = R"lua(
        local function fail(actual, expected)
            error(("expected %s, got %s"):format(tostring(expected), tostring(actual)), 3)
        end
        function equal(actual, expected)
            if actual ~= expected then fail(actual, expected) end
        end
        function near(actual, expected, tolerance)
            if not (math.abs(actual - expected) <= (tolerance or 1e-4)) then fail(actual, expected) end
        end
        function raises(part, ...)
            local ok, message = pcall(...)
            if ok or not tostring(message):find(part, 1, true) then fail(ok and "no error" or message, part) end
        end
    )lua";
};

}  // namespace pyrrin::test
