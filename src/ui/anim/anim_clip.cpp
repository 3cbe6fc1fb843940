/*
 * Keeps clips by name until the resource clean-up, whose step the constructor registers, empties
 * the map; Get shares ownership, so a clip can outlive its entry.
 */
#include "ui/anim/anim_clip.h"

#include "resources/bundles/resource_ex.h"

namespace pyrrin {

AnimCenter::AnimCenter() {
    ResourceEx::AddCleanUpStep([] { I().Dispose(); });
}

void AnimCenter::Add(const std::string& key, AnimClipPtr clip) {
    // A taken key keeps its first clip.
    if (!animMap_.try_emplace(key, std::move(clip)).second) {
        Raise(ErrorKind::InvalidArgument, "anim key:{} is already existing", key);
    }
}

AnimClipPtr AnimCenter::Get(const std::string& key) const {
    const auto found = animMap_.find(key);
    if (found == animMap_.end()) Raise(ErrorKind::KeyNotFound, "anim key:{} not found", key);
    return found->second;
}

}  // namespace pyrrin
