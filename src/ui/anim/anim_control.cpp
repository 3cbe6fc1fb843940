/*
 * Turns a clip into a running play and puts the frame that is due on the image or sprite renderer.
 * The Play overloads lead to Start, which disposes of the earlier play, loads the new one's
 * sprites and updates at once. Later updates derive the frame from the time since the start, so a
 * slow update skips sprites instead of delaying the play. Paths taken from SpriteMgr are noted in
 * the play, and Dispose gives them back.
 */
#include "ui/anim/anim_control.h"

#include "base/scope_exit.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "log/log_mgr.h"
#include "resources/sprites/sprite_mgr.h"

namespace pyrrin {

using namespace engine;

namespace {

const SpritePtr NO_SPRITE;

AnimClipPtr FindClip(const std::string& name) {
    AnimClipPtr clip = AnimCenter::I().Get(name);
    if (!clip) LogMgr::I().Warning("Can't find the animclip named " + name);
    return clip;
}

std::string NameAt(const ValueListPtr& names, int index) {
    // A missing list, an index past its end and a null entry all give an empty name, so subPaths
    // may be shorter than sprites.
    const Value name = names && index < names->Count() ? names->Get(index) : Value();
    return name.IsNull() ? std::string() : name.As<std::string>();
}

}  // namespace

// clip_ is declared before sequence_ and so is already set when the sprite count is read from it;
// the parameter has been moved from by then. The count is fixed here for the whole play.
AnimControl::Anim::Anim(AnimClipPtr clip, AnimWrapMode mode, int times, Action finishCallback)
    : clip_(std::move(clip)),
      sequence_{mode, Require(clip_, "clip").SpriteCount(), times},
      finishCallback_(std::move(finishCallback)),
      startTime_(Time::GameTime()) {
    // If the clip's own mode is Default too, the play holds its first sprite.
    if (mode == AnimWrapMode::Default) sequence_.mode = clip_->animWrapMode;
}

void AnimControl::Anim::Replay() {
    startTime_ = Time::GameTime();
}

void AnimControl::Anim::LoadSprites(USpriteAtlas* atlas) {
    for (int i = 0; i < sequence_.spriteCount; ++i) {
        std::string name = NameAt(atlas ? clip_->subPaths : clip_->sprites, i);
        // Each index gets a slot, even for an empty name, so an index from the sequence fits
        // sprites_.
        sprites_.push_back(atlas ? atlas->GetSprite(name) : SpriteMgr::I().TakeSprite(name));
        // The clip's list may change during the play, so what must be released is written down.
        if (!atlas) takenPaths_.push_back(std::move(name));
    }
}

void AnimControl::Anim::Dispose() {
    sprites_.clear();
    // Without sprites the sequence gives no index, so a disposed play that is still current does
    // not read the emptied vector.
    sequence_.spriteCount = 0;
    // The list is emptied before the releases, so a second Dispose, such as the destructor's,
    // releases nothing twice.
    for (const std::string& path : std::exchange(takenPaths_, {})) {
        if (SpriteMgr* manager = SpriteMgr::Existing()) manager->ReleaseSprite(path);
    }
}

void AnimControl::Play(USpriteAtlas* atlas, const AnimClipPtr& clip, AnimWrapMode animWrapMode) {
    // With -1 rounds even a Normal play has no end.
    Start(atlas, std::allocate_shared<Anim>(ComponentAllocator<Anim>(), clip, animWrapMode, -1, nullptr));
}

void AnimControl::Play(USpriteAtlas* atlas, const AnimClipPtr& clip, int times, Action lastFrameCallback) {
    Start(atlas, std::allocate_shared<Anim>(ComponentAllocator<Anim>(), clip, AnimWrapMode::Normal, times,
                                            std::move(lastFrameCallback)));
}

void AnimControl::Play(USpriteAtlas* atlas, const std::string& clipName, AnimWrapMode animWrapMode) {
    if (const AnimClipPtr clip = FindClip(clipName)) Play(atlas, clip, animWrapMode);
}

void AnimControl::Play(USpriteAtlas* atlas, const std::string& clipName, int times, Action lastFrameCallback) {
    if (const AnimClipPtr clip = FindClip(clipName)) Play(atlas, clip, times, std::move(lastFrameCallback));
}

void AnimControl::Start(USpriteAtlas* atlas, std::shared_ptr<Anim> anim) {
    DestoryAnim();
    anim->LoadSprites(atlas);
    // Set only after loading: if that raises, the control has no play instead of a half-loaded
    // one.
    currAnim_ = std::move(anim);
    OnUpdate();
}

void AnimControl::DestoryAnim() {
    if (const std::shared_ptr<Anim> anim = std::exchange(currAnim_, nullptr)) anim->Dispose();
}

void AnimControl::OnFirstStart() {
    image_ = GetComponent<Image>();
    if (!image_) render_ = GetComponent<SpriteRenderer>();
    if (!image_ && !render_) LogMgr::I().Error("AnimControl needs a SpriteRenderer or an Image: " + Owner().Path());
}

void AnimControl::OnUpdate() {
    Anim* anim = currAnim_.get();
    if (!anim) return;
    // A new rate applies to the whole elapsed time: 2 seconds in, going from 10 to 5 frames per
    // second jumps from frame 20 back to frame 10.
    const auto [index, finished] =
        anim->sequence_.At(Time::GameTime() - anim->startTime_, anim->clip_->framesPerSecond);
    if (const SpritePtr& sprite = index ? anim->sprites_[*index] : NO_SPRITE) {
        if (image_) image_->SetSprite(sprite);
        if (render_) render_->SetSprite(sprite);
    }

    // A play of one frame is finished as it starts. Started from a callback, it reports in the next frame: a callback
    // that plays it again would otherwise never return.
    if (!finished || !anim->finishCallback_ || finishing_) return;
    finishing_ = true;
    const ScopeExit done([this] { finishing_ = false; });
    // The callback may end the play.
    const std::shared_ptr<Anim> held = currAnim_;
    // Taken out of the play before the call, because a finished play stays current and counts as
    // finished on later updates too.
    std::exchange(anim->finishCallback_, nullptr)();
}

}  // namespace pyrrin
