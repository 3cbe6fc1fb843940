/*
 * Drives widgets with a simulated pointer and compares the events they report, in order, as a line
 * of words. Listen adds handlers that append to the log, and Heard returns the log and empties it,
 * so each check sees what happened since the last one. The tests cover clicks dropped after drags
 * and long presses, widgets that vanish in the middle of an event, forwarding between objects, and
 * the press feedback of buttons. Widgets are 200 by 200 in the centre of the screen, so a move of
 * 30 stays inside them while OUTSIDE misses them.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/widgets/selectable.h"
#include "support/canvas.h"
#include "support/pointer.h"
#include "ui/widgets/event_forward.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/ui_button.h"

namespace pyrrin::test {
namespace {

using namespace engine;

constexpr Vector2 CENTRE{360, 640};
constexpr Vector2 OUTSIDE{10, 10};

struct PointerTriggers : testing::Test {
    SceneObject& Widget(SceneObject* parent = nullptr) {
        return MakeRect("Widget", {200, 200}, parent ? parent : &canvas).Owner().AddComponent<Image>().Owner();
    }

    // The handler keeps a pointer to the fixture and writes to its log, putting a space between
    // words.
    EventTriggerListener::PointerEvent::Handler Note(std::string word) {
        return [this, word](const PointerEventDataPtr&) { heard += (heard.empty() ? "" : " ") + word; };
    }

    template <class Trigger>
    Trigger& Listen(SceneObject& object) {
        auto& trigger = object.AddComponent<Trigger>();
        trigger.onPointerDown.Add(Note("down"));
        trigger.onPointerUp.Add(Note("up"));
        trigger.onPointerClick.Add(Note("click"));
        trigger.onBeginDrag.Add(Note("begin"));
        trigger.onEndDrag.Add(Note("end"));
        // The branch is discarded for other triggers, so they need not have these two events.
        if constexpr (std::is_same_v<Trigger, LongPressEventTrigger>) {
            trigger.onLongPress.Add(Note("long"));
            trigger.onLongPressCancel.Add(Note("cancel"));
        }
        return trigger;
    }

    std::string Heard() { return std::exchange(heard, {}); }

    std::string Hold(float seconds) {
        Press(CENTRE);
        RunFor(seconds);
        Release(CENTRE);
        return Heard();
    }

    SceneObject& canvas = MakeCanvas();
    std::string heard;
};

TEST_F(PointerTriggers, ClicksAfterDragsAndLongPressesAreDroppedOnRequest) {
    auto& trigger = Listen<EventTriggerListener>(Widget());
    trigger.onDrop.Add(Note("drop"));
    EXPECT_EQ(Hold(0.3f), "down up click");
    Drag(CENTRE, {30, 0});
    // The release is still over the widget, so by default a drag ends in a click and a drop as
    // well.
    EXPECT_EQ(Heard(), "down begin up click drop end");

    trigger.ignoreDragginClick = true;
    Drag(CENTRE, {30, 0});
    EXPECT_EQ(Heard(), "down begin up drop end");

    // The limit lies between the two holds: 0.3 seconds loses the click, 0.2 keeps it.
    trigger.ignoreLongTimePress = true;
    EXPECT_EQ(Hold(0.3f), "down up");
    EXPECT_EQ(Hold(0.2f), "down up click");
}

TEST_F(PointerTriggers, ALongPressIsReportedOnceAndTakesThePlaceOfTheClick) {
    Listen<LongPressEventTrigger>(Widget());
    // The cancel comes before the up, and no click follows.
    EXPECT_EQ(Hold(2), "down long cancel up");
    EXPECT_EQ(Hold(0.2f), "down up click");

    // Leaving after 0.1 seconds rules out a long press although the button stays down for another
    // second. Leaving after 0.5 comes too late for that, so the long press is cancelled before the
    // drag begins.
    for (const auto& [seconds, expected] :
         {std::pair(0.1f, "down begin up end"), {0.5f, "down long cancel begin up end"}}) {
        Press(CENTRE);
        RunFor(seconds);
        MoveTo(OUTSIDE);
        RunFor(1);
        Release(OUTSIDE);
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(PointerTriggers, APressThatEndedWhileTheWidgetWasHiddenDoesNotBecomeLong) {
    SceneObject& widget = Listen<LongPressEventTrigger>(Widget()).Owner();
    Press(CENTRE);
    widget.SetActive(false);
    // The widget is inactive and hears no up, so its press has to be forgotten by other means;
    // otherwise the second that follows would turn it into a long press.
    Release(CENTRE);
    widget.SetActive(true);
    RunFor(1);
    EXPECT_EQ(Heard(), "down");
}

TEST_F(PointerTriggers, AListenerMayHideOrDestroyItsWidgetAtAnyStage) {
    using Trigger = LongPressEventTrigger;
    using List = Trigger::PointerEvent Trigger::*;
    const List stages[] = {&Trigger::onPointerEnter, &Trigger::onPointerDown, &Trigger::onLongPress,
                           &Trigger::onBeginDrag,    &Trigger::onDrag,        &Trigger::onLongPressCancel,
                           &Trigger::onPointerUp,    &Trigger::onDrop,        &Trigger::onEndDrag};
    // A hidden widget leaves its object alive and a destroyed one does not, so each stage is tried
    // both ways. Button and UIButton sit on the same object to have their own handlers running
    // when it goes.
    for (const List stage : stages) {
        for (const bool destroys : {false, true}) {
            // Starting outside makes the pointer enter each new widget afresh.
            MoveTo(OUTSIDE);
            const Handle<SceneObject> widget = Widget().AddComponent<Button>().Owner().AddComponent<UIButton>().Owner();
            (widget->AddComponent<Trigger>().*stage).Add([=](const PointerEventDataPtr&) {
                destroys ? widget->DestroyNow() : widget->SetActive(false);
            });
            // This one gesture passes through the listed stages: 0.4 seconds brings the long
            // press, the move cancels it and starts the drag, and the release brings up, drop and
            // end.
            Press(CENTRE);
            RunFor(0.4f);
            MoveTo(CENTRE + Vector2{30, 0});
            Release(CENTRE + Vector2{40, 0});
            // The handle turns empty once its object is destroyed. Either result also proves that
            // the listener of this stage was called.
            EXPECT_TRUE(destroys ? !widget : !widget->ActiveSelf());
        }
    }
    // A fresh widget must still click, so no state of the broken gestures may be left in the
    // pointer.
    Listen<Trigger>(Widget());
    EXPECT_EQ(Hold(0), "down up click");
}

TEST_F(PointerTriggers, ForwardersReachTheNearestHandlerAboveAndNeverLoop) {
    SceneObject& list = Listen<EventTriggerListener>(Widget()).Owner();
    // The widget between the cell and the list has no handler, so events have to climb two levels.
    SceneObject& cell = Widget(&Widget(&list));
    auto& drags = cell.AddComponent<DragEventForward>();
    auto& presses = cell.AddComponent<PointerEventForward>();
    Drag(CENTRE, {30, 0});
    EXPECT_EQ(Heard(), "down begin up click end");

    // This closes a ring, the list pointing down to the cell and the cell leading up to the list,
    // yet each event must be heard once.
    list.AddComponent<PointerEventForward>().m_Parent = cell;
    EXPECT_EQ(Hold(0), "down up click");

    // A forwarder aimed at its own object must neither call itself nor double what the listener
    // there hears.
    drags.m_Parent = presses.m_Parent = cell;
    Listen<EventTriggerListener>(cell);
    Drag(CENTRE, {30, 0});
    EXPECT_EQ(Heard(), "down begin up click end");

    auto& orphan = SceneObject::Create("Orphan").AddComponent<PointerEventForward>();
    orphan.OnPointerClick(std::make_shared<PointerEventData>());
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTriggers, APassedEventGoesToTheNextHitAlone) {
    const auto pass = [](const PointerEventDataPtr& event) {
        UIEvent::PassEvent(event, &PointerClickHandler::OnPointerClick);
    };
    SceneObject& top = Widget();
    top.AddComponent<EventTriggerListener>().onPointerClick.Add(pass);
    // Nothing lies under the only widget, so the passed click ends there.
    EXPECT_EQ(Hold(0), "");

    Listen<EventTriggerListener>(Widget());
    // This widget lies in the middle and passes the click on too. One click is expected, so an
    // event that was already passed must not travel on to the lowest widget.
    Listen<EventTriggerListener>(Widget()).onPointerClick.Add(pass);
    top.SetAsLastSibling();
    EXPECT_EQ(Hold(0), "click");
}

TEST_F(PointerTriggers, PressFeedbackAlwaysReturnsToTheRestingScale) {
    SceneObject& widget = Widget().AddComponent<Button>().Owner().AddComponent<UIButton>().Owner();
    Transform& transform = widget.GetTransform();
    transform.SetLocalScale({2, 2, 2});
    Click(CENTRE);
    // The second press comes while the first feedback may still be running. It must start from the
    // resting 2 and give 2 * 1.1 = 2.2, not grow from a scale already enlarged.
    Press(CENTRE);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 2.2f);
    RunFor(0.15f);
    // Halfway back from 2.2 to 2. The button is still held, so the return does not wait for the
    // release.
    EXPECT_NEAR(transform.LocalScale().x, 2.1f, 1e-4);
    RunFor(0.2f);
    EXPECT_EQ(transform.LocalScale().x, 2);

    Press(CENTRE);
    // Hiding stops the animation, so the scale has to be restored at once, with no frame to do it.
    widget.SetActive(false);
    EXPECT_EQ(transform.LocalScale().x, 2);
}

TEST_F(PointerTriggers, ButtonHooksAreCalledEvenWithoutFeedback) {
    // Each entry takes the feedback away in its own way, down to removing the Button altogether.
    const Callback<void(Button&)> reasons[] = {
        [](Button& button) { button.transition = Transition::SpriteSwap; },
        [](Button& button) { button.SetInteractable(false); },
        [](Button& button) { button.DestroyNow(); },
        [](Button& button) { button.RequireComponent<UIButton>().isScalerEnabled = false; },
    };
    // This hook is shared by the UIButtons and set once, while onButtonPointer belongs to a single
    // button and is set in the loop.
    UIButton::SetOnButtonPointerClick([&] { heard += "click"; });
    for (const auto& reason : reasons) {
        // Earlier widgets stay on the canvas; the newest is the last sibling and so receives the
        // press.
        auto& button = Widget().AddComponent<UIButton>();
        button.onButtonPointer = [&] { heard += "press "; };
        reason(button.Owner().AddComponent<Button>());
        EXPECT_EQ(Hold(0), "press click");
        EXPECT_EQ(button.GetTransform().LocalScale().x, 1);
    }
}

}  // namespace
}  // namespace pyrrin::test
