#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/singleton.h"
#include "data/value_list.h"
#include "ui/anim/frame_sequence.h"

namespace pyrrin {

struct AnimClip;
using AnimClipPtr = std::shared_ptr<AnimClip>;

/// Describes a frame animation for AnimControl. Only a change of the rate reaches a play in progress.
struct AnimClip {
    /// The copy shares both lists.
    static AnimClipPtr NewOrCopy(const AnimClip& clip) { return std::make_shared<AnimClip>(clip); }

    int SpriteCount() const { return sprites ? sprites->Count() : 0; }
    int FrameCount() const { return FrameSequence{animWrapMode, SpriteCount()}.FrameCount(); }

    /// For plays that ask for `Default`.
    AnimWrapMode animWrapMode = AnimWrapMode::Default;
    float framesPerSecond = 0;
    /// For the scripts' own use.
    std::optional<std::string> root;
    /// The frames' names in an atlas, for plays that are given one.
    ValueListPtr subPaths;
    /// The frames' paths for SpriteMgr. Its length is the number of sprites with an atlas too.
    ValueListPtr sprites;
};

/// Clips by name. ResourceEx::CleanAllResources empties it.
class AnimCenter : public Singleton<AnimCenter> {
public:
    AnimCenter();

    /// A key that is taken raises InvalidArgument. The clip may be null.
    void Add(const std::string& key, AnimClipPtr clip);

    /// An unknown key raises KeyNotFound.
    AnimClipPtr Get(const std::string& key) const;

    /// Plays in progress keep their clips.
    void Dispose() { animMap_.clear(); }

private:
    std::unordered_map<std::string, AnimClipPtr> animMap_;
};

}  // namespace pyrrin
