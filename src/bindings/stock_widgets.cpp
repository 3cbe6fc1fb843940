/*
 * Registers the engine's pointer events, colliders and ready-made widgets with the script binder,
 * so that Lua code can read pointer data, call widget methods and attach handlers.
 * BindStockWidgets is the entry point and runs three groups in turn, each adding its enums and
 * classes to the same binder. A class entry names its C++ base, and bases bound here are
 * registered before the classes that derive from them. Nothing is kept between calls; the result
 * lives in the binder.
 */
#include "engine/ui/image.h"
#include "engine/ui/input/collider_2d.h"
#include "engine/ui/input/raycast.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scrollbar.h"
#include "engine/ui/widgets/scroller.h"
#include "engine/ui/widgets/toggle.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using namespace engine;

void BindPointers(script::Binder& lua) {
    // The script names are spelled out beside their values here, whereas the enums further down
    // pass only the type and its name.
    lua.Enum<PointerButton>("PointerButton", {{"Primary", PointerButton::Primary},
                                              {"Secondary", PointerButton::Secondary},
                                              {"Middle", PointerButton::Middle}});
    lua.Struct<RaycastHit>("RaycastHit")
        .ReadOnly<&RaycastHit::object>("object")
        .ReadOnly<&RaycastHit::camera>("camera")
        .ReadOnly<&RaycastHit::worldPosition>("worldPosition");
    // Every field is bound read-only, so a script handler can inspect the event but not change
    // what later handlers see through these names. LocalPosition is the one method, and it takes
    // the space to convert into as its argument.
    lua.Class<PointerEventData>("PointerEventData")
        .ReadOnly<&PointerEventData::pointerId>("pointerId")
        .ReadOnly<&PointerEventData::button>("button")
        .ReadOnly<&PointerEventData::position>("position")
        .ReadOnly<&PointerEventData::delta>("delta")
        .ReadOnly<&PointerEventData::pressPosition>("pressPosition")
        .ReadOnly<&PointerEventData::scrollDelta>("scrollDelta")
        .ReadOnly<&PointerEventData::currentRaycast>("currentRaycast")
        .ReadOnly<&PointerEventData::pressRaycast>("pressRaycast")
        .ReadOnly<&PointerEventData::pressTarget>("pressTarget")
        .ReadOnly<&PointerEventData::dragTarget>("dragTarget")
        .ReadOnly<&PointerEventData::dragging>("dragging")
        .Method<&PointerEventData::LocalPosition>("LocalPosition")
        .Args("space");
    lua.Static("EventSystem").Function<&RaycastAll>("RaycastAll").Args("screenPoint");

    // The three shapes add no members of their own to the script side. They are registered so that
    // each is known by its own name and as a Collider2D, which must therefore come first.
    lua.Class<Collider2D, Component>("Collider2D");
    lua.Class<BoxCollider2D, Collider2D>("BoxCollider2D");
    lua.Class<CircleCollider2D, Collider2D>("CircleCollider2D");
    lua.Class<PolygonCollider2D, Collider2D>("PolygonCollider2D");
}

void BindSelectables(script::Binder& lua) {
    lua.Enum<Transition>("Transition");
    lua.Enum<InputContent>("InputContent");
    lua.Class<Selectable, Component>("Selectable").Property<&Selectable::GetImage>("image");
    lua.Class<Button, Selectable>("Button").Field<&Button::onClick>("onClick");
    lua.Class<Toggle, Selectable>("Toggle").Field<&Toggle::onValueChanged>("onValueChanged");
    lua.Class<ToggleGroup, Component>("ToggleGroup").Property<&ToggleGroup::ActiveToggle>("activeToggle");
    // isFocused has a getter only, so scripts change the editing state through BeginEditing and
    // EndEditing. Dropdown follows the same pattern with isOpen, Open and Close.
    lua.Class<InputField, Selectable>("InputField")
        .Property<&InputField::IsFocused>("isFocused")
        .Method<&InputField::BeginEditing>("BeginEditing")
        .Method<&InputField::EndEditing>("EndEditing")
        .Field<&InputField::onValueChanged>("onValueChanged")
        .Field<&InputField::onEndEdit>("onEndEdit");
    lua.Class<Dropdown, Selectable>("Dropdown")
        .Property<&Dropdown::IsOpen>("isOpen")
        .Method<&Dropdown::Open>("Open")
        .Method<&Dropdown::Close>("Close")
        .Field<&Dropdown::onValueChanged>("onValueChanged");
}

void BindScrolling(script::Binder& lua) {
    lua.Enum<MovementType>("MovementType");
    lua.Enum<ScrollbarDirection>("ScrollbarDirection");
    lua.Enum<ScrollbarVisibility>("ScrollbarVisibility");
    lua.Class<Scrollbar, Selectable>("Scrollbar").Field<&Scrollbar::onValueChanged>("onValueChanged");
    // The three position properties have setters as well as getters, so an assignment in a script
    // runs the Scroller's own setter rather than writing a member. velocity is bound as a plain
    // field and is written directly.
    lua.Class<Scroller, Component>("Scroller")
        .Property<&Scroller::NormalizedPosition, &Scroller::SetNormalizedPosition>("normalizedPosition")
        .Property<&Scroller::HorizontalNormalizedPosition, &Scroller::SetHorizontalNormalizedPosition>(
            "horizontalNormalizedPosition")
        .Property<&Scroller::VerticalNormalizedPosition, &Scroller::SetVerticalNormalizedPosition>(
            "verticalNormalizedPosition")
        .Field<&Scroller::velocity>("velocity")
        .Field<&Scroller::onValueChanged>("onValueChanged")
        .Method<&Scroller::StopMovement>("StopMovement");
    lua.Class<ScrollRect, Scroller>("ScrollRect");
}

}  // namespace

void BindStockWidgets(script::Binder& lua) {
    BindPointers(lua);
    BindSelectables(lua);
    // Must stay after BindSelectables, because Scrollbar names Selectable as its base and that
    // class is registered there.
    BindScrolling(lua);
}

}  // namespace pyrrin
