/*
 * Checks how pointer input becomes press, click, hover and drag events, and what a raycast finds.
 * The fixture lays a small item on a panel; recorders append each event they receive to a log,
 * keep its data and then run the test's reaction. Tests drive gestures and compare the log.
 */
#include "support/pointer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/device_input.h"
#include "engine/ui/image.h"
#include "engine/ui/input/collider_2d.h"
#include "engine/ui/input/raycast.h"
#include "support/console.h"

namespace pyrrin::test {
namespace {

using namespace engine;

struct Recorder : Component {
    void Note(const std::string& what, const PointerEventDataPtr& event) { onEvent(Name() + "." + what, *event); }

    Callback<void(const std::string&, const PointerEventData&)> onEvent;
};

struct Pressable : Recorder, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    void OnPointerDown(const PointerEventDataPtr& event) override { Note("down", event); }
    void OnPointerUp(const PointerEventDataPtr& event) override { Note("up", event); }
    void OnPointerClick(const PointerEventDataPtr& event) override {
        Note(event->dragging ? "dragclick" : "click", event);
    }
};

// Takes begin and end but not drag itself, to show who gets a drag when an object lacks the drag
// handler.
struct DragStarter : Recorder, BeginDragHandler, EndDragHandler, DropHandler {
    void OnBeginDrag(const PointerEventDataPtr& event) override { Note("begin", event); }
    void OnEndDrag(const PointerEventDataPtr& event) override { Note("end", event); }
    void OnDrop(const PointerEventDataPtr& event) override { Note("drop", event); }
};

struct Draggable : DragStarter, DragHandler {
    void OnDrag(const PointerEventDataPtr& event) override { Note("drag", event); }
};

struct Hoverable : Recorder, PointerEnterHandler, PointerExitHandler {
    void OnPointerEnter(const PointerEventDataPtr& event) override { Note("enter", event); }
    void OnPointerExit(const PointerEventDataPtr& event) override { Note("exit", event); }
};

constexpr Vector2 MIDDLE{360, 640};
// 160 from the middle: on the panel, which reaches 200, but off the item, which reaches 50.
constexpr Vector2 ON_PANEL{360, 800};

struct Pointers : testing::Test {
    Pointers() { canvas.AddComponent<Canvas>(); }

    static SceneObject& Box(std::string name, float side, SceneObject& parent) {
        return MakeRect(std::move(name), {side, side}, &parent).Owner().AddComponent<Image>().Owner();
    }

    template <class T>
    void Record(SceneObject& object) {
        object.AddComponent<T>().onEvent = [this](const std::string& what, const PointerEventData& event) {
            // The log comes before the reaction, so an event counts even if the reaction throws.
            // The reaction comes last because it may destroy the object whose callback is running.
            log += (log.empty() ? "" : " ") + what;
            last = event;
            if (react) react(what);
        };
    }
    std::string Take() { return std::exchange(log, {}); }

