#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/color.h"
#include "base/singleton.h"
#include "base/vector.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pyrrin {

namespace engine {
class Camera;
class Canvas;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

/// Left and right are damage numbers on an arc. Any other number is a text that rises.
struct DropTextPopUpType {
    static constexpr int POPUP_UP = 1;
    static constexpr int POPUP_LEFT = 2;
    static constexpr int POPUP_RIGHT = 3;
};

/// Keeps numbers that fly at the same time on different arcs: slots 1 to 5 lead left, 6 to 10 right.
class DropTextMgr : public Singleton<DropTextMgr> {
public:
    /// The upward start speed of each slot, from slot 1.
    static constexpr std::array PARABOLAS{1.5f, 1.8f, 2.1f, 2.4f, 2.7f, 1.5f, 1.8f, 1.1f, 2.4f, 2.7f};

    /// The first free slot on the side that `velocity` points to; failing that slot 1, busy or not.
    int GetFreeParabola(Vector3 velocity) const;

    /// Both ignore a key that is no slot.
    void SetParabolaBusy(int key) { SetBusy(key, true); }
    void SetParabolaFree(int key) { SetBusy(key, false); }

private:
    void SetBusy(int key, bool busy);

    std::array<bool, PARABOLAS.size()> busy_{};
};

/// How one floating text looks and moves. Speeds are world units a second.
struct DropAttribute {
    static constexpr float NUMBERGRIVITY = -5;
    static constexpr float STRINGGRIVITY = 2;

    /// Takes a slot for a damage number.
    DropAttribute(std::string text, int type, bool outlined, Color outline, bool warning);

    bool IsDamage() const;

    /// Progress a second; the text ends at 1.
    float speed = 2;
    Vector3 vectorSpeed;
    /// The velocity gained so far.
    Vector3 Gravity;
    float grivity = STRINGGRIVITY;
    int dropType;
    /// 0 for none.
    int parabolaKey = 0;
    std::string sourceText;
    bool isOutline;
    Color outlineColor;
    /// A warning swells for longer.
    bool isWarning;
};

class DropText;
using DropTextPtr = std::shared_ptr<DropText>;

/// A text that pops up over a point of the world, moves on unscaled time and destroys itself. Its object is an instance
/// of one of two templates, whose root has a Text and, for the outlined one, an OutlineEight.
class DropText {
public:
    static constexpr std::string_view PLAIN_TEMPLATE = "Templates/UI/DropLifeRichText";
    static constexpr std::string_view OUTLINE_TEMPLATE = "Templates/UI/DropLifeOutlineRichText";

    /// Without a parent the text goes below the canvas. A missing or unfit template, or a parent that is no rectangle,
    /// raises and leaves nothing behind.
    static DropTextPtr Create(std::string amount, Vector3 worldPosition, int dropType, bool isOutline,
                              Color outlineColor, bool warning, engine::Transform* parent, engine::Canvas& canvas);
    static DropTextPtr CreateWithOutline(std::string amount, Vector3 worldPosition, int dropType, Color outlineColor,
                                         bool warning, engine::Transform* parent, engine::Canvas& canvas);
    static DropTextPtr CreateWithoutOutline(std::string amount, Vector3 worldPosition, int dropType, bool warning,
                                            engine::Transform* parent, engine::Canvas& canvas);

    std::shared_ptr<DropAttribute> dropAttribute;
    engine::Handle<engine::Text> WidgetText;
    engine::Handle<engine::Canvas> Canvas;
    engine::Handle<engine::Camera> Camera;
    engine::Handle<engine::SceneObject> gameObject;
    engine::Handle<engine::Transform> transform;
    /// Seconds of motion so far.
    float dTime = 0;

private:
    static engine::Coroutine Fly(DropTextPtr self);

    /// Gives the progress made.
    float Move();
};

}  // namespace pyrrin
