/*
 * Takes a text through parsing, asset loading, layout and drawing, with each stage leaving its
 * result in a field for the next. ParseText fills parsed_ and assets_, UpdateLines makes layout_
 * from them, and OnPopulateMesh draws that. The objects for inline assets follow later: drawing
 * sets isPopulateMeshDone_, and the next OnUpdate calls UpdateAssetGo. Clicks are looked up in the
 * same layout_.
 */
#include "ui/text/ubo_rich_text.h"

#include "base/singleton.h"
#include "base/unicode.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "platform/console.h"
#include "ui/text/ubo_rich_text_asset.h"

namespace pyrrin {
namespace {

using namespace engine;

constexpr std::string_view CAMERA_TAG = "UICamera";

// One handler serves all rich texts, so setting it replaces it for each of them.
struct State : Singleton<State> {
    UboRichText::LinkHandler onLinkClick;
};

std::string_view FirstCharacters(std::string_view text, int count) {
    // A byte offset that moves by whole code points, so the cut cannot split a character: two
    // characters of "é1x" are three bytes.
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) NextCodePoint(text, end);
    return text.substr(0, end);
}

template <class Kind>
std::shared_ptr<Kind> LoadAsset(const std::string& path) {
    // An asset of another kind than asked for casts to null, and so is logged and treated like a
    // missing one.
    auto asset = std::dynamic_pointer_cast<Kind>(UboRichTextAsset::GetSprite(path));
    if (asset && asset->IsAlive()) return asset;
    Console::Log("===============UboRichText.LoadAsset asset not exit!!! 资源不存在！！！：" + path);
    return nullptr;
}

SceneObject& MakeAssetObject(const RichTextLayout::AssetData& asset, SceneObject& parent) {
    // PreLoadAsset stores only templates and sprites, so what is no Template can be cast to Sprite
    // without a check.
    if (const auto* source = dynamic_cast<const Template*>(asset.obj.get())) return source->Instantiate(&parent);
    SceneObject& object = SceneObject::CreateRect("InlineAsset", &parent);
    object.AddComponent<Image>().SetSprite(std::static_pointer_cast<Sprite>(asset.obj));
    return object;
}

}  // namespace

void UboRichText::Declare(ComponentSchema& schema) {
    using Self = UboRichText;
    Graphic::Declare(schema);
    // The text comes last, so that loading and cloning lay it out once.
    schema.Field("font", &Self::GetFont, &Self::SetFont)
        .Field("fontSize", &Self::FontSize, &Self::SetFontSize)
        .Field("lineHeght", &Self::LineHeght, &Self::SetLineHeght)
        .Field("lineSpacing", &Self::LineSpacing, &Self::SetLineSpacing)
        .Field("offCharX", &Self::OffCharX, &Self::SetOffCharX)
        .Field("maxChars", &Self::MaxChars, &Self::SetMaxChars)
        .Field("isCustomWidthToNewLine", &Self::IsCustomWidthToNewLine, &Self::SetIsCustomWidthToNewLine)
        .Field("customWidthToNewLine", &Self::CustomWidthToNewLine, &Self::SetCustomWidthToNewLine)
        .Field("isNeedOutLine", &Self::IsNeedOutLine, &Self::SetIsNeedOutLine)
        .Field("outLineColor", &Self::OutLineColor, &Self::SetOutLineColor)
        .Field("isAutoAdaptiveWidthHeight", &Self::IsAutoAdaptiveWidthHeight, &Self::SetIsAutoAdaptiveWidthHeight)
        .Field("horizontalOverflow", &Self::GetHorizontalOverflow, &Self::SetHorizontalOverflow)
        .Field("verticalOverflow", &Self::GetVerticalOverflow, &Self::SetVerticalOverflow)
        .Field("alignment", &Self::GetAlignment, &Self::SetAlignment)
        .Field("enableRichText", &Self::EnableRichText, &Self::SetEnableRichText)
        .Field("text", &Self::GetText, &Self::SetText);
}

UboRichText::LinkHandler& UboRichText::onLinkClick() {
    return State::I().onLinkClick;
}

Texture* UboRichText::MainTexture() const {
    Font* font = UsedFont();
    return font ? &font->Atlas() : nullptr;
}

void UboRichText::ParseText() {
    // Parse adds a line feed even to an empty text, so that case goes round it. The cut comes
    // before parsing: a tag that loses its '>' to it stays text.
    parsed_ =
        text_.empty() ? ParsedRichText{} : UboRichTextParser::Parse(FirstCharacters(text_, maxChars_), enableRichText_);
    PreLoadAsset();
}

void UboRichText::PreLoadAsset() {
    assets_.clear();
    for (const auto& [path, kind] : parsed_.preLoadAsset) {
        // The kind decides which class to expect. A path that fails to load gets no entry in
        // assets_.
        if (kind != UboRichTextParser::RICHTEXT_ANIM_EMOTE_BASE) {
            if (const auto sprite = LoadAsset<Sprite>(path))
                assets_[path] = {path, kind, sprite, sprite->Area().Size()};
        } else if (const auto emote = LoadAsset<Template>(path)) {
            assets_[path] = {path, kind, emote, SizeOfAnimatedEmote(emote->Root())};
        }
    }
}

