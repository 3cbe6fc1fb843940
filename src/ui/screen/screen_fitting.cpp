/*
 * Fits cameras, backgrounds and widgets to the shape of the screen. Cameras are sized from the
 * virtual or real screen, and the resulting half extents are published through Platform for other
 * code to read. Widgets measure against a canvas instead, the game root's first, and leave
 * themselves unchanged when there is none to measure.
 */
#include "ui/screen/screen_fitting.h"

#include "engine/app/screen.h"
#include "engine/ui/image.h"
#include "host/game_root_behaviour.h"
#include "host/platform.h"
#include "services/math_utils.h"
#include "ui/screen/virtual_screen.h"

namespace pyrrin {

using namespace engine;

namespace {

Canvas* RootCanvas() {
    const GameRootBehaviour* root = GameRootBehaviour::I();
    return root ? root->UICanvas.Get() : nullptr;
}

bool HasArea(Vector2 size) {
    constexpr float EPSILON = 1e-5f;
    // Both sides must differ from 0, since callers go on to divide by them.
    return !MathUtils::CompareFloat(size.x, 0, EPSILON) && !MathUtils::CompareFloat(size.y, 0, EPSILON);
}

std::optional<Vector2> UsableCanvasSize(const Component& widget) {
    const Canvas* canvas = MatchUtils::GetWidgetCanvas(&widget);
    if (!canvas) return std::nullopt;
    Vector2 size = canvas->GetRectTransform().Size();
    if (const VirtualScreen* screen = VirtualScreen::I()) size = screen->NormalizeRectSize(size);
    return HasArea(size) ? std::optional(size) : std::nullopt;
}

}  // namespace

Vector2 FitCameraToScreen(Camera& camera, float refSize) {
    const VirtualScreen* virtualScreen = VirtualScreen::I();
    Vector2 screen = virtualScreen ? virtualScreen->GetVirtualScreenSize() : Vector2{};
    if (!HasArea(screen)) screen = Screen::Size();
    // The design height is kept and the width follows: a refSize of 5 on a screen twice as wide as
    // high gives {10, 5}.
    if (!IsTallScreen(screen)) return {refSize * screen.x / screen.y, refSize};

    const float halfWidth = refSize * DesignResolution.x / DesignResolution.y;
    // The design width is kept and the camera's size grows: a half width of 3 on a screen twice as
    // high as wide gives 6.
    camera.orthographicSize = halfWidth * screen.y / screen.x;
    return {halfWidth, camera.orthographicSize};
}

void SceenMatchExtendMode::OnFirstStart() {
    camera_ = RequireComponent<Camera>();
    // Kept because the fit may overwrite the camera's size. Later fits start from this value, so
    // they do not build on each other.
    refSize_ = camera_->orthographicSize;
    Adjust();
}

void SceenMatchExtendMode::Adjust() {
    // The stored size starts at -1 by -1, which no screen has, so the first call gets through.
    if (Screen::Size() == lastScreenSize_) return;
    const Vector2 half = FitCameraToScreen(*camera_, refSize_);
    lastScreenSize_ = Screen::Size();
    Platform::SetHalfOfScreenWidth(half.x);
    Platform::SetHalfOfScreenHeight(half.y);
}

void SceneMatchImage::Adjust() {
    const std::optional<Vector2> canvas = UsableCanvasSize(*this);
    const auto* image = GetComponent<Image>();
    const Sprite* sprite = image ? image->GetSprite().get() : nullptr;
    // A packed sprite is measured by its own area, anything else by the object's rectangle.
    const Vector2 size = sprite && sprite->IsPacked() ? sprite->Area().Size() : GetRectTransform().Size();
    if (!canvas || !HasArea(size)) return;

    // The larger ratio covers both axes: a canvas of 1200 by 2000 over an image of 1000 by 1000
    // gives 2. The 1 rules out shrinking.
    const float scale = std::max({1.0f, canvas->x / size.x, canvas->y / size.y});
    GetTransform().SetLocalScale({scale, scale, 1});
}

void WidgetMatchScreenWidth::SetWidthToSreenWidth() {
    const std::optional<Vector2> canvas = UsableCanvasSize(*this);
    if (!canvas) return;
    // Scales the canvas to the design height and takes its width: 1500 by 2000 gives three
    // quarters of the design height.
    const float width = IsTallScreen(*canvas) ? DesignResolution.x : DesignResolution.y / canvas->y * canvas->x;
    GetRectTransform().SetSize(0, width);
}

void SubCanvas::Match() {
    constexpr Vector2 CENTRE{0.5f, 0.5f};
    // Only the root's canvas counts here, with no search among the parents; without it the panel
    // keeps its layout.
    if (const Canvas* canvas = RootCanvas()) {
        GetRectTransform().Place(CENTRE, CENTRE, CENTRE, {}, canvas->GetRectTransform().Size());
    }
}

Canvas* MatchUtils::GetWidgetCanvas(const Component* widget) {
    if (!widget) return nullptr;
    Canvas* canvas = RootCanvas();
    return canvas ? canvas : widget->GetComponentInParents<Canvas>();
}

}  // namespace pyrrin
