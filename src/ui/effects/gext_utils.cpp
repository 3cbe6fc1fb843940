/*
 * Changes what existing widgets and transforms show: text, colour, position and tweened motion,
 * along with creating, naming and clearing child objects. Nothing is stored here; running motion
 * lives in the tweens of the target, which is why the button flash and the appear effects complete
 * earlier tweens before they begin. The axis setters, the to-and-fro effects and the two appear
 * effects are thin wrappers that pass an axis, a pair of accessors or a start scale to the local
 * helpers.
 */
#include "ui/effects/gext_utils.h"

#include "base/text.h"
#include "base/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/selectable.h"
#include "host/outlet_infos_behaviour.h"
#include "log/log_mgr.h"
#include "platform/environment.h"
#include "ui/effects/ping_pong.h"
#include "ui/effects/rect_transform_utils.h"
#include "ui/text/ubo_rich_text.h"

namespace pyrrin {
namespace {

using namespace engine;

constexpr Color GLOOMY{0.745f, 0.745f, 0.745f, 1};
constexpr float FLASH_SECONDS = 0.1f;

// std::exchange puts the new coordinate into the local copy and returns the old one, so the
// transform is written only when the value differs. `axis` is 0, 1 or 2 for x, y or z.
void SetWorldAxis(Transform& target, int axis, float value) {
    Vector3 position = target.Position();
    if (std::exchange(position[axis], value) != value) target.SetPosition(position);
}

void SetLocalAxis(Transform& target, int axis, float value) {
    Vector3 position = target.LocalPosition();
    if (std::exchange(position[axis], value) != value) target.SetLocalPosition(position);
}

// Shared by the endless effects. std::invoke lets the accessors be lambdas, static functions or
// member functions such as Transform::LocalScale. The target is put at `from` first, so that the
// leg to `to` begins there; the second leg leads back.
template <class Target, class Get, class Set, class T>
void Swing(Target& target, Get get, Set set, T from, T to, float duration) {
    std::invoke(set, target, from);
    PingPong(target, get, set, PingPongLeg<T>{to}, PingPongLeg<T>{from}, duration);
}

void Shake(RectTransform& target, int axis, float from, float to, float duration) {
    const auto get = [axis](const RectTransform& rect) { return rect.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& rect, float value) {
        // The position is read anew at each step, so whatever else moves the other axis meanwhile
        // is not undone.
        Vector2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    Swing(target, get, set, from, to, duration);
}

SequencePtr Appear(Transform& target, float start, float peak, float secondsToPeak, float secondsToRest) {
    // Earlier tweens are completed before the start scale is set; the other way round, their end
    // values would overwrite it.
    Tweens::Kill(target, true);
    target.SetLocalScale({start, start, 1});
    // DoAppear with 1.2, 0.2 and 0.1 goes from 0.01 to 1.2 in 0.2 seconds and on to 1 in another
    // 0.1. DoAppearEx differs only in starting at 1.
    SequencePtr sequence = Sequence::Create()
                               ->Append(Tweens::Scale(target, {peak, peak, 1}, secondsToPeak))
                               ->Append(Tweens::Scale(target, {1, 1, 1}, secondsToRest));
    // Ties the sequence as a whole to the transform, so that the Kill above reaches it when the
    // effect is started again.
    sequence->SetTarget(target);
    return sequence;
}

// The error names the outlet, the type that was found and the type that was wanted. Being a
// template, it serves both entities and assets, which GetWidget tells apart.
template <class Widget>
void CheckWidgetType(const Widget& widget, std::string_view key, script::ClassRef wanted) {
    if (wanted.IsInstance(widget)) return;
    Raise(ErrorKind::InvalidCast, "Can't get widget named '{}' ({}/{})", key,
          engine::detail::SimpleName(typeid(widget)), wanted.Name());
}

}  // namespace

void GExtUtils::SetValue(Text& widget, std::optional<std::string> text) {
    widget.SetText(std::move(text).value_or(""));
}

void GExtUtils::SetValue(UboRichText& widget, std::optional<std::string> text) {
    widget.SetText(std::move(text).value_or(""));
}

void GExtUtils::ChangeFontText(Transform& root, const FontPtr& from, const FontPtr& to) {
    for (Text* widget : root.Owner().GetComponentsInChildren<Text>()) {
        // Texts that were switched no longer match, so repeating the call with the same two
        // distinct fonts does not shrink them again.
        if (widget->GetFont() != from) continue;
        widget->SetFont(to);
        widget->SetFontSize(SaturatingAdd(widget->FontSize(), -1));
    }
}

// Null stays null and empty stays empty. The head is a whole code point and not a byte, so "élan"
// gives "Élan", while "2nd" comes back unchanged because it does not start with a letter.
std::optional<std::string> GExtUtils::UpperHead(Name text) {
    if (!text || text->empty()) return std::optional<std::string>(text);
    std::size_t rest = 0;
    const char32_t first = NextCodePoint(*text, rest);
    if (!IsLetter(first)) return std::string(*text);
    std::string result;
    // Encoded afresh, since a capital can take another number of bytes than its small letter.
    // `rest` is by now the offset just behind the first code point.
    AppendUtf8(result, ToUpper(first));
    return result.append(text->substr(rest));
}

// Null stays null. U+00A0 looks like a space, but standard line breaking does not wrap at it.
std::optional<std::string> GExtUtils::Convert2NoBreakingSpace(Name text) {
    return text ? std::optional(ReplaceAll(*text, " ", "\u00A0")) : std::nullopt;
}

// The other channels are read back on every call, so DoTwinkle, which uses this as its setter,
// keeps a colour that is assigned while it runs.
void GExtUtils::SetAlpha(Drawable& target, float alpha) {
    target.SetColor(target.GetColor().WithAlpha(alpha));
}

float GExtUtils::GetAlpha(const Drawable& target) {
    return target.GetColor().a;
}

void GExtUtils::ToGloomyColor(Image& image) {
    image.SetColor(GLOOMY);
}

void GExtUtils::ToRawColor(Image& image) {
    image.SetColor(Color{});
}

void GExtUtils::OnTextButtonEffect(Button& button) {
    Text& label = Require(button.GetComponentInChildren<Text>(), "the button's text");
    // An earlier flash must end first, or its passing colour would be taken for the label's own.
    Tweens::Kill(label, true);
    const Color color = label.GetColor();
    // The subtraction covers alpha too, so alpha is set separately to keep the flash opaque.
    label.SetColor((Color{} - color).WithAlpha(1));
    Tweens::ColorTo(label, color, FLASH_SECONDS);
}

void GExtUtils::SetPositionX(Transform& target, float x) {
    SetWorldAxis(target, 0, x);
}

void GExtUtils::SetPositionY(Transform& target, float y) {
    SetWorldAxis(target, 1, y);
}

void GExtUtils::SetPositionZ(Transform& target, float z) {
    SetWorldAxis(target, 2, z);
}

void GExtUtils::SetLocalPositionX(Transform& target, float x) {
    SetLocalAxis(target, 0, x);
}

void GExtUtils::SetLocalPositionY(Transform& target, float y) {
    SetLocalAxis(target, 1, y);
}

void GExtUtils::SetLocalPositionZ(Transform& target, float z) {
    SetLocalAxis(target, 2, z);
}

void GExtUtils::DoShake(RectTransform& target, float from, float to, float duration) {
    Shake(target, 1, from, to, duration);
}

void GExtUtils::DoShakeX(RectTransform& target, float from, float to, float duration) {
    Shake(target, 0, from, to, duration);
}

void GExtUtils::DoTwinkle(Drawable& target, float from, float to, float duration) {
    Swing(target, GetAlpha, SetAlpha, from, to, duration);
}

void GExtUtils::DoShape(Transform& target, Vector3 from, Vector3 to, float duration) {
    Swing(target, &Transform::LocalScale, &Transform::SetLocalScale, from, to, duration);
}

SequencePtr GExtUtils::DoAppear(Transform& target, float toMaxScale, float toMaxTime, float toCommonTime) {
    return Appear(target, 0.01f, toMaxScale, toMaxTime, toCommonTime);
}

SequencePtr GExtUtils::DoAppearEx(Transform& target, float toMaxScale, float toMaxTime, float toCommonTime) {
    return Appear(target, 1, toMaxScale, toMaxTime, toCommonTime);
}

ObjectRef GExtUtils::GetWidget(ScriptBehaviour& depositor, std::string_view key, script::ClassRef sourceType) {
    // Only an OutletInfosBehaviour can be asked for outlets. Any other script leads to a warning
    // and an empty result; a key without a widget gives an empty result with no warning from here.
    const auto* outlets = dynamic_cast<const OutletInfosBehaviour*>(&depositor);
    if (!outlets) {
        LogMgr::I().Warning("Can't get widget from {0}.", depositor.Type().name);
        return {};
    }
    ObjectRef widget = outlets->Get(key);
    if (!widget) return {};
    if (Environment::I().kind == PlatformKind::Editor) {
        // A reference that is not empty but has no entity is taken to hold an asset.
        widget.entity ? CheckWidgetType(*widget.entity, key, sourceType)
                      : CheckWidgetType(*widget.asset, key, sourceType);
    }
    return widget;
}

void GExtUtils::DestoryChildren(Transform& parent) {
    RectTransformUtils::RemoveAllChild(parent);
}

SceneObject& GExtUtils::InstantiateWithName(const Prototype& source, std::string name) {
    SceneObject& instance = source->Clone();
    instance.SetName(std::move(name));
    return instance;
}

// The clone has its name before it is attached. `parent` and `ps` go to
// RectTransformUtils::SetParent as they are.
SceneObject& GExtUtils::InstantiateWithName(const Prototype& source, std::string name, Transform* parent, bool ps) {
    SceneObject& instance = InstantiateWithName(source, std::move(name));
    RectTransformUtils::SetParent(instance, parent, ps);
    return instance;
}

void GExtUtils::ForceRebuildLayoutImmediateChilds(RectTransform& parent) {
    RectTransformUtils::ForceRebuildLayoutImmediateChilds(parent);
}

}  // namespace pyrrin
