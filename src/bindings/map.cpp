/*
 * Exposes the map camera and the touchable map components to Lua. `CameraMovable` is a plain class
 * that scripts construct around a camera, with calls for map bounds, drag events and position
 * checks, while `CameraOfMap` is a component with a smaller set. The four touchable behaviours
 * share one template, which binds their common members and then one that depends on the base
 * class.
 */
#include "engine/ui/camera.h"
#include "script/binder.h"
#include "ui/map/camera_movable.h"
#include "ui/map/map_behaviours.h"

namespace pyrrin {
namespace {

using script::Pick;

template <class T>
void BindTouchable(script::Binder& lua, std::string_view name) {
    auto touchable = lua.Class<T, ScriptBehaviour>(name);
    // The `template` keyword is required because the type of `touchable` depends on `T`; without
    // it the `<` would be parsed as a comparison.
    touchable.template Field<&T::collider>("_Collider")
        .template Field<&T::eventTrigger>("_EventTrigger")
        .template Method<&T::SetInteractive>("SetInteractive")
        .Args("interactive");
    // `if constexpr` drops the other branch before it is compiled for `T`, so a class needs just
    // the member that its own branch names.
    if constexpr (std::is_base_of_v<TouchableArea, T>) {
        touchable.template Method<&T::SetCollideSize>("SetCollideSize").Args("offset, size");
    } else {
        touchable.template Method<&T::IsInteractive>("IsInteractive");
    }
}

}  // namespace

void BindMap(script::Binder& lua) {
    // `SetMapRect` has two forms, a corner with width and height or a corner with a size vector,
    // and `Pick` selects each by signature. In `SetCameraPosition`, `followed` is true when left
    // out.
    lua.Class<CameraMovable>("CameraMovable")
        .Constructor<engine::Camera&, bool>()
        .Args("camera, isCenterModeOfCamera")
        .Field<&CameraMovable::hw>("HW")
        .Field<&CameraMovable::hh>("HH")
        .Field<&CameraMovable::isDragInertiaEnable>("isDragInertiaEnable")
        .Method<&CameraMovable::Adaptation>("Adaptation")
        .Method<&CameraMovable::InitCameraMotion>("InitCameraMotion")
        .Method<&CameraMovable::DisposeCameraMotion>("DisposeCameraMotion")
        .Method("SetMapRect", Pick<void(Vector2, float, float)>(&CameraMovable::SetMapRect))
        .Args("corner, width, height")
        .Method("SetMapRect", Pick<void(Vector2, Vector2)>(&CameraMovable::SetMapRect))
        .Args("corner, size")
        .Method<&CameraMovable::SetCameraPosition>("SetCameraPosition")
        .Defaults(true)
        .Args("target, followed")
        .Method<&CameraMovable::OnStartDragCamera>("OnStartDragCamera")
        .Args("event")
        .Method<&CameraMovable::OnDragCamera>("OnDragCamera")
        .Args("event")
        .Method<&CameraMovable::OnEndDragCamera>("OnEndDragCamera")
        .Args("event")
        .Method<&CameraMovable::OnClickDragCamera>("OnClickDragCamera")
        .Args("event")
        .Method<&CameraMovable::IsDraging>("IsDraging")
        .Method<&CameraMovable::TryToStopDragCamera>("TryToStopDragCamera")
        .Method<&CameraMovable::GetStaticSpeed>("GetStaticSpeed")
        .Method<&CameraMovable::ConvertScreenDisplacementToWorld>("ConvertScreenDisplacementToWorld")
        .Args("pixels")
        .Method<&CameraMovable::CheckCameraPosition>("CheckCameraPosition")
        .Args("position");
    lua.Class<CameraOfMap, engine::Component>("CameraOfMap")
        .Method<&CameraOfMap::SetMapRect>("SetMapRect")
        .Args("rect")
        .Method<&CameraOfMap::SetPosition>("SetPosition")
        .Args("position");

    BindTouchable<MapBehaviour>(lua, "MapBehaviour");
    BindTouchable<MapObjectBehaviour>(lua, "MapObjectBehaviour");
    BindTouchable<RoomBehaviour>(lua, "RoomBehaviour");
    BindTouchable<RoomSpriteBehaviour>(lua, "RoomSpriteBehaviour");
}

}  // namespace pyrrin
