/*
 * Builds carousels of numbered items and checks their layout, selection by click or button, and
 * dragging. The helper feeds ready items and two curves to the carousel, and the tests then read
 * positions and events after stepping frames. Items sit on a ring, so the last one has the first
 * as its neighbour.
 */
#include "ui/lists/carrowel.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "support/console.h"
#include "support/errors.h"
#include "support/scene.h"

namespace pyrrin::test {
namespace {

using namespace engine;

// Neighbours are 100 units apart.
Carrowel& MakeCarousel(int count, int start) {
    auto& carousel = SceneObject::CreateRect("carousel").AddComponent<Carrowel>();
    carousel.cellWidth = 100;
    Carrowel::Items items;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = SceneObject::CreateRect(std::to_string(i), &carousel.Owner());
        items.emplace_back(object.AddComponent<CarrowelItem>())->Init(nullptr, &object.AddComponent<Image>());
    }
    // Maps 0 to 1 onto -0.5 to 0.5 and repeats, so an item that leaves on one side returns on the
    // other.
    const Curve ring({{0, -0.5f, 1, 1}, {1, 0.5f, 1, 1}}, CurveWrap::Loop);
    carousel.Init(items, start, ring, Curve::Linear(0, 1, 1, 1));
    return carousel;
}

float XOf(const Carrowel& carousel, int index) {
    return carousel.listCarrowelItems.at(static_cast<std::size_t>(index))->GetTransform().LocalPosition().x;
}

TEST(Carrowel, SpreadsItemsAroundTheMiddleOne) {
    // The item at count / 2 has offset 0 and the others lie 1 / count apart, whichever item is the
    // start. With four items the ring is uneven: -0.5 has no partner at 0.5.
    for (const std::vector<float>& offsets :
         {std::vector{-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}, {-0.5f, -0.25f, 0.0f, 0.25f}, {-0.3333f, 0.0f, 0.3333f}}) {
        const Carrowel& carousel = MakeCarousel(static_cast<int>(offsets.size()), 1);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_NEAR(carousel.listCarrowelItems[i]->CenterOffSet, offsets[i], 1e-6);
        }
        EXPECT_NEAR(XOf(carousel, 1), 0, 0.01);
        // The centred item is the last child, so it is drawn over its neighbours.
        EXPECT_EQ(carousel.Owner().Children().back()->Name(), "1");
    }
    // A start index past the end logs an error and falls back to the middle item.
    EXPECT_EQ(MakeCarousel(5, 5).CurCenterItem()->Name(), "2");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_RAISES(MakeCarousel(0, 0), ErrorKind::InvalidOperation);
}

TEST(Carrowel, GlidesToOneSelectionAtATimeAndWrapsAround) {
    Carrowel& carousel = MakeCarousel(5, 2);
    std::string events;
    carousel.onLeaveCenter.Add([&](CarrowelItem& item) { events += "-" + item.Name(); });
    carousel.onEnterCenter.Add([&](CarrowelItem& item) { events += "+" + item.Name(); });
    carousel.listCarrowelItems[4]->OnClickCarrowelItem();
    // Item 4 starts at 200, so 100 is half of the glide. The button press that follows comes in
    // mid-glide and must be ignored, as the events show.
    RunFor(0.1f);
    EXPECT_NEAR(XOf(carousel, 4), 100, 0.1);
    carousel.OnBtnLeftClick();
    RunFor(0.2f);
    EXPECT_EQ(carousel.listCarrowelItems[2]->ItemImage->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(carousel.listCarrowelItems[4]->ItemImage->GetColor(), Color{});

    carousel.lerpDuration = 0;
    carousel.OnBtnRightClick();
    // Without a duration, a frame of no length must finish the move. One step right of item 4
    // wraps to item 0.
    Step(1, 0);
    EXPECT_NEAR(XOf(carousel, 0), 0, 0.01);
    EXPECT_EQ(events, "-2+4-4+0");
}

TEST(Carrowel, ADragSnapsToTheNearestItem) {
    // A short drag falls back to item 2. The drag of -16 goes four items on, and 2 + 4 = 6 is item
    // 1 in a ring of five.
    for (const auto& [drag, nearest] : {std::pair(2.6f, 1), {-1.0f, 2}, {-16.0f, 1}}) {
        Carrowel& carousel = MakeCarousel(5, 2);
        carousel.OnDragCarrowelMove({drag, 0});
        carousel.OnDragCarrowelEnd();
        RunFor(0.3f);
        EXPECT_EQ(carousel.CurCenterItem()->CurveOffSetIndex, nearest);
        EXPECT_NEAR(XOf(carousel, nearest), 0, 0.01);
    }
}

}  // namespace
}  // namespace pyrrin::test
