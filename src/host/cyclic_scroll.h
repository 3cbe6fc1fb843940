#pragma once

#include "engine/scene/scene_object.h"

namespace pyrrin {

/// Moves its object's local x or y from one value to another in each period, for ever. Whenever it is set up it goes
/// on from where the object stands.
class CyclicScroll : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void SetData(float startValue, float endValue, float duration, bool vertical);
    void SetTime(float duration);
    /// To be called after changing the fields directly.
    void AdjustValue();
    void CalcCurrValue();

    void OnCreated() override;
    void OnUpdate() override;

    bool Vertical = true;
    float StartValue = 0;
    float EndValue = 0;
    /// Scaled seconds; with 0 or less it stands still.
    float Duration = 0;
    bool IsMovable = true;

private:
    int Axis() const { return Vertical ? 1 : 0; }

    /// Empty until it is set up.
    std::optional<float> range_;
    float currValue_ = 0;
};

}  // namespace pyrrin
