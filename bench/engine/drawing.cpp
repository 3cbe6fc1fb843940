/*
 * Measures what a canvas of many images costs per frame in rebuilt meshes, allocations, draw calls
 * and time. Each measurement fills the world through BuildScreen, which also runs the first
 * frames, and then observes a later frame, so the cost of building stays out of the result. World,
 * CanvasSystem and the render device are global, so counters are read as differences or reset
 * first.
 */
#include "bench/support/ratio.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "support/allocations.h"

namespace pyrrin::bench {
namespace {

using namespace engine;

constexpr int WIDGETS = 2000;

// Draws nothing and counts the calls that reach it.
struct CountingDevice : RenderDevice {
    void Draw(const DrawCall&) override { ++calls; }

    int calls = 0;
};

void Step() {
    World::I().Step(0.016f);
}

/// Fills a canvas with images of one atlas, lets it settle and returns the last of them.
RectTransform& BuildScreen(int widgets = WIDGETS) {
    SceneObject& canvas = SceneObject::CreateRect("canvas");
    canvas.AddComponent<Canvas>();
    const auto atlas = std::make_shared<Texture>(64, 64, Color32{});
    RectTransform* rect = &canvas.GetRectTransform();
    for (int i = 0; i < widgets; ++i) {
        // Widget 123 gets cell (23, 2) and so position (138, 12). With 2,000 widgets the cells end
        // at (49, 39), which keeps every 8 by 8 sprite inside the 64 by 64 atlas.
        const Vector2 cell{static_cast<float>(i % 50), static_cast<float>(i / 50)};
        SceneObject& widget = SceneObject::CreateRect("widget", &canvas);
        widget.AddComponent<Image>().SetSprite(std::make_shared<Sprite>(atlas, Rect{cell.x, cell.y, 8, 8}));
        rect = &widget.GetRectTransform();
        rect->SetSizeDelta({8, 8});
        rect->SetAnchoredPosition(cell * 6);
    }
    // These frames absorb the first mesh builds, which would otherwise count as idle work.
    for (int i = 0; i < 3; ++i) Step();
    return *rect;
}

double MeshesRebuiltInAFrame() {
    const std::int64_t before = CanvasSystem::I().MeshesRebuilt();
    Step();
    return static_cast<double>(CanvasSystem::I().MeshesRebuilt() - before);
}

double IdleRebuilds() {
    BuildScreen();
    return MeshesRebuiltInAFrame();
}

double IdleAllocations() {
    BuildScreen();
    return static_cast<double>(test::AllocationsOf(Step).count);
}

double RebuildsAfterAMove() {
    // Moves only the last widget; the next frame shows how many meshes that touched.
    BuildScreen().SetAnchoredPosition({-100, -100});
    return MeshesRebuiltInAFrame();
}

double DrawCalls() {
    const auto device = std::make_shared<CountingDevice>();
    RenderDevice::Replace(device);
    BuildScreen();
    // Drops the calls made while the screen settled, leaving those of a single frame.
    device->calls = 0;
    Step();
    return device->calls;
}

Body IdleFrames(int widgets) {
    return [=](benchmark::State& state) {
        BuildScreen(widgets);
        for (auto _ : state) Step();
    };
}

const Figure rebuilds("meshes rebuilt in an idle frame of 2,000 widgets", IdleRebuilds, AtMost(0));
const Figure allocations("allocations in an idle frame of 2,000 widgets", IdleAllocations, AtMost(0));
const Figure moved("meshes rebuilt after moving one of 2,000 widgets", RebuildsAfterAMove, AtMost(1));
// Bounded on both sides, as 0 calls would mean that nothing was drawn.
const Figure calls("draw calls for 2,000 images of one atlas", DrawCalls, Target{1, 1});
// Four times the widgets is a ratio of 4 for linear work and 16 for quadratic.
const Ratio linear("idle frame of 2,000 widgets / of 500", IdleFrames(WIDGETS), IdleFrames(WIDGETS / 4), AtMost(6));

}  // namespace
}  // namespace pyrrin::bench
