#pragma once

#include <array>

#include "base/color.h"
#include "base/event.h"
#include "engine/ui/input/pointer_event.h"

namespace pyrrin::engine {

class Graphic;
class Image;
class Sprite;

/// How a widget shows that it is pressed or cannot be used.
enum class Transition { None, ColorTint, SpriteSwap };

constexpr auto EnumNames(Transition) {
    return std::array{"None", "ColorTint", "SpriteSwap"};
}

/// The base of the widgets that can be pressed. One that is not interactable still swallows presses.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    static constexpr bool NEEDS_RECT = true;

    static void Declare(ComponentSchema& schema);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Interactable, like every canvas group around it, and active and enabled.
    bool IsUsable() const;

    /// `targetGraphic`, else the graphic on the widget's own object.
    Graphic* TargetGraphic() const;

    /// The same, if it is an image.
    Image* GetImage() const;

    void OnPointerDown(const PointerEventDataPtr& event) override;
    void OnPointerUp(const PointerEventDataPtr& event) override;
    void OnPointerEnter(const PointerEventDataPtr& event) override;
    void OnPointerExit(const PointerEventDataPtr& event) override;
    void OnEnabled() override { ShowState(); }
    void OnDisabled() override;

    Transition transition = Transition::ColorTint;
    Handle<Graphic> targetGraphic;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};  ///< Tints multiply the graphic's own colour and leave it as it is.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;

protected:
    bool Accepts(const PointerEventDataPtr& event) const { return event->IsPrimary() && IsUsable(); }

private:
    void ShowState();

    bool interactable_ = true;
    bool pressed_ = false;
    bool pointerLeft_ = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEventDataPtr& event) override;

    Event<> onClick;
};

}  // namespace pyrrin::engine
