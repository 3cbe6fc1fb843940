#pragma once

#include "engine/ui/canvas.h"

// The components here fit once, when they first run or are created. They do not follow later changes of the screen.

namespace pyrrin {

constexpr Vector2 DesignResolution = engine::Canvas::DESIGN_SIZE;

/// Height over width from which a screen is tall. In single precision 1920 / 1080 reaches it.
constexpr float TallScreenRatio = 1.7777778f;

constexpr bool IsTallScreen(Vector2 size) {
    return size.y / size.x >= TallScreenRatio;
}

/// Fits a view that is designed to be `refSize` units from its centre to its top to the virtual screen, or without one
/// to the real one: a tall screen shows more height, any other more width. Gives the half width and half height.
Vector2 FitCameraToScreen(engine::Camera& camera, float refSize);

/// Fits the camera on its object, and publishes the view's half extents in Platform.
class SceenMatchExtendMode : public engine::Component {
public:
    /// Does nothing while the screen's size stays the same. Raises NullValue before the first start.
    void Adjust();

    void OnFirstStart() override;

private:
    engine::Handle<engine::Camera> camera_;
    float refSize_ = 0;
    Vector2 lastScreenSize_{-1, -1};
};

/// Scales a background up, never down, until it covers the canvas.
class SceneMatchImage : public engine::Component {
public:
    static constexpr bool NEEDS_RECT = true;

    void Adjust();

    void OnFirstStart() override { Adjust(); }
};

/// Makes a widget as wide as the screen is in design units.
class WidgetMatchScreenWidth : public engine::Component {
public:
    static constexpr bool NEEDS_RECT = true;

    void SetWidthToSreenWidth();

    void OnFirstStart() override { SetWidthToSreenWidth(); }
};

/// Centres a panel and gives it the size of the game root's UI canvas, if there is one.
class SubCanvas : public engine::Component {
public:
    static constexpr bool NEEDS_RECT = true;

    void Match();

    void OnCreated() override { Match(); }
};

/// Has no effect, but screens may carry it. To avoid cut-outs, use Screen::SafeArea.
class CutoutMatching : public engine::Component {
public:
    static void Match() {}
    static bool HasCutout() { return false; }
};

struct MatchUtils {
    /// What a widget measures against: the game root's UI canvas, else the nearest one around it. May be null.
    static engine::Canvas* GetWidgetCanvas(const engine::Component* widget);
};

}  // namespace pyrrin
