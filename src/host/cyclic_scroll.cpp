#include "host/cyclic_scroll.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace pyrrin {

void CyclicScroll::Declare(engine::ComponentSchema& schema) {
    schema.Field("Vertical", &CyclicScroll::Vertical)
        .Field("StartValue", &CyclicScroll::StartValue)
        .Field("EndValue", &CyclicScroll::EndValue)
        .Field("Duration", &CyclicScroll::Duration)
        .Field("IsMovable", &CyclicScroll::IsMovable);
}

void CyclicScroll::SetData(float startValue, float endValue, float duration, bool vertical) {
    StartValue = startValue;
    EndValue = endValue;
    Duration = duration;
    Vertical = vertical;
    AdjustValue();
}

void CyclicScroll::SetTime(float duration) {
    Duration = duration;
    CalcCurrValue();
}

void CyclicScroll::AdjustValue() {
    range_ = EndValue - StartValue;
    CalcCurrValue();
}

void CyclicScroll::CalcCurrValue() {
    const float range = range_.value_or(0);
    if (Duration > 0)
        currValue_ = range == 0 ? 0 : (GetTransform().LocalPosition()[Axis()] - StartValue) / range * Duration;
}

void CyclicScroll::OnCreated() {
    if (!range_) AdjustValue();
}

void CyclicScroll::OnUpdate() {
    if (!IsMovable || !(Duration > 0)) return;
    currValue_ += engine::Time::DeltaTime();
    if (currValue_ > Duration) currValue_ -= Duration;

    Vector2 position = ToVector2(GetTransform().LocalPosition());
    position[Axis()] = Lerp(StartValue, EndValue, currValue_ / Duration);
    GetTransform().SetLocalPosition(ToVector3(position));
}

}  // namespace pyrrin
