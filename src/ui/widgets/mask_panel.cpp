/*
 * Hides a modal panel on a click on its mask and hands out its widgets by outlet name. The text,
 * image and button helpers go through the typed GetWidget, which checks the kind of what the
 * untyped one finds. That lookup binds the panel first, so it also works before OnCreated.
 */
#include "ui/widgets/mask_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/while_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/selectable.h"

namespace pyrrin {

using namespace engine;

void MaskPanel::Declare(ComponentSchema& schema) {
    schema.Field("listener", &MaskPanel::listener);
}

void MaskPanel::Bind() {
    // A second pass would add the click handler again, and one click would then run it twice.
    if (std::exchange(inited_, true)) return;
    if (!listener) listener = Owner().RequireChild("UIMask").RequireComponent<EventTriggerListener>();
    listener->onPointerClick.Add(WhileAlive(*this, [](MaskPanel& self) { self.Show(false); }));
    outlet_ = RequireComponent<OutletInfosBehaviour>();
    outlet_->Bind();
}

ObjectRef MaskPanel::GetWidget(std::string_view name) {
    Bind();
    return outlet_->Get(name);
}

Component* MaskPanel::GetWidget(std::string_view name, const ComponentType& type) {
    const ObjectRef outlet = GetWidget(name);
    if (!outlet) return nullptr;
    // An entity that is no component comes out of the cast as null and raises the same error as a
    // wrong type.
    auto* widget = dynamic_cast<Component*>(outlet.entity.Get());
    if (!widget || !type.isInstance(*widget)) Raise(ErrorKind::InvalidCast, "the outlet {} is no {}", name, type.name);
    return widget;
}

void MaskPanel::SetWidgetText(std::string_view name, std::string text) {
    if (auto* widget = GetWidget<Text>(name)) widget->SetText(std::move(text));
}

void MaskPanel::SetWidgetImage(std::string_view name, SpritePtr sprite) {
    if (auto* widget = GetWidget<Image>(name)) widget->SetSprite(std::move(sprite));
}

void MaskPanel::BindButtonEvent(std::string_view name, Action action) {
    if (auto* button = GetWidget<Button>(name)) button->onClick.Add(std::move(action));
}

void MaskPanel::UnBindButtonEvent(std::string_view name) {
    if (auto* button = GetWidget<Button>(name)) button->onClick.Clear();
}

}  // namespace pyrrin
