#pragma once

#include "engine/render/sprite.h"
#include "host/outlet_infos_behaviour.h"
#include "ui/widgets/event_trigger_listener.h"

namespace pyrrin {

/// A modal panel that a click on its child "UIMask" hides. It reaches its widgets by their names in the outlet table of
/// its own object. An unknown name is passed over; one that names another kind of widget raises InvalidCast.
class MaskPanel : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void Show(bool visible) { Owner().SetActive(visible); }

    engine::ObjectRef GetWidget(std::string_view name);
    engine::Component* GetWidget(std::string_view name, const engine::ComponentType& type);

    template <class T>
    T* GetWidget(std::string_view name) {
        return static_cast<T*>(GetWidget(name, engine::ComponentType::Of<T>()));
    }

    void SetWidgetText(std::string_view name, std::string text);
    void SetWidgetImage(std::string_view name, engine::SpritePtr sprite);
    void BindButtonEvent(std::string_view name, Action action);
    /// Removes every listener, whoever added it.
    void UnBindButtonEvent(std::string_view name);

    void OnCreated() override { Bind(); }

    /// Stands in for the listener of "UIMask".
    engine::Handle<EventTriggerListener> listener;

private:
    void Bind();

    engine::Handle<OutletInfosBehaviour> outlet_;
    bool inited_ = false;
};

}  // namespace pyrrin
