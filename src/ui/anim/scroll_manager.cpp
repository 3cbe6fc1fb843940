/*
 * Covers the screen with a vertical strip of ground tiles and moves it downwards. SetScreenSize
 * clones the tiles and gives each a MoveCtrl; from then on they move on their own, each jumping up
 * by OurLength once it has sunk by its own height.
 */
#include "ui/anim/scroll_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "platform/console.h"

namespace pyrrin {

using namespace engine;

void ScrollManager::Declare(ComponentSchema& schema) {
    schema.Field("GroundSprite", &ScrollManager::GroundSprite)
        .Field("GroundMoveSpeed", &ScrollManager::GroundMoveSpeed)
        .Field("Reserve", &ScrollManager::Reserve);
}

void ScrollManager::SetScreenSize(Vector2 size) {
    constexpr int SPARE_TILES = 3;
    screenSize_ = size;
    if (!GroundSprite) return Console::LogError("The sprite of ground can't be null");

    const Vector2 picture = GroundSprite->Area().Size();
    // Scaled to the screen's width in proportion: a 512 × 256 picture on a 1024 × 1536 screen
    // becomes 1024 × 512, so 3 tiles are in view and 6 are made.
    const Vector2 tileSize = picture * (size.x / picture.x);
    const float tilesInView = size.y / tileSize.y;
    // The negated test turns away NaN as well, so the cast below gets a number under MAX_TILES.
    if (!(tileSize.y > 0 && tilesInView > 0 && tilesInView < MAX_TILES)) {
        return Console::LogError(
            fmt::format("ground of {} × {} cannot cover {} × {}", picture.x, picture.y, size.x, size.y));
    }

    const int count = static_cast<int>(tilesInView) + SPARE_TILES;
    const float pitch = tileSize.y - static_cast<float>(Reserve);
    for (int i = 0; i < count; ++i) {
        SceneObject& tile = Owner().RequireChild("Template").Clone(&Owner().RequireChild("Grounds"));
        tile.SetName(std::to_string(i + 1));
        tile.SetActive(true);
        tile.RequireComponent<Image>().SetSprite(GroundSprite);
        // The size comes before MoveCtrl is added, because its OnCreated reads the height once.
        tile.GetRectTransform().SetSizeDelta(tileSize);

        auto& mover = tile.AddComponent<MoveCtrl>();
        mover.MoveSpeed = static_cast<float>(GroundMoveSpeed);
        mover.SetInitPos({0, pitch * static_cast<float>(i), 0});
        // With 6 tiles of 512 and no Reserve this is 512 + 5 × 512 = 3072.
        mover.OurLength = tileSize.y + pitch * static_cast<float>(count - 1);
    }
}

void MoveCtrl::Declare(ComponentSchema& schema) {
    schema.Field("MoveSpeed", &MoveCtrl::MoveSpeed).Field("OurLength", &MoveCtrl::OurLength);
}

void MoveCtrl::SetInitPos(Vector3 position) {
    initPos_ = position;
    GetTransform().SetLocalPosition(position);
}

void MoveCtrl::OnCreated() {
    myHeight_ = GetRectTransform().LocalRect().height;
}

void MoveCtrl::OnPhysicsStep() {
    if (MoveSpeed == 0) return;
    Transform& tile = GetTransform();
    tile.Translate({0, -MoveSpeed * Time::SmoothDeltaTime(), 0});
    // Adding to y carries the overshoot over: in that example a tile at -515 goes to 2557, still
    // 512 above the one at 2045.
    if (const float y = tile.LocalPosition().y; y <= -myHeight_) tile.SetLocalPosition({0, y + OurLength, 0});
}

}  // namespace pyrrin
