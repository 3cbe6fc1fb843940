/*
 * Places a row of items by one number, the carousel's parameter. Each item adds its fixed offset
 * to it and reads its position and scale from curves at the sum, so moving the parameter moves
 * them all. Init hands out the offsets and must come first. After that a drag sets the parameter
 * at once through JumpTo, while clicks and the end of a drag go through GlideTo, which OnUpdate
 * carries out over several frames. Both ways end in OnTweenOver, which updates the selection and
 * raises the centre events.
 */
#include "ui/lists/carrowel.h"

#include <algorithm>

#include "base/numeric.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "platform/console.h"

namespace pyrrin {
namespace {

using namespace engine;

constexpr float CENTER = 0.5f;

float XOf(const CarrowelItem& item) {
    return item.GetTransform().LocalPosition().x;
}

// The sort is stable, so items with equal keys keep their order from the previous sort and do not
// swap places from frame to frame.
template <class Key>
void SortBy(Carrowel::Items& items, const Key& key) {
    std::stable_sort(items.begin(), items.end(), [&](auto a, auto b) { return key(*a) < key(*b); });
}

}  // namespace

void CarrowelItem::Declare(ComponentSchema& schema) {
    schema.Field("ScrollView", &CarrowelItem::ScrollView)
        .Field("ItemImage", &CarrowelItem::ItemImage)
        .Message("OnClickCarrowelItem", &CarrowelItem::OnClickCarrowelItem);
}

void CarrowelItem::Init(Carrowel* scrollView, Image* itemImage) {
    if (scrollView) ScrollView = scrollView;
    if (itemImage) ItemImage = itemImage;
}

void CarrowelItem::OnClickCarrowelItem() {
    ScrollView->SetHorizontalTargetItemIndex(*this);
}

// The event is raised on every call, even when the state stays the same, as happens on each move
// of a drag.
void CarrowelItem::SetSelectState(bool isCenter) {
    IsCenter = isCenter;
    if (ItemImage) ItemImage->SetColor(isCenter ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1});
    OnSetSelectStateEvent(isCenter);
}

void CarrowelItem::UpdateScrollViewItems(float x, float y, float scale) {
    GetTransform().SetLocalPosition({x, y, 1});
    GetTransform().SetLocalScale({scale, scale, 1});
}

// The curve value is a fraction of the item count: 0.5 among 4 items gives sibling index 2.
void CarrowelItem::SetItemDepth(float depthCurveValue, int /*depthFactor*/, float itemCount) {
    Owner().SetSiblingIndex(SaturatingCast<int>(depthCurveValue * itemCount));
}

void Carrowel::Declare(ComponentSchema& schema) {
    schema.Field("scaleCurve", &Carrowel::scaleCurve)
        .Field("positionCurve", &Carrowel::positionCurve)
        .Field("depthCurve", &Carrowel::depthCurve)
        .Field("listCarrowelItems", &Carrowel::listCarrowelItems)
        .Field("startCenterIndex", &Carrowel::startCenterIndex)
        .Field("cellWidth", &Carrowel::cellWidth)
        .Field("yFixedPositionValue", &Carrowel::yFixedPositionValue)
        .Field("lerpDuration", &Carrowel::lerpDuration)
        .Field("factor", &Carrowel::factor)
        .Field("depthFactor", &Carrowel::depthFactor)
        .Field("defaultDepth", &Carrowel::defaultDepth)
        .Message("OnBtnRightClick", &Carrowel::OnBtnRightClick)
        .Message("OnBtnLeftClick", &Carrowel::OnBtnLeftClick)
        .Message("OnDragCarrowelEnd", &Carrowel::OnDragCarrowelEnd);
}

void Carrowel::OnCreated() {
    // A carousel without items waits for a later Init with a list, since Init raises on an empty
    // one.
    if (!isInit_ && !listCarrowelItems.empty()) Init();
}

void Carrowel::Init(Items list, int startIndex, std::optional<Curve> position, std::optional<Curve> scale) {
    // Must be set before the call below, which ends by centring the item at this index.
    startCenterIndex = startIndex;
    Init(std::move(list), std::move(position), std::move(scale));
}

