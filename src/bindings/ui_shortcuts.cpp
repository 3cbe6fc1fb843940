/*
 * Publishes two sets of UI helper functions to Lua as the static tables RectTransformUtils and
 * GExtUtils. Most entries bind a helper directly, and Pick selects one C++ overload by its
 * signature where a name has several. Small templates generate the repeated groups: image shading,
 * the replaceable sprite roots and instantiation by name. BindUiShortcuts creates each table and
 * hands its binder to the function that fills it.
 */
#include "data/dictionary.h"
#include "data/value_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/toggle.h"
#include "host/script_behaviour.h"
#include "script/binder.h"
#include "ui/effects/gext_utils.h"
#include "ui/effects/rect_transform_utils.h"
#include "ui/text/ubo_rich_text.h"
#include "ui/widgets/ui_page.h"

namespace pyrrin {
namespace {

using namespace engine;
using script::Pick;
using StaticBinder = script::ClassBinder<void>;

// Registers one shading helper under a single name for three kinds of argument. An Image goes
// straight to SHADE, while a Transform or a Button is first resolved to its image by
// RectTransformUtils::ImageOf. SHADE is a template argument, so the lambdas need no captures.
template <void (*SHADE)(Image&)>
void BindShading(StaticBinder& type, std::string_view name) {
    type.Extension<SHADE>(name)
        .Extension(name, [](Transform& transform) { SHADE(RectTransformUtils::ImageOf(transform)); })
        .Extension(name, [](Button& button) { SHADE(RectTransformUtils::ImageOf(button)); });
}

// ROOTS returns a reference to a shared list pointer. The getter hands out that pointer, and the
// setter replaces it, so an assignment from a script redirects every later lookup made through the
// same accessor.
template <ValueListPtr& (*ROOTS)()>
void BindRoots(StaticBinder& type, std::string_view name) {
    type.StaticProperty(
        name, [] { return ROOTS(); }, [](ValueListPtr roots) { ROOTS() = std::move(roots); });
}

// Source is the full parameter type, including its reference, since the template is used both for
// a live SceneObject and for a template pointer.
template <class Source>
void BindInstantiation(StaticBinder& type) {
    // InstantiateWithName returns a reference, and the lambda takes its address so that the script
    // receives the new object itself as a pointer result. The two forms share a name and differ in
    // the number of arguments.
    type.Function("InstantiateWithName",
                  [](Source source, std::string name) { return &GExtUtils::InstantiateWithName(source, name); })
        .Args("source, name")
        .Function("InstantiateWithName",
                  [](Source source, std::string name, Transform* parent, bool ps) {
                      // The parent is a pointer, unlike the source, so it can be null. Scripts see
                      // the last argument as keepWorldPosition, and it is passed on unchanged as
                      // ps.
                      return &GExtUtils::InstantiateWithName(source, name, parent, ps);
                  })
        .Args("source, name, parent, keepWorldPosition");
}

// Takes the binder by value, as the caller passes a temporary, and lends it by reference to the
// shading helpers at the end.
void BindRectTransformUtils(StaticBinder type) {
    using Utils = RectTransformUtils;
    // Overloads under one script name differ by argument type or count. SetActive2 and SetActiveEx
    // each accept an object or a component, and RemoveAllChild has a second form restricted by a
    // tag. SetParent has three forms, of which only the one with a Transform pointer as parent can
    // take a null parent. Overlaps treats an omitted allowInverse as false.
    type.Extension("SetActive2", Pick<void(SceneObject&, bool)>(&Utils::SetActive2))
        .Extension("SetActive2", Pick<void(Component&, bool)>(&Utils::SetActive2))
        .Extension("SetActiveEx", Pick<void(SceneObject&, bool)>(&Utils::SetActiveEx))
        .Extension("SetActiveEx", Pick<void(Component&, bool)>(&Utils::SetActiveEx))
        .Function<&Utils::SetText>("SetText")
        .Extension<&Utils::SetButtonText>("SetButtonText")
        .Extension<&Utils::SetButtonChildsText>("SetButtonChildsText")
        .Extension<&Utils::SetButtonText2>("SetButtonText2")
        .Extension<&Utils::SetPageText>("SetPageText")
        .Extension<&Utils::SetToggleText>("SetToggleText")
        .Extension<&Utils::SetImageText>("SetImageText")
        .Extension<&Utils::SetTransformChildText>("SetTransformChildText")
        .Extension<&Utils::SetObjectChildText>("SetObjectChildText")
        .Extension<&Utils::SetImageSize>("SetImageSize")
        .Extension<&Utils::BindImageButtonCallback>("BindImageButtonCallback")
        .Extension<&Utils::BindButtonCallback>("BindButtonCallback")
        .Function("SetParent", Pick<void(SceneObject&, Transform*, bool)>(&Utils::SetParent))
        .Args("object, parent, keepWorldPosition")
        .Function("SetParent", Pick<void(SceneObject&, SceneObject&, bool)>(&Utils::SetParent))
        .Args("object, parent, keepWorldPosition")
        .Function("SetParent", Pick<void(Transform&, SceneObject&, bool)>(&Utils::SetParent))
        .Args("transform, parent, keepWorldPosition")
        .Extension("RemoveAllChild", Pick<void(Transform&)>(&Utils::RemoveAllChild))
        .Extension("RemoveAllChild", Pick<void(Transform&, std::string_view)>(&Utils::RemoveAllChild))
        .Args("parent, tag")
        .Extension("GetCenterPosition", Pick<Vector3(SceneObject&)>(&Utils::GetCenterPosition))
        .Extension("GetCenterPosition", Pick<Vector3(Transform&)>(&Utils::GetCenterPosition))
        .Extension<&Utils::WorldRect>("WorldRect")
        .Extension<&Utils::Overlaps>("Overlaps")
        .Defaults(false)
        .Args("a, b, allowInverse")
        .Extension<&Utils::ForceRebuildLayoutImmediateChilds>("ForceRebuildLayoutImmediateChilds");
    // Each of these lines adds three overloads, so all shades accept an Image, a Transform or a
    // Button alike. A new shade needs only another line of this kind.
    BindShading<&Utils::SetImageGray>(type, "SetImageGray");
    BindShading<&Utils::SetImageBlack>(type, "SetImageBlack");
    BindShading<&Utils::SetImageRaw>(type, "SetImageRaw");
}

void BindGExtUtils(StaticBinder type) {
    using Utils = GExtUtils;
    using OptionalText = std::optional<std::string>;
    // SetValue takes an optional string, so a nil from a script reaches the helper as an empty
    // optional instead of failing the conversion. SetValue picks its overloads by signature, while
    // SetLocalValue is a function template that is instantiated once for Text and once for
    // UboRichText. GetUISprite likewise has two forms, the second with a sub-index. The quoted
    // names are what scripts call, so changing a spelling here breaks those callers.
    type.Extension("SetValue", Pick<void(Text&, OptionalText)>(&Utils::SetValue))
        .Extension("SetValue", Pick<void(UboRichText&, OptionalText)>(&Utils::SetValue))
        .Extension<&Utils::SetLocalValue<Text>>("SetLocalValue")
        .Extension<&Utils::SetLocalValue<UboRichText>>("SetLocalValue")
        .Extension<&Utils::ChangeFontText>("ChangeFontText")
        .Args("root, from, to")
        .Function<&Utils::UpperHead>("UpperHead")
        .Function<&Utils::Convert2NoBreakingSpace>("Convert2NoBreakingSpace")
        .Extension<&Utils::SetAlpha>("SetAlpha")
        .Extension<&Utils::GetAlpha>("GetAlpha")
        .Extension<&Utils::ToGloomyColor>("ToGloomyColor")
        .Extension<&Utils::ToRawColor>("ToRawColor")
        .Extension<&Utils::OnTextButtonEffect>("OnTextButtonEffect")
        .Extension<&Utils::SetPositionX>("SetPositionX")
        .Extension<&Utils::SetPositionY>("SetPositionY")
        .Extension<&Utils::SetPositionZ>("SetPositionZ")
        .Extension<&Utils::SetLocalPositionX>("SetLocalPositionX")
        .Extension<&Utils::SetLocalPositionY>("SetLocalPositionY")
        .Extension<&Utils::SetLocalPositionZ>("SetLocalPositionZ")
        .Extension<&Utils::DoShake>("DoShake")
        .Args("target, from, to, duration")
        .Extension<&Utils::DoShakeX>("DoShakeX")
        .Args("target, from, to, duration")
        .Extension<&Utils::DoTwinkle>("DoTwinkle")
        .Args("target, from, to, duration")
        .Extension<&Utils::DoShape>("DoShape")
        .Args("target, from, to, duration")
        .Extension<&Utils::DoAppear>("DoAppear")
        .Args("target, toMaxScale, toMaxTime, toCommonTime")
        .Extension<&Utils::DoAppearEx>("DoAppearEx")
        .Args("target, toMaxScale, toMaxTime, toCommonTime")
        .Function<&Utils::GetIcon>("GetIcon")
        .Function<&Utils::GetHeadIcon>("GetHeadIcon")
        .Function("GetUISprite", Pick<SpritePtr(Utils::Name)>(&Utils::GetUISprite))
        .Function("GetUISprite", Pick<SpritePtr(Utils::Name, int)>(&Utils::GetUISprite))
        .Args("name, subIndex")
        .Function<&Utils::GetPortraitPath>("GetPortraitPath")
        .Function<&Utils::TakePortrait>("TakePortrait")
        .Function<&Utils::ReleasePortrait>("ReleasePortrait")
        .Function<&Utils::ReleasePortraits>("ReleasePortraits")
        .Extension<&Utils::GetWidget>("GetWidget")
        .Args("depositor, key, class")
        .Extension<&Utils::DestoryChildren>("DestoryChildren")
        .Function<&Utils::ForceRebuildLayoutImmediateChilds>("ForceRebuildLayoutImmediateChilds");
    // Both sources are bound under InstantiateWithName, which gives four overloads in all: two
    // kinds of source, each with and without a parent.
    BindInstantiation<SceneObject&>(type);
    BindInstantiation<const TemplatePtr&>(type);
    // The three roots are independent static properties, so replacing one leaves the other two as
    // they were.
    BindRoots<&Utils::IconRoots>(type, "IconRoots");
    BindRoots<&Utils::HeadIconRoots>(type, "HeadIconRoots");
    BindRoots<&Utils::UISpiritRoots>(type, "UISpiritRoots");
}

}  // namespace

// The tables are filled separately, so a name may appear in both, as
// ForceRebuildLayoutImmediateChilds does.
void BindUiShortcuts(script::Binder& lua) {
    BindRectTransformUtils(lua.Static("RectTransformUtils"));
    BindGExtUtils(lua.Static("GExtUtils"));
}

}  // namespace pyrrin
