/*
 * Plays a list of sprites against game time and hands the current one to a target that the
 * subclass finds. The position is worked out afresh from the start time on each request, so it
 * depends on elapsed time and not on the number of updates. Creation shows the first sprite, the
 * first start may begin the play, and updates push frames from then on. The normal end and
 * destruction share one flag, so that a single finish notification goes out.
 */
#include "ui/anim/sprite_animation.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "host/main_looper.h"

namespace pyrrin {

using namespace engine;

void SpriteAnimation::Declare(ComponentSchema& schema) {
    schema.Field("AnimWrapMode", &SpriteAnimation::animWrapMode)
        .Field("FramesPerSecond", &SpriteAnimation::framesPerSecond)
        .Field("PlayTimes", &SpriteAnimation::playTimes)
        .Field("Speed", &SpriteAnimation::speed)
        .Field("AutoPlay", &SpriteAnimation::autoPlay)
        .Field("Sprites", &SpriteAnimation::sprites);
}

FrameSequence SpriteAnimation::Sequence() const {
    const AnimWrapMode mode = animWrapMode == AnimWrapMode::Default ? AnimWrapMode::Loop : animWrapMode;
    return {mode, static_cast<int>(sprites.size()), playTimes};
}

FrameSequence::Position SpriteAnimation::Now() const {
    // The second argument is sprites per second: 7 frames a second at speed 2 give 14.
    if (startTime_) return Sequence().At(Time::GameTime() - *startTime_, speed * static_cast<float>(framesPerSecond));
    return sprites.empty() ? FrameSequence::Position{} : FrameSequence::Position{0};
}

float SpriteAnimation::Duration() const {
    // The count comes from the sequence and not from the sprite list. With 14 frames, 7 a second
    // and speed 2, a round takes 14 / 7 / 2 = 1 second.
    return static_cast<float>(CalcFrameCount()) / static_cast<float>(framesPerSecond) / speed;
}

SpritePtr SpriteAnimation::TakeFrame() {
    if (Now().finished) InvokeFinishCallback();
    // Asked again, as the callback may have started over with other sprites.
    const std::optional<std::size_t> index = Now().sprite;
    return index ? sprites[*index] : nullptr;
}

void SpriteAnimation::StartPlay() {
    startTime_ = Time::GameTime();
}

void SpriteAnimation::InvokeFinishCallback() {
    // The flag is set before the call, so a callback that asks for a frame again does not recurse.
    // It is set even without a callback, so one assigned later is not called for this play.
    if (!std::exchange(isInvokeFinishCallback, true) && onFinishCallback) onFinishCallback();
}

void SpriteAnimation::OnCreated() {
    FindTarget();
    if (!sprites.empty()) SetSprite(sprites.front());
}

void SpriteAnimation::OnFirstStart() {
    FindTarget();
    if (autoPlay) StartPlay();
}

void SpriteAnimation::OnUpdate() {
    if (startTime_) SetSprite(TakeFrame());
}

void SpriteAnimation::OnDestroyed() {
    // Hands over the callback itself rather than a lambda over this, because the component is
    // going away.
    if (!std::exchange(isInvokeFinishCallback, true) && onFinishCallback) MainLooper::Execute(onFinishCallback);
}

void ImageAnimation::Declare(ComponentSchema& schema) {
    SpriteAnimation::Declare(schema);
    schema.Field("targetImage", &ImageAnimation::targetImage);
}

void ImageAnimation::FindTarget() {
    // Runs at creation, on enabling and at the first start, so an Image that was absent at first
    // can still be picked up.
    if (!targetImage) targetImage = GetComponent<Image>();
}

void ImageAnimation::SetSprite(const SpritePtr& sprite) {
    Image* image = targetImage.Get();
    if (!sprite || !image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void SpriteRenderAnimation::Declare(ComponentSchema& schema) {
    SpriteAnimation::Declare(schema);
    schema.Field("render", &SpriteRenderAnimation::render);
}

void SpriteRenderAnimation::FindTarget() {
    if (!render) render = GetComponent<SpriteRenderer>();
}

void SpriteRenderAnimation::SetSprite(const SpritePtr& sprite) {
    if (sprite && render) render->SetSprite(sprite);
}

void CombatAnimEvent::Declare(ComponentSchema& schema) {
    schema.Message("OnStartCombatAnimFinish", &CombatAnimEvent::OnStartCombatAnimFinish);
}

void CombatAnimEvent::OnStartCombatAnimFinish() {
    if (onStartCombatEvent) onStartCombatEvent();
}

}  // namespace pyrrin
