#pragma once

#include <array>

#include "engine/scene/component.h"

namespace pyrrin {

/// Reports clicks of the Button beside it to one callback for the whole game.
class UICustomButton : public engine::Component {
public:
    enum class CustomType { Prop };
    using Handler = Callback<void(int type, int data)>;

    static void Declare(engine::ComponentSchema& schema);

    static Handler& OnCustomButtonCallback();

    void OnCreated() override;

    /// "Type" in files and scripts.
    CustomType type = CustomType::Prop;
    int Data = 0;
};

constexpr auto EnumNames(UICustomButton::CustomType) {
    return std::array{"Prop"};
}

}  // namespace pyrrin
