/*
 * Gives tween tests a scene with one driver, one object to tween and a log that callbacks write
 * to. Time moves only when a test steps frames.
 */
#pragma once

#include <gtest/gtest.h>

#include "support/console.h"
#include "support/errors.h"
#include "support/scene.h"
#include "tween/vorlo_root.h"

namespace pyrrin::test {

using engine::SceneObject;
using Ease = Vorlo::EaseType;
using Log = std::vector<std::string>;

// The limit itself still passes. A distance that is NaN fails the comparison and so counts as a
// mismatch.
inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("got ({}, {}, {})", actual.x, actual.y, actual.z);
}

class TweenTest : public testing::Test {
protected:
    // Member initialisers run before this body, so the object under test exists before the driver.
    TweenTest() { SceneObject::Create("driver").AddComponent<VorloRoot>(); }

    /// Frames of a quarter of a second, which add up without rounding.
    static void Quarters(int frames) { Step(frames, 0.25f); }

    // The action holds the fixture's address, so it must not run after the test has ended.
    Action Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }

    // Declared before the transform, whose initialiser reads it.
    SceneObject& object = SceneObject::Create("object");
    engine::Transform& transform = object.GetTransform();
    Log log;
};

}  // namespace pyrrin::test