void Carrowel::Init(Items list, std::optional<Curve> position, std::optional<Curve> scale) {
    listCarrowelItems = std::move(list);
    if (position) positionCurve = std::move(*position);
    if (scale) scaleCurve = std::move(*scale);
    Init();
}

void Carrowel::Init() {
    // Cleared first, so that a setup that raises leaves the carousel marked as not set up.
    isInit_ = false;
    const Items items = listCarrowelItems;
    const int count = static_cast<int>(items.size());
    if (count == 0) Raise(ErrorKind::InvalidOperation, "the carousel {} has no items", Name());

    // The parameter distance between neighbours, rounded to four decimals: 5 items give 0.2, 3
    // items give 0.3333.
    dFactor_ = std::nearbyint(10000.0f / static_cast<float>(count)) * 0.0001f;
    const int centerIndex = (count - 1) / 2;
    for (int index = count - 1; index >= 0; --index) {
        CarrowelItem& item = *items[static_cast<std::size_t>(index)];
        if (!item.ScrollView) item.ScrollView = this;
        item.CurveOffSetIndex = index;
        // With 5 items the centre index is 2, so index 0 gets 0.2 * (0 - 4 + 2) = -0.4, index 2
        // gets 0 and index 4 gets 0.4.
        item.CenterOffSet = dFactor_ * static_cast<float>(index - (count - 1) + centerIndex);
        item.SetSelectState(false);
    }
    if (startCenterIndex < 0 || startCenterIndex >= count) {
        Console::LogError("## startCenterIndex < 0 || startCenterIndex >= listCarrowelItems.Count  out of index ##");
        startCenterIndex = centerIndex;
    }

    listSortedItems_ = depthSortedList_ = items;
    totalHorizontalWidth_ = cellWidth * static_cast<float>(count);
    preCenterItem_ = nullptr;
    curCenterItem_ = items[static_cast<std::size_t>(startCenterIndex)];
    // Has to precede JumpTo, because UpdateCarrowel raises while this is false.
    isInit_ = true;
    // Chosen so that the start item's sum is 0.5: an offset of -0.4 needs a parameter of 0.9. With
    // no previous item set, no leave event is raised.
    JumpTo(CENTER - curCenterItem_->CenterOffSet);
}

void Carrowel::CheckInitialised() const {
    if (!isInit_) Raise(ErrorKind::InvalidOperation, "the carousel {} has not been set up", Name());
}

// Moves the items without storing the value, so a later glide or drag still starts from the
// carousel's own parameter.
void Carrowel::UpdateCarrowel(float fValue) {
    CheckInitialised();
    const Items items = listCarrowelItems;
    for (const Handle<CarrowelItem> item : items) {
        const float t = fValue + item->CenterOffSet;
        item->UpdateScrollViewItems(positionCurve.Evaluate(t) * totalHorizontalWidth_, yFixedPositionValue,
                                    scaleCurve.Evaluate(t));
        if (!defaultDepth) item->SetItemDepth(depthCurve.Evaluate(t), depthFactor, static_cast<float>(items.size()));
    }
    if (!defaultDepth) return;
    // Uses the positions set in the loop above. The item nearest to x = 0 comes first and gets the
    // highest sibling index, count - 1; the farthest gets 0.
    SortBy(depthSortedList_, [](const CarrowelItem& item) { return std::abs(XOf(item)); });
    int siblingIndex = static_cast<int>(depthSortedList_.size());
    for (const Handle<CarrowelItem> item : Items(depthSortedList_)) item->Owner().SetSiblingIndex(--siblingIndex);
}

void Carrowel::SortCarrowelItem() {
    SortBy(listSortedItems_, XOf);
    int rank = 0;
    for (const Handle<CarrowelItem> item : listSortedItems_) item->RealIndex = rank++;
}

void Carrowel::JumpTo(float target) {
    enableLerpTween_ = false;
    originHorizontalValue_ = curHorizontalValue_ = target;
    // Ranks come from the positions before this jump. SetHorizontalTargetItemIndex sorts again
    // before it counts with them.
    SortCarrowelItem();
    UpdateCarrowel(target);
    OnTweenOver();
}

