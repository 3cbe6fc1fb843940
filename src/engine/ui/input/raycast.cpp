/*
 * Finds what lies under a screen point, and in which order. Raycast takes the canvas graphics
 * first, then goes through the cameras from last to first and adds the colliders seen by those
 * that see the world. For RaycastTopmost it stops at the first camera that yields a hit, or before
 * them all when a graphic was hit.
 */
#include "engine/ui/input/raycast.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input/collider_2d.h"

namespace pyrrin::engine {
namespace {

RaycastHit HitOn(SceneObject& object, Vector2 screenPoint, const Camera* camera) {
    const Transform& transform = object.GetTransform();
    // Without a local point, as for a flattened object, the hit lies at the object's origin.
    const Vector2 local = ScreenToLocalPoint(transform, screenPoint, camera).value_or(Vector2{});
    return {object, const_cast<Camera*>(camera), ToVector2(transform.TransformPoint(ToVector3(local)))};
}

// Greater is further in front.
std::pair<int, float> Frontness(const Collider2D& collider) {
    const auto* renderer = collider.GetComponent<SpriteRenderer>();
    // Pairs compare the sorting order first and depth only on a tie, so (1, -5) is in front of (0,
    // 0). Negating z makes the lower z the nearer one.
    return {renderer ? renderer->SortingOrder() : 0, -collider.GetTransform().Position().z};
}

void AddColliders(std::vector<RaycastHit>& hits, Vector2 screenPoint, const Camera& camera) {
    std::vector<const Collider2D*> touched;
    for (const SceneObject* root : World::I().Roots()) {
        for (const Collider2D* collider : root->GetComponentsInChildren<Collider2D>()) {
            if (!collider->IsActiveAndEnabled()) continue;
            const std::optional<Vector2> local = ScreenToLocalPoint(collider->GetTransform(), screenPoint, &camera);
            if (local && collider->ContainsLocalPoint(*local)) touched.push_back(collider);
        }
    }
    std::stable_sort(touched.begin(), touched.end(), [](auto* a, auto* b) { return Frontness(*a) < Frontness(*b); });
    // Sorted back to front and read in reverse, so among equals the collider found last comes
    // first.
    for (auto collider = touched.rbegin(); collider != touched.rend(); ++collider) {
        hits.push_back(HitOn((*collider)->Owner(), screenPoint, &camera));
    }
}

std::vector<RaycastHit> Raycast(Vector2 screenPoint, bool wantsAll) {
    CanvasSystem& canvases = CanvasSystem::I();
    std::vector<RaycastHit> hits;
    for (const CanvasSystem::Hit& hit : canvases.Raycast(screenPoint)) {
        hits.push_back(HitOn(hit.graphic->Owner(), screenPoint, hit.camera));
    }
    const std::vector<Camera*>& cameras = canvases.Cameras();
    for (auto camera = cameras.rbegin(); camera != cameras.rend() && (wantsAll || hits.empty()); ++camera) {
        if ((*camera)->seesWorld) AddColliders(hits, screenPoint, **camera);
    }
    return hits;
}

}  // namespace

std::vector<RaycastHit> RaycastAll(Vector2 screenPoint) {
    return Raycast(screenPoint, true);
}

RaycastHit RaycastTopmost(Vector2 screenPoint) {
    const std::vector<RaycastHit> hits = Raycast(screenPoint, false);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::optional<Vector2> PointerEventData::LocalPosition(const Transform& space) const {
    // Uses the camera of the press, so a drag keeps one frame of reference even when the pointer
    // passes over what another camera shows.
    return ScreenToLocalPoint(space, position, pressRaycast.camera.Get());
}

}  // namespace pyrrin::engine
