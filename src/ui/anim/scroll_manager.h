#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace pyrrin {

/// An endless strip of ground that moves down: copies of the child "Template", stacked below the child "Grounds".
class ScrollManager : public engine::Component {
public:
    static constexpr int MAX_TILES = 1000;

    static void Declare(engine::ComponentSchema& schema);

    Vector2 ScreenSize() const { return screenSize_; }
    /// Builds tiles that cover this area, in addition to earlier ones. When it cannot, it logs and builds none.
    void SetScreenSize(Vector2 size);

    engine::SpritePtr GroundSprite;
    /// World units per second.
    int GroundMoveSpeed = 0;
    /// How far neighbouring tiles overlap.
    int Reserve = 0;

private:
    Vector2 screenSize_;
};

/// Moves a tile down, and lifts it by the strip's length once it has left the bottom.
class MoveCtrl : public engine::Component {
public:
    static constexpr bool NEEDS_RECT = true;
    static void Declare(engine::ComponentSchema& schema);

    Vector3 InitPos() const { return initPos_; }
    /// Also moves the tile there.
    void SetInitPos(Vector3 position);

    void OnCreated() override;
    void OnPhysicsStep() override;

    float MoveSpeed = 0;
    float OurLength = 0;

private:
    Vector3 initPos_;
    float myHeight_ = 0;
};

}  // namespace pyrrin
