#pragma once

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/input/pointer_event.h"
#include "engine/ui/layout/layout.h"
#include "ui/text/rich_text_layout.h"

namespace pyrrin {

/// Draws a text in the markup of docs/formats/rich-text.md, which may come from anybody, and reports clicks on its
/// links. Its lines and preferred sizes are right as soon as a setter returns; a value that is already set changes
/// nothing.
class UboRichText : public engine::Graphic,
                    public engine::LayoutSource,
                    public engine::PointerClickHandler,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::BeginDragHandler,
                    public engine::EndDragHandler {
public:
    using LinkHandler = Callback<void(const std::string&)>;

    /// Animated emotes are scaled to the height of the direct child of this name, if there is one.
    static constexpr std::string_view REF_HEIGHT_OBJECT = "UboRichTextRefHeightGo";

    static void Declare(engine::ComponentSchema& schema);

    /// Gets the argument of a clicked link, from every rich text. Clicks are seen through the camera tagged "UICamera".
    static LinkHandler& onLinkClick();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { ChangeSource(text_, text); }
    /// The text is cut to this many characters, tags included.
    int MaxChars() const { return maxChars_; }
    void SetMaxChars(int count) { ChangeSource(maxChars_, std::max(count, 0)); }
    bool EnableRichText() const { return enableRichText_; }
    void SetEnableRichText(bool enable) { ChangeSource(enableRichText_, enable); }

    /// Without one there are no lines. The built-in font is taken at the first start if none is set by then.
    const engine::FontPtr& GetFont() const { return font_; }
    void SetFont(engine::FontPtr font) { ChangeLayout(font_, font); }

    int FontSize() const { return style_.fontSize; }
    void SetFontSize(int size) { ChangeLayout(style_.fontSize, std::max(size, 1)); }
    float LineHeght() const { return style_.lineHeght; }
    void SetLineHeght(float height) { ChangeLayout(style_.lineHeght, height); }
    float LineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing) { ChangeLayout(style_.lineSpacing, spacing); }
    float OffCharX() const { return style_.offCharX; }
    void SetOffCharX(float gap) { ChangeLayout(style_.offCharX, gap); }
    bool IsCustomWidthToNewLine() const { return style_.isCustomWidthToNewLine; }
    void SetIsCustomWidthToNewLine(bool custom) { ChangeLayout(style_.isCustomWidthToNewLine, custom); }
    float CustomWidthToNewLine() const { return style_.customWidthToNewLine; }
    void SetCustomWidthToNewLine(float width) { ChangeLayout(style_.customWidthToNewLine, width); }
    engine::HorizontalOverflow GetHorizontalOverflow() const { return style_.horizontalOverflow; }
    void SetHorizontalOverflow(engine::HorizontalOverflow mode) { ChangeLayout(style_.horizontalOverflow, mode); }
    engine::VerticalOverflow GetVerticalOverflow() const { return style_.verticalOverflow; }
    void SetVerticalOverflow(engine::VerticalOverflow mode) { ChangeLayout(style_.verticalOverflow, mode); }
    engine::Alignment GetAlignment() const { return style_.alignment; }
    void SetAlignment(engine::Alignment alignment) { ChangeLayout(style_.alignment, alignment); }

    /// That of the text outside colour tags.
    Color GetColor() const override { return ToColor(style_.color); }
    void SetColor(Color color) override { ChangeLayout(style_.color, ToColor32(color)); }

    bool IsNeedOutLine() const { return isNeedOutLine_; }
    void SetIsNeedOutLine(bool need) { Change(isNeedOutLine_, need); }
    Color OutLineColor() const { return ToColor(outLineColor_); }
    void SetOutLineColor(Color color) { Change(outLineColor_, ToColor32(color)); }

    /// Whether the rectangle takes the text's size, a frame after it is drawn, on each axis that may overflow.
    bool IsAutoAdaptiveWidthHeight() const { return isAutoAdaptive_; }
    void SetIsAutoAdaptiveWidthHeight(bool adapt) { Change(isAutoAdaptive_, adapt); }

    const RichTextLayout& GetLayout() const { return layout_; }
    int Lines() const { return static_cast<int>(layout_.lines.size()); }
    float PreferredWidth() const { return layout_.preferredSize.x; }
    float PreferredHeight() const { return layout_.preferredSize.y; }

    engine::LayoutSizes GetLayoutSizes(int axis) const override { return {0, layout_.preferredSize[axis]}; }
    engine::Texture* MainTexture() const override;

    /// Makes the objects of the inline assets afresh, and adapts the rectangle.
    void UpdateAssetGo();
    void ClearAssetGo();

    void OnEnabled() override;
    void OnFirstStart() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnRectChanged() override;

    void OnPointerClick(const engine::PointerEventDataPtr& event) override;
    void OnBeginDrag(const engine::PointerEventDataPtr&) override { isDrag_ = true; }
    void OnEndDrag(const engine::PointerEventDataPtr&) override { isDrag_ = false; }
    /// Taking the press keeps it, and so the click, from going to a widget further up.
    void OnPointerDown(const engine::PointerEventDataPtr&) override {}
    void OnPointerUp(const engine::PointerEventDataPtr&) override {}

protected:
    void OnPopulateMesh(engine::Mesh& mesh) override;

private:
    template <class T>
    void ChangeLayout(T& field, const T& value) {
        if (Change(field, value)) UpdateLines();
    }

    template <class T>
    void ChangeSource(T& field, const T& value) {
        if (!Change(field, value)) return;
        ParseText();
        UpdateLines();
    }

    engine::Font* UsedFont() const { return font_ && font_->IsAlive() ? font_.get() : nullptr; }
    void ParseText();
    void PreLoadAsset();
    Vector2 SizeOfAnimatedEmote(const engine::SceneObject& root) const;
    void UpdateLines();
    void AdaptRect();

    std::string text_;
    int maxChars_ = 1000;
    bool enableRichText_ = true;
    engine::FontPtr font_;
    RichTextStyle style_;
    bool isNeedOutLine_ = false;
    Color32 outLineColor_{0, 0, 0, 255};
    bool isAutoAdaptive_ = false;

    ParsedRichText parsed_;
    RichTextLayout::Assets assets_;
    RichTextLayout layout_;
    Rect laidOutIn_;
    bool isPopulateMeshDone_ = false;
    bool isDrag_ = false;
};

}  // namespace pyrrin
