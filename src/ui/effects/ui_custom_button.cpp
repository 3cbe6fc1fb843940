/*
 * Connects the Button on the same object to one shared callback, passing on the component's type
 * as an integer and its data.
 */
#include "ui/effects/ui_custom_button.h"

#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/while_alive.h"
#include "engine/ui/widgets/selectable.h"

namespace pyrrin {
namespace {

struct State : Singleton<State> {
    UICustomButton::Handler callback;
};

}  // namespace

void UICustomButton::Declare(engine::ComponentSchema& schema) {
    schema.Field("Type", &UICustomButton::type).Field("Data", &UICustomButton::Data);
}

UICustomButton::Handler& UICustomButton::OnCustomButtonCallback() {
    return State::I().callback;
}

void UICustomButton::OnCreated() {
    RequireComponent<engine::Button>().onClick.Add(engine::WhileAlive(*this, [](UICustomButton& self) {
        // The callback is looked up at each click, so it can be set or replaced later; while it is
        // empty, clicks do nothing.
        if (OnCustomButtonCallback()) OnCustomButtonCallback()(static_cast<int>(self.type), self.Data);
    }));
}

}  // namespace pyrrin
