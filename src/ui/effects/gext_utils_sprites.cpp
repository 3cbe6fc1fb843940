/*
 * Builds sprite paths from bare names and takes or releases the sprites through SpriteMgr. Icons,
 * heads and interface sprites are searched for in folder lists that one shared State holds and
 * that callers can alter or replace through the references returned here; portraits follow a
 * single path pattern instead.
 */
#include "data/value_list.h"
#include "resources/sprites/sprite_mgr.h"
#include "ui/effects/gext_utils.h"

namespace pyrrin {
namespace {

using SpritePtr = GExtUtils::SpritePtr;

constexpr std::string_view DEFAULT_ICON = "default";
constexpr std::string_view DEFAULT_HEAD = "male0";
constexpr std::string_view DEFAULT_PORTRAIT = "npc1";
constexpr std::string_view MONSTER_PREFIX = "Monster/";

struct State : Singleton<State> {
    ValueListPtr iconRoots = ValueList::ArrayOf<std::string>({"Icon/"});
    ValueListPtr headIconRoots = ValueList::ArrayOf<std::string>({"HeadIcon/", "HeadIcon1/"});
    ValueListPtr uiSpriteRoots = ValueList::ArrayOf<std::string>({"Common/UI/", "Common/UI1/"});
};

// `folder` is taken by value because the name is appended to it in place.
SpritePtr Take(std::string folder, std::string_view name) {
    return SpriteMgr::I().TakeSprite(folder.append(name));
}

// The first folder that yields a sprite wins: the head "male1" is tried as "HeadIcon/male1", then
// as "HeadIcon1/male1".
SpritePtr TakeFirst(const ValueListPtr& roots, std::string_view name) {
    for (const std::string& root : Require(roots, "the array of sprite folders").ToVector<std::string>()) {
        if (SpritePtr sprite = Take(root, name)) return sprite;
    }
    return nullptr;
}

}  // namespace

ValueListPtr& GExtUtils::IconRoots() {
    return State::I().iconRoots;
}

ValueListPtr& GExtUtils::HeadIconRoots() {
    return State::I().headIconRoots;
}

ValueListPtr& GExtUtils::UISpiritRoots() {
    return State::I().uiSpriteRoots;
}

SpritePtr GExtUtils::GetIcon(Name name) {
    const std::string_view wanted = name.value_or(DEFAULT_ICON);
    const SpritePtr sprite = TakeFirst(IconRoots(), wanted);
    // If the default itself was not found, it is not asked for again. The fallback uses the fixed
    // folder "Icon/", whatever the list holds by now.
    return sprite || wanted == DEFAULT_ICON ? sprite : Take("Icon/", DEFAULT_ICON);
}

SpritePtr GExtUtils::GetHeadIcon(Name name) {
    const std::string_view wanted = name && !name->empty() ? *name : DEFAULT_HEAD;
    const SpritePtr sprite = TakeFirst(HeadIconRoots(), wanted);
    return sprite || wanted == DEFAULT_HEAD ? sprite : Take("HeadIcon/", DEFAULT_HEAD);
}

SpritePtr GExtUtils::GetUISprite(Name name) {
    return name && !name->empty() ? TakeFirst(UISpiritRoots(), *name) : nullptr;
}

SpritePtr GExtUtils::GetUISprite(Name name, int subIndex) {
    // "star" with 3 asks for "star3", and a null name for "3". The formatted string outlives the
    // call that views it.
    return GetUISprite(fmt::format("{}{}", name.value_or(""), subIndex));
}

std::string GExtUtils::GetPortraitPath(Name icon) {
    std::string_view name = icon.value_or(DEFAULT_PORTRAIT);
    if (name.starts_with(MONSTER_PREFIX)) name.remove_prefix(MONSTER_PREFIX.size());
    return fmt::format("Portrait/{0}/{0}", name);
}

SpritePtr GExtUtils::TakePortrait(Name icon) {
    const SpritePtr sprite = SpriteMgr::I().TakeSprite(GetPortraitPath(icon));
    return sprite ? sprite : SpriteMgr::I().TakeSprite(GetPortraitPath(DEFAULT_PORTRAIT));
}

// The path is built as in TakePortrait, so "wolf" and "Monster/wolf" release the same sprite.
void GExtUtils::ReleasePortrait(Name icon) {
    SpriteMgr::I().ReleaseSprite(GetPortraitPath(icon));
}

void GExtUtils::ReleasePortraits(const StringDict* spritesByIcon) {
    if (!spritesByIcon) return;
    // Only the keys are used; the sprites stored under them are not looked at.
    for (const auto& entry : *spritesByIcon) ReleasePortrait(std::string_view(entry.key));
}

}  // namespace pyrrin
