/*
 * Shows a text over a point of the world and flies it until it destroys itself. Create projects
 * the point into the parent's or canvas's rectangle, instantiates a template there and starts the
 * routine Fly, which calls Move once a frame and adds up the progress. Damage numbers share the
 * slots of DropTextMgr: the attribute's constructor takes one, and the end of Fly gives it back.
 */
#include "ui/effects/drop_text.h"

#include "engine/assets/template.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "resources/bundles/resource_ex.h"
#include "ui/effects/outline_eight.h"

namespace pyrrin {
namespace {

constexpr int SLOTS_PER_SIDE = DropTextMgr::PARABOLAS.size() / 2;
constexpr float SIDEWAYS_SPEED = 0.8f;
constexpr float RISE_FACTOR = 1.2f;

// A damage number swells with its progress up to here, then snaps to its own size and hangs for a moment.
constexpr float POP_END = 0.3f;
constexpr float WARNING_POP_END = 0.5f;
// At 0.3 the scale is 0.99, so an ordinary number snaps to 1 almost unseen. A warning reaches at
// least 1.65 and visibly shrinks back.
constexpr float POP_SCALE = 3.3f;
constexpr engine::Wait PAUSE{0.3f};

engine::TemplatePtr LoadTemplate(bool isOutline) {
    const std::string_view path = isOutline ? DropText::OUTLINE_TEMPLATE : DropText::PLAIN_TEMPLATE;
    auto source = std::dynamic_pointer_cast<engine::Template>(ResourceEx::LoadMainAssetPermanent(path));
    // The checks run on the template's root, before anything is instantiated, so a failure leaves
    // no half-made object in the scene. An asset of another type has become null in the cast.
    const engine::SceneObject& root = Require(source, path).Root();
    root.RequireComponent<engine::Text>();
    if (isOutline) root.RequireComponent<OutlineEight>();
    return source;
}

}  // namespace

int DropTextMgr::GetFreeParabola(Vector3 velocity) const {
    // A sideways speed of 0 belongs to neither side and falls through to slot 1.
    if (velocity.x < 0 || velocity.x > 0) {
        // Keys count from 1 and the array from 0: left scans 0 to 4 for keys 1 to 5, right 5 to 9
        // for keys 6 to 10. With 6 and 7 busy, a number to the right gets 8.
        const int first = velocity.x < 0 ? 0 : SLOTS_PER_SIDE;
        for (int index = first; index < first + SLOTS_PER_SIDE; ++index) {
            if (!busy_[index]) return index + 1;
        }
    }
    return 1;
}

void DropTextMgr::SetBusy(int key, bool busy) {
    if (key >= 1 && key <= static_cast<int>(busy_.size())) busy_[key - 1] = busy;
}

DropAttribute::DropAttribute(std::string text, int type, bool outlined, Color outline, bool warning)
    : dropType(type), sourceText(std::move(text)), isOutline(outlined), outlineColor(outline), isWarning(warning) {
    // A rising text keeps the defaults: no slot and a positive pull, which carries it upwards.
    if (!IsDamage()) return;
    grivity = NUMBERGRIVITY;
    // Must be set before a slot is asked for, because its sign chooses the side. The slot then
    // decides the upward speed, such as 2.1 for slot 3.
    vectorSpeed.x = type == DropTextPopUpType::POPUP_LEFT ? -SIDEWAYS_SPEED : SIDEWAYS_SPEED;
    parabolaKey = DropTextMgr::I().GetFreeParabola(vectorSpeed);
    vectorSpeed.y = DropTextMgr::PARABOLAS[parabolaKey - 1];
    DropTextMgr::I().SetParabolaBusy(parabolaKey);
}

bool DropAttribute::IsDamage() const {
    return dropType == DropTextPopUpType::POPUP_LEFT || dropType == DropTextPopUpType::POPUP_RIGHT;
}

DropTextPtr DropText::Create(std::string amount, Vector3 worldPosition, int dropType, bool isOutline,
                             Color outlineColor, bool warning, engine::Transform* parent, engine::Canvas& canvas) {
    engine::TemplatePtr source = LoadTemplate(isOutline);
    const engine::RectTransform& space = parent ? parent->GetRectTransform() : canvas.GetRectTransform();
    engine::Camera* camera = canvas.WorldCamera();
    const Vector2 screenPoint = ToVector2(engine::WorldToScreen(camera).MultiplyPoint(worldPosition));
    // When the point cannot be projected, the text appears at the rectangle's local origin.
    const Vector2 localPoint = engine::ScreenToLocalPoint(space, screenPoint, camera).value_or(Vector2{});

    engine::SceneObject& object = source->Instantiate(&space.Owner());
    object.SetName("DropText");
    object.GetTransform().SetLocalPosition(ToVector3(localPoint));
    auto& widget = object.RequireComponent<engine::Text>();
    // Has to come before the attribute is built, which moves the string away.
    widget.SetText(amount);
    if (isOutline) object.RequireComponent<OutlineEight>().SetEffectColor(outlineColor);

    auto text = std::make_shared<DropText>();
    text->dropAttribute = std::make_shared<DropAttribute>(std::move(amount), dropType, isOutline,
                                                          isOutline ? outlineColor : Color{1, 0, 0, 1}, warning);
    // The handles are filled in before the routine starts, as Fly uses the transform from its
    // first step.
    text->WidgetText = widget;
    text->Canvas = canvas;
    text->Camera = camera;
    text->gameObject = object;
    text->transform = object.GetTransform();
    widget.StartRoutine(Fly(text));
    return text;
}

DropTextPtr DropText::CreateWithOutline(std::string amount, Vector3 worldPosition, int dropType, Color outlineColor,
                                        bool warning, engine::Transform* parent, engine::Canvas& canvas) {
    return Create(std::move(amount), worldPosition, dropType, true, outlineColor, warning, parent, canvas);
}

DropTextPtr DropText::CreateWithoutOutline(std::string amount, Vector3 worldPosition, int dropType, bool warning,
                                           engine::Transform* parent, engine::Canvas& canvas) {
    return Create(std::move(amount), worldPosition, dropType, false, {}, warning, parent, canvas);
}

// Taking the pointer by value gives the coroutine its own share, so the text outlives a caller
// that drops the result.
engine::Coroutine DropText::Fly(DropTextPtr self) {
    const DropAttribute& attribute = *self->dropAttribute;
    float progress = 0;
    if (attribute.IsDamage()) {
        // At the default speed of 2, progress 0.3 takes about 0.15 seconds and 0.5 about 0.25.
        while (progress < (attribute.isWarning ? WARNING_POP_END : POP_END)) {
            progress += self->Move();
            self->transform->SetLocalScale({progress * POP_SCALE, progress * POP_SCALE, 0});
            co_yield engine::NEXT_FRAME;
        }
        self->transform->SetLocalScale({1, 1, 0});
        // Move is not called meanwhile, so progress and motion time stand still and the arc
        // resumes with the velocity it had.
        co_yield PAUSE;
    }
    while (progress < 1) {
        progress += self->Move();
        co_yield engine::NEXT_FRAME;
    }
    // A rising text passes key 0 here, which the manager ignores.
    DropTextMgr::I().SetParabolaFree(attribute.parabolaKey);
    self->gameObject->Destroy();
}

float DropText::Move() {
    DropAttribute& attribute = *dropAttribute;
    const float seconds = engine::Time::UnscaledDeltaTime();
    dTime += seconds;
    // Computed from the total motion time, not added up. After 0.2 seconds a damage number has
    // gained -1, so slot 3 still rises at 1.1; a rising text has gained 2 * 1.2 * 0.2 = 0.48.
    attribute.Gravity.y = attribute.grivity * (attribute.IsDamage() ? 1 : RISE_FACTOR) * dTime;
    transform->Translate((attribute.vectorSpeed + attribute.Gravity) * seconds);
    return attribute.speed * seconds;
}

}  // namespace pyrrin
