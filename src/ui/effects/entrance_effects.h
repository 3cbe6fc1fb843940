#pragma once

#include "base/vector.h"
#include "engine/scene/component.h"

// Effects that start by themselves, once, when they are created.

namespace pyrrin {

/// Drops into its place from above, with a small bounce.
class UIDropDown : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// While off, those that are created wait for DropDown.
    static bool IsEnableDropDownOnAwake();
    static void EnableDropDownOnAwake(bool enable);

    void DropDown();

    void OnCreated() override;

    bool IsRunOnAwake = true;
    int offset = 100;
    /// In steps of 0.03 seconds.
    int delay = 0;
    /// The local position that it had when it was created.
    Vector3 source;
};

/// Fades the CanvasGroup beside it.
class UIFadeAlpha : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void OnCreated() override;

    float from = 0;
    float to = 1;
    float duration = 1;
    bool IsRunOnAwake = true;
};

/// Scales to `from`, then to `to`, and so on until the tweens of its transform are killed.
class UIFadeScale : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void OnCreated() override;

    float from = 0.75f;
    float to = 1;
    float duration = 1.67f;
    bool IsRunOnAwake = true;
};

/// Grows to its full height after `delay` seconds. It leaves the z scale at 0.
class UIGrowthEffect : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// While off, those that are created wait for DoGrowth.
    static bool IsEnableOnAwake();
    static void EnableEffectOnAwake(bool enable);

    void DoGrowth();

    void OnCreated() override;

    float duration = 1;
    float delay = 1;
};

/// Restarts the ShineEffect beside it.
class UIShinyOnAwake : public engine::Component {
public:
    void OnCreated() override;
};

}  // namespace pyrrin