// The stored parameter becomes the target at once, and the old one is kept as the start. OnUpdate
// only interpolates between the two.
void Carrowel::GlideTo(CarrowelItem& item, float target) {
    preCenterItem_ = std::exchange(curCenterItem_, item);
    originHorizontalValue_ = std::exchange(curHorizontalValue_, target);
    currentDuration_ = 0;
    enableLerpTween_ = true;
}

// Items stay where the last update put them, and no centre events follow.
void Carrowel::DisableLerpTween() {
    enableLerpTween_ = false;
}

void Carrowel::OnUpdate() {
    if (!isInit_ || !enableLerpTween_) return;
    currentDuration_ += Time::DeltaTime();
    // Cleared before OnTweenOver runs, so that a handler can start the next glide without being
    // ignored. A duration of zero arrives on the first update and never reaches the division. The
    // last step uses the exact target instead of overshooting.
    enableLerpTween_ = currentDuration_ < lerpDuration;
    const bool arrived = !enableLerpTween_;
    UpdateCarrowel(arrived ? curHorizontalValue_
                           : Lerp(originHorizontalValue_, curHorizontalValue_, currentDuration_ / lerpDuration));
    if (arrived) OnTweenOver();
}

// A handler may select the next item already.
void Carrowel::OnTweenOver() {
    // Leaving comes before entering, so an item that is both, as when a drag ends on the current
    // one, finishes selected.
    const Handle<CarrowelItem> left = preCenterItem_;
    const Handle<CarrowelItem> entered = curCenterItem_;
    if (left) left->SetSelectState(false);
    if (left) onLeaveCenter(*left);
    if (entered) entered->SetSelectState(true);
    if (entered) onEnterCenter(*entered);
}

void Carrowel::SetHorizontalTargetItemIndex(CarrowelItem& selectItem) {
    CheckInitialised();
    if (enableLerpTween_ || curCenterItem_.Get() == &selectItem) return;
    // Steps are counted in ranks from the left rather than list indices, because on a ring list
    // neighbours can lie at opposite ends.
    SortCarrowelItem();
    const auto steps = static_cast<float>(std::abs(selectItem.RealIndex - curCenterItem_->RealIndex));
    const bool isRight = XOf(selectItem) > positionCurve.Evaluate(CENTER) * totalHorizontalWidth_;
    // An item to the right needs a smaller parameter. With 5 items, one that lies two ranks right
    // takes it from 0.5 to 0.5 - 0.2 * 2 = 0.1.
    GlideTo(selectItem, curHorizontalValue_ + (isRight ? -dFactor_ : dFactor_) * steps);
}

void Carrowel::SelectNeighbour(int step) {
    CheckInitialised();
    const int count = static_cast<int>(listCarrowelItems.size());
    // Adding the count keeps the dividend from going negative: among 5 items, left from 0 gives 4
    // and right from 4 gives 10, which wraps to 0.
    const int index = Remainder(curCenterItem_->CurveOffSetIndex + step + count, count);
    SetHorizontalTargetItemIndex(*listCarrowelItems[CheckIndex(index, listCarrowelItems.size())]);
}

void Carrowel::OnDragCarrowelMove(Vector2 delta) {
    CheckInitialised();
    if (delta.x != 0) JumpTo(curHorizontalValue_ + delta.x * factor);
}

// Drags can take the parameter past a whole turn, so turns are split off and added back. With 5
// items and 1.34, the fraction 0.34 is nearest to 0.5 - 0.2 = 0.3, and the glide goes to 1.3.
// Below zero the centre is -0.5, which curves that loop treat like 0.5.
void Carrowel::OnDragCarrowelEnd() {
    CheckInitialised();
    const float center = curHorizontalValue_ < 0 ? -CENTER : CENTER;
    const float turns = std::trunc(curHorizontalValue_);
    const float fraction = std::abs(curHorizontalValue_ - turns);
    const auto distance = [&](Handle<CarrowelItem> item) {
        return std::abs(fraction - std::abs(center - item->CenterOffSet));
    };
    Handle<CarrowelItem> nearest;
    for (const Handle<CarrowelItem> item : listCarrowelItems) {
        // On a tie the earlier item in the list wins.
        if (!nearest || distance(item) < distance(nearest)) nearest = item;
    }
    GlideTo(*nearest, turns + (center - nearest->CenterOffSet));
}

}  // namespace pyrrin
