#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "ui/anim/frame_sequence.h"

namespace pyrrin {

/// A frame animation that has its own sprites and runs by itself, in game time. `Default` loops.
class SpriteAnimation : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Of one round, in game seconds.
    float Duration() const;
    int CalcFrameCount() const { return Sequence().FrameCount(); }

    /// The sprite for the present time: the first before the start, null after the end. It gives the finish
    /// notification when that is due.
    engine::SpritePtr TakeFrame();

    /// Starts the frames over. To be notified again, also clear `isInvokeFinishCallback`.
    void StartPlay();

    /// Gives the finish notification, unless it has been given.
    void InvokeFinishCallback();

    /// Null leaves the last sprite on show.
    virtual void SetSprite(const engine::SpritePtr& /*sprite*/) {}

    void OnCreated() override;
    void OnEnabled() override { FindTarget(); }
    void OnFirstStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    AnimWrapMode animWrapMode = AnimWrapMode::Normal;
    int framesPerSecond = 7;
    /// The rounds in `Normal` mode; below 1 it is endless.
    int playTimes = 1;
    float speed = 1;
    bool autoPlay = true;
    /// Called once: when the last frame of a counted play is due, or else through the MainLooper after destruction.
    Action onFinishCallback;
    bool isInvokeFinishCallback = false;
    std::vector<engine::SpritePtr> sprites;

private:
    virtual void FindTarget() {}
    FrameSequence Sequence() const;
    FrameSequence::Position Now() const;

    std::optional<float> startTime_;
};

/// Gives the image the size of each sprite as well.
class ImageAnimation : public SpriteAnimation {
public:
    static void Declare(engine::ComponentSchema& schema);

    void SetSprite(const engine::SpritePtr& sprite) override;

    /// The object's own unless set.
    engine::Handle<engine::Image> targetImage;

private:
    void FindTarget() override;
};

class SpriteRenderAnimation : public SpriteAnimation {
public:
    static void Declare(engine::ComponentSchema& schema);

    void SetSprite(const engine::SpritePtr& sprite) override;

    /// The object's own unless set.
    engine::Handle<engine::SpriteRenderer> render;

private:
    void FindTarget() override;
};

/// Relays the animation event "OnStartCombatAnimFinish".
class CombatAnimEvent : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void OnStartCombatAnimFinish();

    Action onStartCombatEvent;
};

}  // namespace pyrrin
