/*
 * Registers the components that fit the user interface to the screen with the script binder, so
 * that scripts can trigger an adjustment themselves.
 */
#include "ui/screen/screen_fitting.h"

#include "script/binder.h"
#include "ui/screen/virtual_screen.h"

namespace pyrrin {

void BindScreenFitting(script::Binder& lua) {
    using engine::Component;

    lua.Class<VirtualScreen, Component>("VirtualScreen")
        .StaticProperty<&VirtualScreen::I, &VirtualScreen::SetI>("I")
        .Method<&VirtualScreen::Refresh>("Refresh")
        .Method<&VirtualScreen::GetVirtualScreenSize>("GetVirtualScreenSize")
        .Method<&VirtualScreen::NormalizeRectSize>("NormalizeRectSize")
        .Args("size")
        .Method<&VirtualScreen::ShowInVirtualScreen>("ShowInVirtualScreen")
        .Args("rect");
    lua.Class<SceenMatchExtendMode, Component>("SceenMatchExtendMode").Method<&SceenMatchExtendMode::Adjust>("Adjust");
    lua.Class<SceneMatchImage, Component>("SceneMatchImage").Method<&SceneMatchImage::Adjust>("Adjust");
    lua.Class<WidgetMatchScreenWidth, Component>("WidgetMatchScreenWidth")
        .Method<&WidgetMatchScreenWidth::SetWidthToSreenWidth>("SetWidthToSreenWidth");
    lua.Class<SubCanvas, Component>("SubCanvas").Method<&SubCanvas::Match>("Match");
    // Match and HasCutout are static in C++. The lambdas take an instance and ignore it, so that
    // scripts can call both as methods of the component.
    lua.Class<CutoutMatching, Component>("CutoutMatching")
        .Method("Match", [](CutoutMatching&) { CutoutMatching::Match(); })
        .Method("HasCutout", [](CutoutMatching&) { return CutoutMatching::HasCutout(); });
}

}  // namespace pyrrin
