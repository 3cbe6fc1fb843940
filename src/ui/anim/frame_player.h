#pragma once

#include "engine/ui/image.h"

namespace pyrrin {

/// Shows its sprites once, one after the other, on the Image beside it. It runs on unscaled time and skips no sprite.
class FramePlayer : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// From the first sprite, also while it plays.
    void Play();
    /// Works out how long a sprite shows. The first Play does it; later changes of the fields need a call.
    void Init();
    void RefreshDisplayer();

    void OnUpdate() override;

    /// For all sprites together, in seconds.
    float playTime = 0;
    std::vector<engine::SpritePtr> sprites;
    Action OnFinish;

private:
    engine::Handle<engine::Image> display_;
    float deltaTime_ = 0;
    float timer_ = 0;
    std::size_t currIndex_ = 0;
    bool isPlaying_ = false;
};

}  // namespace pyrrin
