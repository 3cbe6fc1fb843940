/*
 * Steps through the sprites with a timer that OnUpdate advances; Play rewinds it and shows the
 * first sprite at once, and passing the last sprite ends the play.
 */
#include "ui/anim/frame_player.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace pyrrin {

void FramePlayer::Declare(engine::ComponentSchema& schema) {
    schema.Field("playTime", &FramePlayer::playTime).Field("sprites", &FramePlayer::sprites);
}

void FramePlayer::Init() {
    display_ = RequireComponent<engine::Image>();
    deltaTime_ = sprites.empty() ? 0 : playTime / static_cast<float>(sprites.size());
}

void FramePlayer::Play() {
    if (!display_) Init();
    currIndex_ = 0;
    timer_ = 0;
    RefreshDisplayer();
    isPlaying_ = true;
}

void FramePlayer::RefreshDisplayer() {
    if (currIndex_ < sprites.size()) display_->SetSprite(sprites[currIndex_]);
}

void FramePlayer::OnUpdate() {
    if (!isPlaying_ || (timer_ += engine::Time::UnscaledDeltaTime()) < deltaTime_) return;
    // The surplus is dropped, so an update makes one step at most: with 0.1 seconds per sprite, an
    // update of 0.25 seconds still moves on by one.
    timer_ = 0;
    if (++currIndex_ < sprites.size()) return RefreshDisplayer();

    // Cleared first, so that OnFinish may call Play.
    isPlaying_ = false;
    if (OnFinish) OnFinish();
}

}  // namespace pyrrin
