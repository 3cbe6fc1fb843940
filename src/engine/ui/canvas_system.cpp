/*
 * Runs the two UI passes of a frame and answers pointer queries. The update fits canvases, settles
 * layout and then rebuilds the meshes queued by QueueRebuild; the draw pass sends those meshes
 * through the batcher, camera by camera, and ends with the canvases that have none. Drawing and
 * raycasts share one cached DrawOrder, which Order brings up to date, so what is hit matches what
 * is drawn on top.
 */
#include "engine/ui/canvas_system.h"

#include "base/scope_exit.h"
#include "engine/app/screen.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/ui/layout/layout.h"
#include "platform/console.h"

namespace pyrrin::engine {
namespace {

// Building a mesh can rebuild a font's atlas and so dirty meshes again; what is left then waits for the next frame.
constexpr int MAX_REBUILD_ROUNDS = 6;

// A full viewport adds no limit, so a missing clip stays missing. Otherwise the fractions become
// pixels: 0.5 to 1 across a screen 720 wide is 360 to 720.
std::optional<Rect> WithinViewport(const std::optional<Rect>& clip, const Camera* camera) {
    if (!camera || camera->viewport == Rect{0, 0, 1, 1}) return clip;
    const Rect area =
        Rect::FromMinMax(camera->viewport.Min() * Screen::Size(), camera->viewport.Max() * Screen::Size());
    return clip ? Intersection(*clip, area) : area;
}

// One active filter that refuses, on the object or any ancestor, is enough to reject the hit.
bool PassesFilters(const SceneObject& hit, Vector2 screenPoint, const Camera* camera) {
    for (const SceneObject* object = &hit; object; object = object->Parent()) {
        for (const std::unique_ptr<Component>& component : object->Components()) {
            const auto* filter = dynamic_cast<const IRaycastFilter*>(component.get());
            if (filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint, camera))
                return false;
        }
    }
    return true;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    World::I().AddSystem(Phase::CanvasUpdate, [this] { Update(); });
    World::I().AddSystem(Phase::Draw, [this] { Draw(); });
    // A rebuilt atlas makes the texture coordinates in existing meshes stale, so whatever draws
    // from it is queued again.
    Font::OnAtlasRebuilt().Add([](Font& font) {
        for (const SceneObject* root : World::I().Roots()) {
            for (Drawable* drawable : root->GetComponentsInChildren<Drawable>()) {
                if (drawable->MainTexture() == &font.Atlas()) drawable->SetVerticesDirty();
            }
        }
    });
}

const DrawOrder& CanvasSystem::Order() {
    const std::uint64_t version = World::I().StructureVersion();
    // An empty version differs from every number, which is how InvalidateOrder forces a rebuild.
    if (std::exchange(orderVersion_, version) != version) order_.Rebuild();
    // Done on every call, because alpha, depth and the places of masks change without a new
    // version.
    order_.UpdateScopes();
    return order_;
}

void CanvasSystem::QueueRebuild(Drawable& drawable) {
    // The flag keeps a drawable in the queue once, however many setters dirty it.
    if (!std::exchange(drawable.queued_, true)) dirty_.emplace_back(drawable);
}

void CanvasSystem::Update() {
    // A ForceUpdate from a hook or a mesh being built returns here instead of starting a nested
    // update.
    if (std::exchange(updating_, true)) return;
    const ScopeExit leave([this] { updating_ = false; });

    // Fitting runs hooks, which may change the scene.
    for (std::size_t i = 0; i < Order().canvases.size(); ++i) order_.canvases[i]->FitToCamera();
    // Layout needs the fitted canvas sizes, and meshes need the rectangles that layout leaves
    // behind.
    Layout::Flush();
    for (int round = 0; round < MAX_REBUILD_ROUNDS && !dirty_.empty(); ++round) RebuildMeshes();
}

void CanvasSystem::RebuildMeshes() {
    // Entries added during this round lie beyond the count, survive the erase and wait for the
    // next round. Access is by index because such additions can reallocate the list.
    const std::size_t count = dirty_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Drawable* drawable = dirty_[i].Get();
        if (!drawable) continue;
        // Cleared before the rebuild, so that the drawable can be queued again while it runs. A
        // disabled one is simply dropped, since enabling it queues it anew.
        drawable->queued_ = false;
        if (!drawable->IsActiveAndEnabled()) continue;
        RunReportingErrors([drawable] { drawable->Rebuild(); });
        ++meshesRebuilt_;
    }
    dirty_.erase(dirty_.begin(), dirty_.begin() + static_cast<std::ptrdiff_t>(count));
}

