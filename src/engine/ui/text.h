#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace pyrrin::engine {

/// Its preferred sizes are right as soon as a setter returns.
class Text : public Graphic, public LayoutSource {
public:
    static void Declare(ComponentSchema& schema);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { ChangeLayout(text_, text); }

    /// Null stands for the built-in font.
    const FontPtr& GetFont() const { return font_; }
    void SetFont(FontPtr font) { ChangeLayout(font_, font); }

    int FontSize() const { return style_.fontSize; }
    void SetFontSize(int size) { ChangeLayout(style_.fontSize, size); }
    FontStyle GetFontStyle() const { return style_.fontStyle; }
    void SetFontStyle(FontStyle style) { ChangeLayout(style_.fontStyle, style); }
    Alignment GetAlignment() const { return style_.alignment; }
    void SetAlignment(Alignment alignment) { ChangeLayout(style_.alignment, alignment); }
    HorizontalOverflow GetHorizontalOverflow() const { return style_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow mode) { ChangeLayout(style_.horizontalOverflow, mode); }
    VerticalOverflow GetVerticalOverflow() const { return style_.verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow mode) { ChangeLayout(style_.verticalOverflow, mode); }
    float LineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing) { ChangeLayout(style_.lineSpacing, spacing); }
    bool RichText() const { return style_.richText; }
    void SetRichText(bool rich) { ChangeLayout(style_.richText, rich); }

    /// The width that needs no wrapping, and the height at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The same for another text in this one's style.
    float WidthOf(std::string_view text) const;

    LayoutSizes GetLayoutSizes(int axis) const override {
        return {0, axis == 0 ? PreferredWidth() : PreferredHeight()};
    }
    Texture* MainTexture() const override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    template <class T>
    void ChangeLayout(T& field, const T& value) {
        if (!Change(field, value)) return;
        preferredWidth_.reset();
        wrappedSize_.reset();
        SetLayoutDirty();
    }

    Font* UsedFont() const;

    std::string text_;
    FontPtr font_;
    TextStyle style_;
    mutable std::optional<float> preferredWidth_;
    /// A width, and the height that the text takes in it.
    mutable std::optional<Vector2> wrappedSize_;
};

}  // namespace pyrrin::engine
