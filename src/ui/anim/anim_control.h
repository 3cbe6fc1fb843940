#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/anim/anim_clip.h"

namespace pyrrin {

class USpriteAtlas;

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Plays clips, in game time, on its object's image or else its sprite renderer. Where there is no frame or its sprite
/// is missing, the last one stays.
class AnimControl : public engine::Component {
public:
    /// One play. Without an atlas it holds a take of each sprite until it is disposed or dropped.
    class Anim {
    public:
        Anim(AnimClipPtr clip, AnimWrapMode mode, int times, Action finishCallback);
        ~Anim() { Dispose(); }
        Anim(const Anim&) = delete;
        Anim& operator=(const Anim&) = delete;

        /// Starts the frames over; the finish callback is not called a second time.
        void Replay();
        void Dispose();

    private:
        friend class AnimControl;

        void LoadSprites(USpriteAtlas* atlas);

        AnimClipPtr clip_;
        FrameSequence sequence_;
        Action finishCallback_;
        float startTime_;
        std::vector<std::shared_ptr<engine::Sprite>, engine::ComponentAllocator<std::shared_ptr<engine::Sprite>>>
            sprites_;
        std::vector<std::string> takenPaths_;
    };

    /// Plays without end. With a null atlas the sprites come from SpriteMgr.
    void Play(USpriteAtlas* atlas, const AnimClipPtr& clip, AnimWrapMode animWrapMode);

    /// Plays `times` rounds, or without end below 1, whatever the clip's mode. The callback is called once, as soon as
    /// the last frame is due; it may start another play or destroy the object.
    void Play(USpriteAtlas* atlas, const AnimClipPtr& clip, int times, Action lastFrameCallback);

    /// The same for clips of the AnimCenter. A name that is registered without a clip only gives a warning.
    void Play(USpriteAtlas* atlas, const std::string& clipName, AnimWrapMode animWrapMode);
    void Play(USpriteAtlas* atlas, const std::string& clipName, int times, Action lastFrameCallback);

    template <class Clip>
    void Play(const Clip& clip, AnimWrapMode animWrapMode) {
        Play(nullptr, clip, animWrapMode);
    }
    template <class Clip>
    void Play(const Clip& clip, int times, Action lastFrameCallback) {
        Play(nullptr, clip, times, std::move(lastFrameCallback));
    }

    /// A counted play that has run out stays here, and keeps its sprites.
    const std::shared_ptr<Anim>& CurrAnim() const { return currAnim_; }
    void DestoryAnim();

    void OnFirstStart() override;
    void OnUpdate() override;
    void OnDestroyed() override { DestoryAnim(); }

private:
    void Start(USpriteAtlas* atlas, std::shared_ptr<Anim> anim);

    engine::Handle<engine::Image> image_;
    engine::Handle<engine::SpriteRenderer> render_;
    std::shared_ptr<Anim> currAnim_;
    bool finishing_ = false;
};

}  // namespace pyrrin
