#pragma once

#include <vector>

#include "base/singleton.h"
#include "engine/motion/tween.h"

namespace pyrrin::engine {

/// Holds the tweens that play on their own and advances them once a frame. Internal to this folder.
class TweenRunner : public Singleton<TweenRunner, ShutdownPhase::Scenes> {
public:
    TweenRunner();
    ~TweenRunner();

    void Add(TweenPtr tween) { tweens_.push_back(std::move(tween)); }
    std::vector<TweenPtr> TweensOf(Entity& target) const;

private:
    void Advance();

    std::vector<TweenPtr> tweens_;
    Action system_;
};

}  // namespace pyrrin::engine
