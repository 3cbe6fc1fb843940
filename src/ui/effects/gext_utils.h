#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/vector.h"
#include "data/value.h"
#include "engine/assets/template.h"
#include "engine/motion/tween.h"
#include "script/object.h"

namespace pyrrin {

class ScriptBehaviour;
class UboRichText;

namespace engine {
class Button;
class Drawable;
class Font;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The scripts' toolbox for presentation. No setter here causes any work for a value that is already set.
/// Main thread only.
struct GExtUtils {
    using Name = std::optional<std::string_view>;
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    /// A null text is an empty one.
    static void SetValue(engine::Text& widget, std::optional<std::string> text);
    static void SetValue(UboRichText& widget, std::optional<std::string> text);
    template <class Widget>
    static void SetLocalValue(Widget& widget, std::optional<std::string> text) {
        SetValue(widget, std::move(text));
    }

    /// Every active Text on and below `root` that has the font `from` gets `to`, one size smaller.
    static void ChangeFontText(engine::Transform& root, const std::shared_ptr<engine::Font>& from,
                               const std::shared_ptr<engine::Font>& to);
    static std::optional<std::string> UpperHead(Name text);
    static std::optional<std::string> Convert2NoBreakingSpace(Name text);

    static void SetAlpha(engine::Drawable& target, float alpha);
    static float GetAlpha(const engine::Drawable& target);
    static void ToGloomyColor(engine::Image& image);
    static void ToRawColor(engine::Image& image);

    /// Flashes the button's first Text in the inverse colour.
    static void OnTextButtonEffect(engine::Button& button);

    static void SetPositionX(engine::Transform& target, float x);
    static void SetPositionY(engine::Transform& target, float y);
    static void SetPositionZ(engine::Transform& target, float z);
    static void SetLocalPositionX(engine::Transform& target, float x);
    static void SetLocalPositionY(engine::Transform& target, float y);
    static void SetLocalPositionZ(engine::Transform& target, float z);

    /// Each jumps to `from`, then goes to and fro, `duration` each way, until the tweens of `target` are killed:
    /// the anchored y, the anchored x, the alpha and the scale.
    static void DoShake(engine::RectTransform& target, float from, float to, float duration);
    static void DoShakeX(engine::RectTransform& target, float from, float to, float duration);
    static void DoTwinkle(engine::Drawable& target, float from, float to, float duration);
    static void DoShape(engine::Transform& target, Vector3 from, Vector3 to, float duration);

    /// Both complete the target's tweens, swell to `toMaxScale` and settle at 1: from next to nothing, or from 1.
    static engine::SequencePtr DoAppear(engine::Transform& target, float toMaxScale, float toMaxTime,
                                        float toCommonTime);
    static engine::SequencePtr DoAppearEx(engine::Transform& target, float toMaxScale, float toMaxTime,
                                          float toCommonTime);

    /// Arrays of the folders, each ending in '/', that the lookups below try in order.
    static ValueListPtr& IconRoots();
    static ValueListPtr& HeadIconRoots();
    static ValueListPtr& UISpiritRoots();

    /// These take from SpriteMgr, and the caller releases. Icons, heads and portraits fall back on a stand-in, which is
    /// also what no name asks for.
    static SpritePtr GetIcon(Name name);
    static SpritePtr GetHeadIcon(Name name);
    static SpritePtr GetUISprite(Name name);
    /// The sprite named by the index alone where there is no name.
    static SpritePtr GetUISprite(Name name, int subIndex);
    static SpritePtr TakePortrait(Name icon);

    /// "wolf" and "Monster/wolf" both give "Portrait/wolf/wolf".
    static std::string GetPortraitPath(Name icon);
    static void ReleasePortrait(Name icon);
    static void ReleasePortraits(const StringDict* spritesByIcon);

    /// The outlet `key` of an OutletInfosBehaviour, or nothing. Only the editor checks it against `sourceType`.
    static engine::ObjectRef GetWidget(ScriptBehaviour& depositor, std::string_view key, script::ClassRef sourceType);

    static void DestoryChildren(engine::Transform& parent);
    static engine::SceneObject& InstantiateWithName(const engine::Prototype& source, std::string name);
    static engine::SceneObject& InstantiateWithName(const engine::Prototype& source, std::string name,
                                                    engine::Transform* parent, bool ps);
    static void ForceRebuildLayoutImmediateChilds(engine::RectTransform& parent);
};

}  // namespace pyrrin
