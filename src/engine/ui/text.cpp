/*
 * Lays out a string to answer how much room it needs and to fill the mesh that draws it. Measuring
 * and drawing use the same font and style, so the sizes reported to the layout match what appears.
 * Both measurements are cached until a setter that affects them clears them.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/scene/fields.h"

namespace pyrrin::engine {

void Text::Declare(ComponentSchema& schema) {
    Graphic::Declare(schema);
    schema.Field("text", &Text::GetText, &Text::SetText)
        .Field("font", &Text::GetFont, &Text::SetFont)
        .Field("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Field("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Field("alignment", &Text::GetAlignment, &Text::SetAlignment)
        .Field("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
        .Field("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
        .Field("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Field("richText", &Text::RichText, &Text::SetRichText);
}

Font* Text::UsedFont() const {
    // A font that has been destroyed is treated like one that was not set.
    return font_ && font_->IsAlive() ? font_.get() : Font::BuiltIn().get();
}

Texture* Text::MainTexture() const {
    Font* font = UsedFont();
    return font ? &font->Atlas() : nullptr;
}

float Text::WidthOf(std::string_view text) const {
    Font* font = UsedFont();
    // An infinite width leaves no edge to wrap at, so only line breaks in the text itself end a
    // line.
    return font ? TextLayout(text, *font, style_, std::numeric_limits<float>::infinity()).Size().x : 0;
}

float Text::PreferredWidth() const {
    return preferredWidth_ ? *preferredWidth_ : preferredWidth_.emplace(WidthOf(text_));
}

float Text::PreferredHeight() const {
    const float width = GetRectTransform().Size().x;
    // The cached height is tied to its width, so a resize needs no separate reset: a height kept
    // for 200 is recomputed once the width is 150.
    if (!wrappedSize_ || wrappedSize_->x != width) {
        Font* font = UsedFont();
        wrappedSize_ = {width, font ? TextLayout(text_, *font, style_, width).Size().y : 0};
    }
    return wrappedSize_->y;
}

void Text::OnPopulateMesh(Mesh& mesh) {
    const Rect& area = GetRectTransform().LocalRect();
    if (Font* font = UsedFont()) TextLayout(text_, *font, style_, area.width).AppendTo(mesh, area, GetColor());
}

}  // namespace pyrrin::engine