    // Each box needs the object above it as a parent, so these three must stay in this order.
    SceneObject& canvas = SceneObject::CreateRect("canvas");
    SceneObject& panel = Box("panel", 400, canvas);
    SceneObject& item = Box("item", 100, panel);
    std::string log;
    PointerEventData last;
    Callback<void(const std::string&)> react;
};

TEST_F(Pointers, AClickNeedsPressAndReleaseOnTheSameHandler) {
    Record<Pressable>(panel);
    // The item has no handler yet, so the press goes up to the panel, and so does the click.
    Press(MIDDLE);
    Release(ON_PANEL);
    EXPECT_EQ(Take(), "panel.down panel.up panel.click");

    Record<Pressable>(item);
    // The item takes the press but the release lands on the panel, so there is an up without a
    // click.
    Press(MIDDLE);
    Release(ON_PANEL);
    EXPECT_EQ(Take(), "item.down item.up");

    Press(MIDDLE);
    Post(CancelInput{});
    Release(MIDDLE);
    EXPECT_EQ(Take(), "item.down item.up");
}

TEST_F(Pointers, ADragStartsAtTenPixelsAndTakesTheClickOfAnotherTarget) {
    Record<Pressable>(item);
    Record<DragStarter>(item);
    Record<Draggable>(panel);
    Press(MIDDLE);
    MoveTo(MIDDLE + Vector2{9, 0});
    EXPECT_EQ(Take(), "item.down");
    // The panel, as the nearest with a drag handler, takes the drag, and the item gets its up
    // early and loses the click.
    MoveTo(MIDDLE + Vector2{10, 0});
    Release(MIDDLE + Vector2{10, 0});
    EXPECT_EQ(Take(), "panel.begin item.up panel.drag item.drop panel.end");

    // With no enabled drag handler left, the item's starter takes the drag. Press and drag now
    // have the same target, so the click survives, and no drag event is logged.
    panel.GetComponent<Draggable>()->SetEnabled(false);
    Drag(MIDDLE, {20, 0});
    EXPECT_EQ(Take(), "item.down item.begin item.up item.dragclick item.drop item.end");
}

TEST_F(Pointers, HoverFollowsTheHierarchyAndEndsWhenAFingerLifts) {
    Record<Hoverable>(panel);
    Record<Hoverable>(item);
    Press(ON_PANEL, 0);
    // Moving onto the child does not leave the parent, so the panel logs no exit; at the end the
    // child exits first.
    MoveTo(MIDDLE, 0);
    EXPECT_EQ(Take(), "panel.enter item.enter");
    Release(MIDDLE, 0);
    EXPECT_EQ(Take(), "item.exit panel.exit");
}

TEST_F(Pointers, AnyHandlerMayDestroyOrHideWhatIsBeingDragged) {
    for (const char* moment : {"enter", "down", "begin", "drag", "up", "dragclick", "drop", "end"}) {
        for (const bool destroy : {false, true}) {
            const Handle<SceneObject> victim = Box("victim", 200, canvas);
            Record<Hoverable>(*victim);
            Record<Pressable>(*victim);
            Record<Draggable>(*victim);
            const std::string fatal = std::string("victim.") + moment;
            react = [&](const std::string& what) {
                if (what == fatal) destroy ? victim->DestroyNow() : victim->SetActive(false);
            };
            Drag(MIDDLE, {30, 0}, 2);
            const std::string events = Take();
            // Nothing may follow the fatal event. If the moment never came, find gives npos and
            // substr throws, which fails the test as well.
            EXPECT_EQ(events.substr(events.find(fatal)), fatal);
        }
    }
}

TEST_F(Pointers, AFailingHandlerDoesNotStopTheGesture) {
    Record<Pressable>(item);
    react = [](const std::string&) { Raise(ErrorKind::General, "broken"); };
    Click(item);
    EXPECT_EQ(Take(), "item.down item.up item.click");
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(Pointers, CollidersComeAfterGraphicsInDrawingOrder) {
    SceneObject::Create("camera").AddComponent<Camera>().orthographicSize = 6.4f;  // 100 pixels to a unit
    SceneObject& figure = SceneObject::Create("figure");
    // The slanted edge runs along x + y = 2, so the point 3, 0 is inside the bounds but outside
    // the shape, and just the ground is hit there.
    figure.AddComponent<PolygonCollider2D>().points = {{0, -1}, {3, -1}, {-1, 3}, {-1, 0}};
    figure.AddComponent<SpriteRenderer>().SetSortingOrder(1);
    auto& ground = SceneObject::Create("ground").AddComponent<BoxCollider2D>();
    // With the offset below, the ground spans x from -2 to 4: 3 units is on it, -2.5 is not.
    ground.size = {6, 2};
    ground.offset = {1, 0};

    const auto namesAt = [](Vector2 offset) {
        std::string names;
        for (const RaycastHit& hit : RaycastAll(MIDDLE + offset)) names += hit.object->Name() + " ";
        return names;
    };
    Step();
    EXPECT_EQ(namesAt({}), "item panel figure ground ");
    EXPECT_EQ(namesAt({300, 0}), "ground ");
    EXPECT_EQ(namesAt({-250, 0}), "");
    EXPECT_NEAR(RaycastTopmost(MIDDLE + Vector2{300, 0}).worldPosition.x, 3, 1e-4f);
    ground.SetEnabled(false);
    EXPECT_EQ(namesAt({300, 0}), "");
}

TEST_F(Pointers, ATouchFromTheWindowCountsOnceDespiteItsMouseEcho) {
    Record<Pressable>(panel);
    DeviceInput devices;
    SDL_Event event;
    for (const bool down : {true, false}) {
        // Window y runs down from 0 to 1, so 0.375 is (1 - 0.375) * 1280 = 800 upwards. The mouse
        // event repeats the same point in pixels, marked as coming from touch.
        event.tfinger = {
            .type = down ? SDL_FINGERDOWN : SDL_FINGERUP, .touchId = 1, .fingerId = 77, .x = 0.5f, .y = 0.375f};
        devices.Forward(event);
        event.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                        .which = SDL_TOUCH_MOUSEID,
                        .button = SDL_BUTTON_LEFT,
                        .x = 360,
                        .y = 480};
        devices.Forward(event);
    }
    Step();
    EXPECT_EQ(Take(), "panel.down panel.up panel.click");
    EXPECT_EQ(last.position, ON_PANEL);
    EXPECT_EQ(last.pointerId, 0);
}

}  // namespace
}  // namespace pyrrin::test
