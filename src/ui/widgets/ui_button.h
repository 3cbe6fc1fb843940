#pragma once

#include "base/vector.h"
#include "engine/ui/input/pointer_event.h"

namespace pyrrin {

/// Press feedback for the button on its object: it jumps to `scaler` times its size and shrinks back.
/// A button that cannot be used, or that shows presses by a sprite, gets none.
class UIPointerDown : public engine::Component, public engine::PointerDownHandler {
public:
    static constexpr float FEEDBACK_SECONDS = 0.3f;

    static void Declare(engine::ComponentSchema& schema);

    void OnPointerDown(const engine::PointerEventDataPtr& event) override;
    void OnDisabled() override { StopFeedback(); }

    float scaler = 1.1f;
    bool isScalerEnabled = true;
    /// At every press that is not part of a drag, with or without feedback.
    Action onButtonPointer;

private:
    bool WantsFeedback() const;
    engine::Coroutine Shrink();
    void StopFeedback();

    Vector3 localScale_;
    std::optional<engine::RoutineId> feedback_;
};

class UIButton : public UIPointerDown, public engine::PointerClickHandler {
public:
    /// One hook for the clicks of all buttons, such as a sound.
    static Action OnButtonPointerClick();
    static void SetOnButtonPointerClick(Action hook);

    void OnPointerClick(const engine::PointerEventDataPtr& event) override;
};

}  // namespace pyrrin
