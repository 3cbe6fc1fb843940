/*
 * Keeps the pressed and disabled look of a control in step with its state. Pointer events and
 * SetInteractable change a few flags, and ShowState derives the whole look from them anew, as a
 * tint or a sprite override on the target graphic. IsUsable also asks the canvas groups above, so
 * a control can be blocked while its own flag is still on.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace pyrrin::engine {

void Selectable::Declare(ComponentSchema& schema) {
    schema.Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Field("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (IsActiveAndEnabled()) ShowState();
}

bool Selectable::IsUsable() const {
    // Starts at the control's own object and goes up to the root; one enabled group that is not
    // interactable is enough to block it.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && !group->interactable) return false;
    }
    return interactable_ && IsActiveAndEnabled();
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(TargetGraphic());
}

void Selectable::OnPointerDown(const PointerEventDataPtr& event) {
    if (!event->IsPrimary()) return;
    pressed_ = true;
    pointerLeft_ = false;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEventDataPtr& event) {
    if (!event->IsPrimary()) return;
    pressed_ = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEventDataPtr&) {
    pointerLeft_ = false;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEventDataPtr&) {
    // The press itself is kept, so coming back with the button still held shows the pressed look
    // again.
    pointerLeft_ = true;
    ShowState();
}

void Selectable::OnDisabled() {
    // A press cut short by disabling must not show again when the control is enabled.
    pressed_ = false;
    ShowState();
}

void Selectable::ShowState() {
    // Disabled wins over pressed. It looks at the control's own flag alone, so a blocking canvas
    // group suppresses the pressed look but does not bring up the disabled one.
    const bool disabled = !interactable_ && IsActiveAndEnabled();
    const bool pressed = pressed_ && !pointerLeft_ && IsUsable();
    if (Graphic* graphic = TargetGraphic(); graphic && transition == Transition::ColorTint) {
        graphic->SetTint(disabled ? disabledColor : pressed ? pressedColor : Color{});
    } else if (Image* image = GetImage(); image && transition == Transition::SpriteSwap) {
        // Null takes the override off in the normal state.
        image->SetOverrideSprite(disabled ? disabledSprite : pressed ? pressedSprite : nullptr);
    }
}

void Button::OnPointerClick(const PointerEventDataPtr& event) {
    if (Accepts(event)) onClick();
}

}  // namespace pyrrin::engine
