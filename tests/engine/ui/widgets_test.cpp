/*
 * Drives buttons, toggles, input fields, dropdowns and scroll views with simulated pointer, key
 * and wheel input, and checks what they show and report. The Widgets fixture sets up a canvas, and
 * its Add puts a widget of a given size on it or under another object. Several tests let callbacks
 * append to the shared log, so that one string shows both what was reported and in which order.
 * Scrolling builds a scroll view on that fixture, and Step and RunFor let frames pass where a
 * result needs them.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scrollbar.h"
#include "engine/ui/widgets/scroller.h"
#include "engine/ui/widgets/toggle.h"
#include "support/allocations.h"
#include "support/pointer.h"

namespace pyrrin::test {
namespace {

using namespace engine;

// A widget added without a position lies here, so the tests can click it without asking where it
// is.
constexpr Vector2 MIDDLE{360, 640};
constexpr Vector2 NOWHERE{5, 5};

struct Widgets : testing::Test {
    Widgets() { canvas.AddComponent<Canvas>(); }

    template <class T>
    T& Add(Vector2 size, Vector2 position = {}, SceneObject* parent = nullptr) {
        RectTransform& rect = MakeRect("widget", size, parent ? parent : &canvas);
        rect.SetAnchoredPosition(position);
        // The Image gives the widget something to draw and to be hit on; the button test reads it
        // through GetImage. A Graphic such as Text needs no second one.
        if (!std::is_base_of_v<Graphic, T>) rect.Owner().AddComponent<Image>();
        return rect.Owner().AddComponent<T>();
    }

    SceneObject& canvas = SceneObject::CreateRect("canvas");
    std::string log;
};

TEST_F(Widgets, AButtonShowsItsPressAndClicksOnlyWhileUsable) {
    auto& button = Add<Button>({100, 100});
    button.onClick.Add([&] { log += "click"; });
    const Image& image = *button.GetImage();
    Press(MIDDLE);
    EXPECT_EQ(image.GetMesh().Vertices()[0].color, ToColor32(button.pressedColor));
    // The press tints the mesh and leaves the image's own colour as it was.
    EXPECT_EQ(image.GetColor(), Color{});
    Release(MIDDLE);
    EXPECT_EQ(image.GetMesh().Vertices()[0].color, Color32{});

    // Neither of the next two clicks may count: the first finds the button itself off, the second
    // finds it on but under a CanvasGroup that is off.
    button.SetInteractable(false);
    Click(MIDDLE);
    button.SetInteractable(true);
    canvas.AddComponent<CanvasGroup>().interactable = false;
    Click(MIDDLE);
    EXPECT_EQ(log, "click");
}

TEST_F(Widgets, AToggleGroupKeepsExactlyOneOn) {
    auto& group = canvas.AddComponent<ToggleGroup>();
    auto& a = Add<Toggle>({100, 100});
    auto& b = Add<Toggle>({100, 100}, {200, 0});
    a.SetCheckmark(Add<Image>({10, 10}, {}, &a.Owner()));
    a.onValueChanged.Add([&](bool on) { log += on ? "A" : "a"; });
    b.onValueChanged.Add([&](bool on) { log += on ? "B" : "b"; });
    a.SetGroup(group);
    b.SetGroup(group);

    Click(a.Owner());
    EXPECT_TRUE(a.Checkmark()->Enabled());
    Click(b.Owner());
    Click(b.Owner());
    EXPECT_FALSE(a.Checkmark()->Enabled());
    EXPECT_EQ(group.ActiveToggle(), &b);
    group.allowSwitchOff = true;
    Click(b.Owner());
    // The first click turns a on (A). The second turns a off before b comes on (aB). The third may
    // not leave the group empty, so b reports on once more (B), and with allowSwitchOff the fourth
    // turns it off (b).
    EXPECT_EQ(log, "AaBBb");
}

TEST_F(Widgets, AnInputFieldEditsWholeCharactersAndComposes) {
    auto& field = Add<InputField>({300, 50});
    field.textComponent = Add<Text>({300, 50}, {}, &field.Owner());
    field.onEndEdit.Add([&](const std::string& text) { log += text + ";"; });
    Type("lost");
    Click(MIDDLE);
    Type("ab\n");
    Post(Key::Left);
    // The caret stands between a and b, so the composition shows there without entering GetText,
    // and Backspace leaves "ab" alone while it lasts.
    Post(TextInput{"nihao", true});
    Post(Key::Backspace);
    EXPECT_EQ(field.textComponent->GetText(), "anihao|b");
    EXPECT_EQ(field.GetText(), "ab");
    // The committed text replaces the composition and gives "a你好b". Backspace takes the whole of
    // 好, three bytes in UTF-8, the first Delete takes b, and the second finds nothing after the
    // caret.
    Type("你好");
    Post(Key::Backspace);
    Post(Key::Delete);
    Post(Key::Delete);
    Click(NOWHERE);
    EXPECT_EQ(field.textComponent->GetText(), "a你");

    field.content = InputContent::Integer;
    field.characterLimit = 3;
    field.SetText("");
    for (const Key last : {Key::Enter, Key::Escape}) {
        Click(MIDDLE);
        Post(Key::Backspace);
        // "-1-x23" becomes "-12": the second minus and the x do not fit an integer, and the 3
        // would be a fourth character. Escape discards the second round's edit, so that round logs
        // "-12" again.
        Type(last == Key::Enter ? "-1-x23" : "9");
        Post(last);
    }
    EXPECT_EQ(log, "a你;-12;-12;");
}

TEST_F(Widgets, ADropdownListsItsOptionsAndClosesOnAChoiceOrElsewhere) {
    auto& dropdown = Add<Dropdown>({200, 50});
    dropdown.captionText = Add<Text>({200, 50}, {}, &dropdown.Owner());
    auto& column = Add<VerticalLayoutGroup>({200, 150}, {0, -100}, &dropdown.Owner());
    // The rows keep their own height of 50, on which the click on the third option relies.
    column.SetControlHeight(false);
    column.SetExpandWidth(true);
    dropdown.list = column.Owner();
    dropdown.item = Add<Button>({200, 50}, {}, dropdown.list.Get());
    Add<Text>({200, 50}, {}, &dropdown.item->Owner());
    dropdown.list->SetActive(false);
    dropdown.SetOptions({"low", "middle", "high"});

    Click(MIDDLE);
    EXPECT_EQ(dropdown.list->GetComponentsInChildren<Text>().at(1)->GetText(), "middle");
    Click(NOWHERE);
    EXPECT_FALSE(dropdown.list->ActiveSelf());
    // The rows made for the options are gone and the template item is left.
    EXPECT_EQ(dropdown.list->ChildCount(), 1);
    Click(MIDDLE);
    // The list reaches from 25 to 175 below the middle, so its rows have their centres at 50, 100
    // and 150; the last is option 2.
    Click(MIDDLE - Vector2{0, 150});
    EXPECT_EQ(dropdown.GetValue(), 2);
    EXPECT_EQ(dropdown.captionText->GetText(), "high");
    EXPECT_FALSE(dropdown.IsOpen());
}

// A view 500 high on content 2,500 high, at its top.
struct Scrolling : Widgets {
    Scrolling() {
        // Anchors and pivot at the top centre make Y() 0 at the top and 2500 - 500 = 2000 at the
        // bottom.
        content.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {300, 2500});
        scroll.content = content;
        scroll.horizontal = false;
        Step();
    }
    float Y() const { return content.AnchoredPosition().y; }

    // Declared before content, whose initialiser needs its owner as parent.
    ScrollRect& scroll = Add<ScrollRect>({300, 500});
    RectTransform& content = MakeRect("content", {}, &scroll.Owner());
};

TEST_F(Scrolling, ContentFollowsADragThenGlidesToRest) {
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1);
    Vector2 reported;
    scroll.onValueChanged.Add([&](Vector2 position) { reported = position; });
    const Vector2 end = DragAndHold(MIDDLE, {50, 200});
    EXPECT_NEAR(Y(), 200, 0.01f);
    EXPECT_EQ(content.AnchoredPosition().x, 0);
    // 200 of the 2000 that can be scrolled leaves 1 - 0.1 = 0.9.
    EXPECT_NEAR(reported.y, 0.9f, 1e-4f);

    Step(1, 0);
    Release(end);
    const float speed = scroll.velocity.y;
    EXPECT_GT(speed, 900);
    RunFor(1);
    EXPECT_NEAR(scroll.velocity.y, speed * 0.135f, 0.1f);
    RunFor(4);
    // Decay alone would still leave about 0.04 of a speed of 900 after five seconds, so an exact
    // zero shows that slow motion is cut off.
    EXPECT_EQ(scroll.velocity, Vector2{});
    EXPECT_EQ(AllocationsOf([] { Step(); }).count, 0u);
}

TEST_F(Scrolling, AnElasticEdgeGivesWayAndSpringsBackAndAClampedOneHolds) {
    Drag(MIDDLE, {0, -100});
    EXPECT_LT(Y(), -40);
    RunFor(2);
    EXPECT_NEAR(Y(), 0, 0.002f);
    EXPECT_EQ(scroll.velocity, Vector2{});

    DragAndHold(MIDDLE, {0, -100});
    // Past the edge the content follows about half of the drag.
    EXPECT_NEAR(Y(), -49.55f, 0.01f);
    scroll.SetEnabled(false);
    scroll.SetEnabled(true);
    RunFor(2);
    EXPECT_NEAR(Y(), 0, 0.002f) << "hiding it ends the drag";

    scroll.movementType = MovementType::Clamped;
    scroll.scrollSensitivity = 100;
    Wheel(MIDDLE, {0, 3});
    EXPECT_NEAR(Y(), 0, 0.002f);
    // Four sideways outweighs one upward and, as the view scrolls vertically only, moves the
    // content by 4 * 100.
    Wheel(MIDDLE, {4, 1});
    EXPECT_NEAR(Y(), 400, 0.002f);
    scroll.velocity = {0, 1e5f};
    RunFor(1);
    EXPECT_NEAR(Y(), 2000, 0.002f);
}

TEST_F(Scrolling, AScrollbarAndTheContentFollowEachOther) {
    auto& bar = Add<Scrollbar>({20, 500}, {200, 0});
    bar.SetDirection(ScrollbarDirection::BottomToTop);
    bar.SetHandleRect(MakeRect("handle", {}, &bar.Owner()));
    scroll.SetVerticalScrollbar(bar);
    scroll.verticalScrollbarVisibility = ScrollbarVisibility::AutoHide;
    const Vector2 end = DragAndHold(MIDDLE, {0, -100});
    EXPECT_GT(bar.GetValue(), 1);
    Release(end);
    RunFor(2);
    // The view shows a fifth of the content, so the handle takes a fifth of the 500 high bar.
    EXPECT_NEAR(bar.HandleRect()->Size().y, 100, 0.01f);

    const Vector2 grip = ScreenCenter(bar.HandleRect()->Owner()) + Vector2{0, 30};
    Press(grip);
    // The handle can travel 500 - 100 = 400, so 200 is half of the way, and half of 2000 is 1000.
    Release(grip - Vector2{0, 200});
    EXPECT_NEAR(Y(), 1000, 0.1f);
    // The handle has moved away from this point, so the click lands on the bare track and moves
    // the content by one view height towards it.
    Click(grip);
    EXPECT_NEAR(Y(), 500, 0.1f);

    // Content of 400 fits the view of 500, which leaves nothing to scroll and hides the bar.
    content.SetSize(1, 400);
    Step();
    EXPECT_FALSE(bar.Owner().ActiveSelf());
}

TEST_F(Scrolling, PositionsCanBeSetWhileScaledToNothing) {
    // A scale of zero has no inverse, so the position has to come from the sizes alone: (1 - 0.25)
    // * 2000 = 1500.
    scroll.GetTransform().SetLocalScale({});
    scroll.SetVerticalNormalizedPosition(0.25f);
    RunFor(1);
    EXPECT_EQ(Y(), 1500);
}

}  // namespace
}  // namespace pyrrin::test
