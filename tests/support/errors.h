/*
 * Turns an expected error into a gtest result that tells what happened instead.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/error.h"

namespace pyrrin::test {

template <class Function>
testing::AssertionResult Raises(Function action, ErrorKind kind, std::string_view text = {}) {
    // Other exception types pass through to gtest.
    try {
        action();
    } catch (const Error& error) {
        // An empty text is found in every message, so without one only the kind counts.
        if (error.Kind() == kind && std::string_view(error.what()).find(text) != std::string_view::npos) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "raised " << Describe(error);
    }
    return testing::AssertionFailure() << "raised nothing";
}

}  // namespace pyrrin::test

/// EXPECT_RAISES(statement, kind [, part of the message])
#define EXPECT_RAISES(statement, ...) EXPECT_TRUE(::pyrrin::test::Raises([&] { (void)(statement); }, __VA_ARGS__))
