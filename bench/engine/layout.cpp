/*
 * Checks that a changed label costs only its own row and not the whole scroll view. BuildScreen
 * creates 200 rows of ten widgets and lets them settle; the measurements then change labels or
 * leave the screen alone, and read the arrange counter, the allocations or the time.
 */
#include "bench/support/ratio.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroller.h"
#include "engine/ui/widgets/selectable.h"
#include "support/allocations.h"
#include "support/pointer.h"

namespace pyrrin::bench {
namespace {

using namespace engine;

constexpr int ROWS = 200;
// One label and nine buttons, hence the inner loop that starts at 1.
constexpr int WIDGETS_IN_A_ROW = 10;

// A scroll view of rows, each a layout group of buttons and one label. Gives the labels.
std::vector<Text*> BuildScreen() {
    SceneObject& canvas = SceneObject::CreateRect("canvas").AddComponent<Canvas>().Owner();
    SceneObject& content = SceneObject::CreateRect("content", &canvas);
    canvas.AddComponent<ScrollRect>().content = content.GetRectTransform();
    std::vector<Text*> labels;
    for (int i = 0; i < ROWS; ++i) {
        SceneObject& row = test::MakeRect("row", {700, 40}, &content).Owner();
        row.AddComponent<HorizontalLayoutGroup>().SetExpandWidth(true);
        labels.push_back(&SceneObject::CreateRect("label", &row).AddComponent<Text>());
        for (int j = 1; j < WIDGETS_IN_A_ROW; ++j) {
            SceneObject::CreateRect("button", &row).AddComponent<Image>().Owner().AddComponent<Button>();
        }
    }
    test::Click(Vector2{360, 640});
    // Settles the layout, so that later counts hold none of the initial work.
    test::Step(3);
    return labels;
}

Body Relabel(int rows) {
    return [=](benchmark::State& state) {
        const std::vector<Text*> labels = BuildScreen();
        bool longer = false;
        for (auto _ : state) {
            longer = !longer;
            // Alternates between two texts of different length, because setting the same text
            // again would change nothing to lay out.
            for (int i = 0; i < rows; ++i) labels[i]->SetText(longer ? "1000" : "1");
            // Does the pending work inside this iteration instead of leaving it to a later frame.
            Canvas::ForceUpdate();
        }
    };
}

double GroupsRebuiltForOneLabel() {
    Text& label = *BuildScreen()[ROWS / 2];
    // The counter keeps running from the build, so only the difference belongs to the label.
    const std::int64_t before = Layout::ArrangedCount();
    label.SetText("changed");
    test::Step(3);
    return static_cast<double>(Layout::ArrangedCount() - before);
}

double IdleAllocations() {
    BuildScreen();
    return static_cast<double>(test::AllocationsOf([] { test::Step(10); }).count);
}

const Figure groups("layout groups rebuilt for one label among 2,000 widgets", GroupsRebuiltForOneLabel, {1, 1});
const Figure idle("allocations in idle frames of 2,000 laid-out widgets", IdleAllocations, AtMost(0));
// One label of 200 is a share of 0.005; the limit allows four times that for fixed costs.
const Ratio oneLabel("canvas update for one changed label / for all 200", Relabel(1), Relabel(ROWS), AtMost(0.02));

}  // namespace
}  // namespace pyrrin::bench
