/*
 * Shortens common UI operations to a few private steps that the overloads and near-identical
 * setters share. The setters for a single text look up a Text and end in SetText, which accepts
 * null, so a widget without one is left alone. Shading swaps the image's material, and SetImageRaw
 * drops it again. Overlaps builds on WorldRect, which works from local values, so its answer is
 * meaningful for rectangles under the same parent. Nothing is remembered between calls.
 */
#include "ui/effects/rect_transform_utils.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/toggle.h"
#include "resources/bundles/resource_ex.h"
#include "ui/widgets/ui_page.h"

namespace pyrrin {
namespace {

using namespace engine;

void SetFirstText(const Component& widget, const std::string& text) {
    RectTransformUtils::SetText(widget.GetComponentInChildren<Text>(), text);
}

// An image that already has the shader keeps its material, so repeated calls allocate nothing.
// Otherwise it gets a new material of its own, and images that shared the former one are not
// affected.
void UseShader(Image& image, std::string_view name) {
    if (image.GetMaterial() && image.GetMaterial()->GetShader()->Name() == name) return;
    if (ShaderPtr shader = ResourceEx::FindShader(name)) image.SetMaterial(std::make_shared<Material>(shader));
}

// The lower edge on each axis is whichever end is smaller: x 50 with width -100 ends at -50, and
// becomes x -50 with width 100.
Rect WithPositiveExtents(const Rect& rect) {
    return {std::min(rect.x, rect.Max().x), std::min(rect.y, rect.Max().y), std::abs(rect.width),
            std::abs(rect.height)};
}

}  // namespace

// Showing writes a scale of one whatever the scale was before, so an object that had another scale
// does not get it back.
void RectTransformUtils::SetActiveEx(SceneObject& object, bool isActive) {
    object.GetTransform().SetLocalScale(isActive ? Vector3{1, 1, 1} : Vector3{});
}

void RectTransformUtils::SetText(Text* widget, const std::string& txt) {
    if (widget) widget->SetText(txt);
}

void RectTransformUtils::SetButtonText(Button& button, const std::string& txt) {
    SetFirstText(button, txt);
}

void RectTransformUtils::SetPageText(UIPage& page, const std::string& txt) {
    SetFirstText(page, txt);
}

void RectTransformUtils::SetToggleText(Toggle& toggle, const std::string& txt) {
    SetFirstText(toggle, txt);
}

void RectTransformUtils::SetImageText(Image& image, const std::string& txt) {
    SetFirstText(image, txt);
}

void RectTransformUtils::SetTransformChildText(Transform& transform, const std::string& txt) {
    SetFirstText(transform, txt);
}

void RectTransformUtils::SetButtonChildsText(Button& button, const std::string& txt) {
    for (Text* widget : button.Owner().GetComponentsInChildren<Text>(true)) widget->SetText(txt);
}

void RectTransformUtils::SetButtonText2(Button& button, const std::string& txt) {
    // A child of that name without a Text component gives null, which SetText passes over.
    if (const SceneObject* child = button.Owner().FindChild("Text")) SetText(child->GetComponent<Text>(), txt);
}

Image& RectTransformUtils::ImageOf(Transform& transform) {
    return transform.RequireComponent<Image>();
}

Image& RectTransformUtils::ImageOf(Button& button) {
    return Require(button.GetImage(), "the button's image");
}

void RectTransformUtils::SetImageGray(Image& image) {
    UseShader(image, "UI/SetImageGray");
}

void RectTransformUtils::SetImageBlack(Image& image) {
    UseShader(image, "UI/SetImageBlack");
}

void RectTransformUtils::SetImageRaw(Image& image) {
    image.SetMaterial(nullptr);
}

void RectTransformUtils::SetImageSize(Image& image, Vector2 size) {
    image.GetRectTransform().SetSize(size);
}

// Looks for the Button on the image's own object, not on its parents.
void RectTransformUtils::BindImageButtonCallback(Image& image, Action callback) {
    if (auto* button = image.GetComponent<Button>()) BindButtonCallback(*button, std::move(callback));
}

void RectTransformUtils::BindButtonCallback(Button& button, Action callback) {
    button.onClick.Add(std::move(callback));
}

// The other two overloads end here, and this one alone can take a null parent.
void RectTransformUtils::SetParent(SceneObject& object, Transform* parent, bool ps) {
    object.GetTransform().SetParent(parent, ps ? Keep::World : Keep::Local);
}

void RectTransformUtils::SetParent(SceneObject& object, SceneObject& parent, bool ps) {
    SetParent(object, &parent.GetTransform(), ps);
}

void RectTransformUtils::SetParent(Transform& transform, SceneObject& parent, bool ps) {
    SetParent(transform.Owner(), parent, ps);
}

void RectTransformUtils::RemoveAllChild(Transform& parent) {
    // Counting down keeps the indices still to come valid even if a destroyed child leaves the
    // list at once.
    for (int i = parent.ChildCount(); i-- > 0;) parent.Owner().Child(i).Destroy();
}

void RectTransformUtils::RemoveAllChild(Transform& parent, std::string_view tag) {
    for (int i = parent.ChildCount(); i-- > 0;) {
        if (SceneObject& child = parent.Owner().Child(i); child.Tag() == tag) child.Destroy();
    }
}

Vector3 RectTransformUtils::GetCenterPosition(SceneObject& object) {
    const std::array<Vector3, 4> corners = object.GetRectTransform().WorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre whatever the pivot
    // or rotation.
    return (corners[0] + corners[2]) / 2;
}

Vector3 RectTransformUtils::GetCenterPosition(Transform& transform) {
    return GetCenterPosition(transform.Owner());
}

// A 100 by 50 rectangle with scale (2, 1), pivot (0.5, 0.5) and local position (10, 0) gives size
// (200, 50) and corner (-90, -25). A negative scale makes the size negative and moves the corner
// to the opposite edge.
Rect RectTransformUtils::WorldRect(const RectTransform& rect) {
    const Vector2 size = rect.Size() * ToVector2(rect.LocalScale());
    const Vector2 corner = ToVector2(rect.LocalPosition()) - size * rect.Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

bool RectTransformUtils::Overlaps(const RectTransform& a, const RectTransform& b, bool allowInverse) {
    const Rect first = allowInverse ? WithPositiveExtents(WorldRect(a)) : WorldRect(a);
    const Rect second = allowInverse ? WithPositiveExtents(WorldRect(b)) : WorldRect(b);
    // The comparisons are strict on both axes: spans 0 to 10 and 10 to 20 fail at 10 < 10.
    return second.Max().x > first.x && second.x < first.Max().x && second.Max().y > first.y && second.y < first.Max().y;
}

void RectTransformUtils::ForceRebuildLayoutImmediateChilds(RectTransform& parent) {
    // The list is copied and each child checked just before its turn, so a rebuild may change the
    // children without upsetting the loop.
    const std::vector<SceneObject*> children = parent.Owner().Children();
    for (SceneObject* child : children) {
        if (child->IsAlive() && child->ActiveSelf()) Layout::RebuildNow(*child);
    }
    // Comes last because the parent's layout can depend on the sizes its children have just been
    // given.
    Layout::RebuildNow(parent.Owner());
}

}  // namespace pyrrin