void CanvasSystem::Draw() {
    RenderDevice& device = RenderDevice::I();
    device.SetTarget(nullptr);
    // Cameras() also refreshes order_, which the rest of the pass reads directly. Without a first
    // camera that clears, the screen would keep its old contents.
    if (const auto& cameras = Cameras(); cameras.empty() || !cameras.front()->clears) device.Clear({0, 0, 0, 1});
    for (const Camera* camera : order_.cameras) DrawCamera(*camera);
    device.SetTarget(nullptr);
    DrawItems(nullptr);
}

void CanvasSystem::DrawCamera(const Camera& camera) {
    std::vector<IImageEffect*> effects = camera.Owner().GetComponents<IImageEffect>();
    std::erase_if(effects,
                  [](IImageEffect* effect) { return !dynamic_cast<Component&>(*effect).IsActiveAndEnabled(); });
    // Gives a texture while effects remain and null, meaning the screen, after the last. With two
    // effects the view goes to one texture, the first effect writes a second, and the second
    // effect writes the screen.
    const auto nextImage = [&](std::size_t effectsDone) {
        return effectsDone < effects.size() ? Texture::Temporary(Screen::Width(), Screen::Height()) : nullptr;
    };

    // Effects see this camera's view alone and their result covers the screen, so with them it always clears.
    TexturePtr image = nextImage(0);
    RenderDevice::I().SetTarget(image.get());
    if (camera.clears || image) RenderDevice::I().Clear(camera.backgroundColor);
    DrawItems(&camera);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // The old image becomes the source and stays alive until its effect has run.
        const TexturePtr source = std::exchange(image, nextImage(i + 1));
        RunReportingErrors([&] { effects[i]->OnRenderImage(*source, image.get()); });
    }
}

void CanvasSystem::DrawItems(const Camera* camera) {
    const Matrix toScreen = WorldToScreen(camera);
    for (const DrawOrder::Item& item : order_.items) {
        const DrawOrder::Scope& scope = order_.scopes[item.scope];
        // Written as a negation so that a NaN alpha is skipped too.
        if (!DrawOrder::IsSeenBy(item, camera) || !(scope.alpha > 0)) continue;
        const Drawable& drawable = *item.drawable;
        batcher_.Add(drawable.GetMesh(), toScreen * item.transform->LocalToWorld(), scope.alpha, drawable.MainTexture(),
                     drawable.GetMaterial().get(), WithinViewport(scope.clip, camera));
    }
    // The batch must go out before another camera changes the target.
    batcher_.Flush();
}

std::vector<CanvasSystem::Hit> CanvasSystem::Raycast(Vector2 screenPoint) {
    const DrawOrder& order = Order();
    std::vector<const Camera*> views(order.cameras.begin(), order.cameras.end());
    // The view without a camera is drawn last, so it also comes last here; reversing the hits then
    // puts its graphics first.
    views.push_back(nullptr);

    std::vector<Hit> hits;
    for (const Camera* camera : views) {
        for (const DrawOrder::Item& item : order.items) {
            const DrawOrder::Scope& scope = order.scopes[item.scope];
            // Sprites have no graphic and are never hit. Alpha is not consulted, so a fully
            // transparent graphic still takes hits.
            if (item.graphic && item.graphic->raycastTarget && item.camera == camera && scope.blocksRaycasts &&
                (!scope.clip || scope.clip->Contains(screenPoint)) &&
                ContainsScreenPoint(item.graphic->GetRectTransform(), screenPoint, camera) &&
                PassesFilters(item.graphic->Owner(), screenPoint, camera)) {
                hits.push_back({item.graphic, camera});
            }
        }
    }
    return {hits.rbegin(), hits.rend()};
}

}  // namespace pyrrin::engine
