#pragma once

#include "engine/ui/input/collider_2d.h"
#include "host/script_behaviour.h"
#include "ui/widgets/event_trigger_listener.h"

namespace pyrrin {

/// Something on a map or in a room that can be touched. Init finds its collider and trigger; an operation that needs
/// one that was not found raises NullValue.
template <class Collider>
class TouchableBehaviour : public ScriptBehaviour {
public:
    void Init(const Value& instance) override {
        ScriptBehaviour::Init(instance);
        collider = GetComponent<Collider>();
        eventTrigger = GetComponent<LongPressEventTrigger>();
    }

    /// Drops the listeners of clicks and long presses, and no others.
    void Cleanup() override {
        eventTrigger->onPointerClick.Clear();
        eventTrigger->onLongPress.Clear();
    }

    void SetInteractive(bool interactive) { collider->SetEnabled(interactive); }
    bool IsInteractive() const { return collider->Enabled(); }

    engine::Handle<Collider> collider;
    engine::Handle<LongPressEventTrigger> eventTrigger;
};

/// A ground whose touch area the scripts size.
class TouchableArea : public TouchableBehaviour<engine::BoxCollider2D> {
public:
    /// In the object's own units.
    void SetCollideSize(Vector2 offset, Vector2 size) {
        collider->offset = offset;
        collider->size = size;
    }
};

class MapBehaviour : public TouchableArea {};
class RoomBehaviour : public TouchableArea {};
class MapObjectBehaviour : public TouchableBehaviour<engine::BoxCollider2D> {};
class RoomSpriteBehaviour : public TouchableBehaviour<engine::Collider2D> {};

}  // namespace pyrrin