Vector2 UboRichText::SizeOfAnimatedEmote(const SceneObject& root) const {
    const Vector2 size = root.GetRectTransform().Size();
    const SceneObject* reference = Owner().FindChild(REF_HEIGHT_OBJECT);
    // Width and height scale alike: 200 by 100 with a reference 50 high becomes 100 by 50. A
    // height of 0 is left unscaled, as it would be the divisor.
    return reference && size.y > 0 ? size * (reference->GetRectTransform().Size().y / size.y) : size;
}

void UboRichText::UpdateLines() {
    const Vector2 before = layout_.preferredSize;
    Font* font = UsedFont();
    // Kept so that OnEnabled can tell whether the rectangle changed in the meantime.
    laidOutIn_ = GetRectTransform().LocalRect();
    layout_ = font ? RichTextLayout::Compute(parsed_, *font, style_, laidOutIn_, assets_) : RichTextLayout{};
    SetVerticesDirty();
    // The mesh is redone after each layout, but the layout around this object only when the
    // preferred size differs.
    if (layout_.preferredSize != before) SetLayoutDirty();
}

// The canvas has this run again when the font's atlas is rebuilt.
void UboRichText::OnPopulateMesh(Mesh& mesh) {
    if (Font* font = UsedFont()) {
        layout_.AppendTo(mesh, *font, isNeedOutLine_ ? std::optional(outLineColor_) : std::nullopt);
    }
    // Set without a font too, so that the asset objects are brought up to date in either case.
    isPopulateMeshDone_ = true;
}

void UboRichText::UpdateAssetGo() {
    ClearAssetGo();

    // The hooks of a new object may change the text.
    std::vector<RichTextLayout::AssetData> placed;
    for (const RichTextLayout::LineData& line : layout_.lines) {
        placed.insert(placed.end(), line.assetDatas.begin(), line.assetDatas.end());
    }
    for (const RichTextLayout::AssetData& asset : placed) {
        // The asset may have died since PreLoadAsset took it.
        if (!asset.obj->IsAlive()) continue;
        SceneObject& object = MakeAssetObject(asset, Owner());
        object.AddComponent<UboAssetIdentify>();
        RectTransform& rect = object.GetRectTransform();
        // With the pivot in the middle, the local position set below is the object's centre.
        rect.Place({0, 1}, {0, 1}, {0.5f, 0.5f}, {}, asset.size);
        rect.SetLocalScale({1, 1, 1});
        rect.SetLocalPosition(ToVector3(asset.center));
    }
    if (isAutoAdaptive_) AdaptRect();
}

void UboRichText::ClearAssetGo() {
    // No list of the made objects is kept; they are found by their mark. The check on the owner
    // keeps the text from destroying itself.
    for (const UboAssetIdentify* mark : Owner().GetComponentsInChildren<UboAssetIdentify>(true)) {
        if (&mark->Owner() != &Owner()) mark->Owner().Destroy();
    }
}

void UboRichText::AdaptRect() {
    RectTransform& rect = GetRectTransform();
    // An axis that does not overflow keeps its size: with only the horizontal one overflowing, 300
    // by 60 and a preferred 180 by 90 give 180 by 60.
    rect.SetSize({style_.horizontalOverflow == HorizontalOverflow::Overflow ? PreferredWidth() : rect.Size().x,
                  style_.verticalOverflow == VerticalOverflow::Overflow ? PreferredHeight() : rect.Size().y});
}

void UboRichText::OnEnabled() {
    Graphic::OnEnabled();
    // An inactive object hears nothing of changes to its rectangle.
    if (laidOutIn_ != GetRectTransform().LocalRect()) UpdateLines();
}

void UboRichText::OnFirstStart() {
    // Assigned directly and not through SetFont, as the layout is redone below anyway.
    if (!font_) font_ = Font::BuiltIn();
    // The reference child may not have been there when the text was set.
    ParseText();
    UpdateLines();
}

void UboRichText::OnUpdate() {
    // The flag is cleared before the call, so a mesh filled during UpdateAssetGo sets it again for
    // the next update.
    if (std::exchange(isPopulateMeshDone_, false)) UpdateAssetGo();
}

void UboRichText::OnDisabled() {
    Graphic::OnDisabled();
    // The end of a drag would no longer arrive.
    isDrag_ = false;
}

void UboRichText::OnDestroyed() {
    ClearAssetGo();
    layout_ = {};
    assets_.clear();
}

void UboRichText::OnRectChanged() {
    Graphic::OnRectChanged();
    UpdateLines();
}

void UboRichText::OnPointerClick(const PointerEventDataPtr& event) {
    // A click that arrives while a drag is still on opens no link.
    if (!event || !onLinkClick() || isDrag_) return;
    const SceneObject* cameraObject = SceneObject::FindWithTag(CAMERA_TAG);
    const Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    // Without the camera there is no point, and the click is dropped.
    const std::optional<Vector2> point =
        camera ? ScreenToLocalPoint(GetTransform(), event->position, camera) : std::nullopt;
    // By value: the handler may change the text.
    if (const RichTextLayout::LinkData* link = point ? layout_.LinkAt(*point) : nullptr) {
        onLinkClick()(std::string(link->arg));
    }
}

}  // namespace pyrrin
