/*
 * Animates the cells of a list into view. Each entry point picks a motion, and Play applies it to
 * the cells in order, with the place in the list setting how far or how late each one starts. For
 * the two list types scrolling is locked meanwhile and released when the last cell's tween ends;
 * the variants that take a plain parent call the given callbacks instead. Motions read the cells'
 * present positions as their goals, so the layout has to be settled first.
 */
#include "ui/lists/list_anim_handler_core.h"

#include "engine/motion/tweens.h"
#include "ui/lists/list_view_ex.h"
#include "ui/lists/ravelist.h"

namespace pyrrin {
namespace {

using namespace engine;
using Cells = ListAnimHandlerCore::Cells;

/// Starts the motion of the cell at that place in the list.
using Motion = Callback<TweenPtr(RectTransform& cell, float place)>;

// The cell is displaced at once and tweened back, so it ends exactly where the layout had put it.
TweenPtr SlideIn(RectTransform& cell, Vector2 from, float duration) {
    const Vector3 end = cell.LocalPosition();
    cell.SetLocalPosition(ToVector3(ToVector2(end) + from));
    return Tweens::MoveLocal(cell, end, duration);
}

Motion FromSide(float side, bool vertical) {
    return [=](RectTransform& cell, float place) {
        // Duration is proportional to distance, so cells share one speed and later ones arrive
        // later. In a vertical list place 3 slides 300 units in 0.24 s; in a horizontal one, place
        // 2 with width 200 slides 800 units in 0.64 s.
        const float distance = vertical ? 100 * place : cell.Size().x * place + 400;
        return SlideIn(cell, {side * distance, 0}, distance * 0.0008f);
    };
}

Motion FromRight(bool vertical) {
    return FromSide(1, vertical);
}

Motion FromLeft(bool vertical) {
    return FromSide(-1, vertical);
}

Motion FromBottom() {
    return [](RectTransform& cell, float place) {
        // A cell of height 100 at place 2 rises 650 units in 0.39 s.
        const float distance = cell.Size().y * place + 450;
        return SlideIn(cell, {0, -distance}, distance * 0.0006f);
    };
}

// The sequence has no target: a list that kills a cell's tweens to move it would leave the cell at the wrong scale.
Motion Pop(float interval, float growth) {
    // The cell shrinks to nothing, waits its turn, grows slightly too large and settles. At place
    // 4 the long version waits 0.2 s, grows for 0.3 s and settles for 0.1 s, which makes 0.6 s.
    return [=](RectTransform& cell, float place) -> TweenPtr {
        return Sequence::Create()
            ->AppendCallback([handle = Handle<RectTransform>(cell)] { handle->SetLocalScale({}); })
            ->AppendInterval(place * interval)
            ->Append(Tweens::Scale(cell, {1.1f, 1.1f, 1}, growth))
            ->Append(Tweens::Scale(cell, {1, 1, 1}, 0.1f));
    };
}

Motion LongPop() {
    return Pop(0.05f, 0.3f);
}

Motion ShortPop() {
    return Pop(0.01f, 0.25f);
}

void Play(const Motion& motion, const Cells& cells, const Action& onStart, const Action& onFinish) {
    // Runs before the flush, so layout changes that it queues are settled before positions are
    // read.
    if (onStart) onStart();
    // A rebuild that is still queued would move the cells after their places have been read.
    if (!Layout::IsRebuilding()) Layout::Flush();
    TweenPtr last;
    for (std::size_t place = 0; place < cells.size(); ++place) {
        // An empty entry is skipped but still uses up its place, so the cells after it keep their
        // timing.
        if (cells[place]) last = motion(*cells[place], static_cast<float>(place));
    }
    if (last) {
        // Hangs on the kill rather than on completion, so a tween that is cut short still finishes
        // the whole. Just the last cell's tween is watched; among cells of equal size it runs
        // longest.
        last->OnKill(onFinish);
    } else if (onFinish) {
        // With no cell to move, finishing at once keeps a list from staying locked.
        onFinish();
    }
}

void Unlock(ListViewEx& list) {
    list.SetScrollable(true);
}

// A cell that was reused meanwhile has slid to its former place.
void Unlock(Ravelist& list) {
    list.SetScrollable(true);
    if (list.content) Layout::MarkDirty(list.content->Owner());
}

template <class List>
void Play(const Motion& motion, const Cells& cells, List& list) {
    // Locked before the motion starts, because the inner Play may finish, and so unlock, before it
    // returns. The handle covers a list that is destroyed during the animation.
    list.SetScrollable(false);
    Play(motion, cells, nullptr, [handle = Handle<List>(list)] {
        if (handle) Unlock(*handle);
    });
}

Cells ChildrenOf(const RectTransform& parent) {
    Cells children;
    for (const SceneObject* child : parent.Owner().Children()) children.emplace_back(child->GetRectTransform());
    return children;
}

}  // namespace

void ListAnimHandlerCore::EnterFromRight(ListViewEx& listView, const Cells& tfs) {
    Play(FromRight(listView.DfVertical), tfs, listView);
}

void ListAnimHandlerCore::EnterFromRight(Ravelist& listView, const Cells& tfs) {
    Play(FromRight(listView.Vertical()), tfs, listView);
}

void ListAnimHandlerCore::EnterFromLeft(ListViewEx& listView, const Cells& tfs) {
    Play(FromLeft(listView.DfVertical), tfs, listView);
}

void ListAnimHandlerCore::EnterFromLeft(Ravelist& listView, const Cells& tfs) {
    Play(FromLeft(listView.Vertical()), tfs, listView);
}

void ListAnimHandlerCore::EnterFormBottom(ListViewEx& listView, const Cells& tfs) {
    // A horizontal list is left untouched: its cells do not move and its scrolling is not locked.
    if (listView.DfVertical) Play(FromBottom(), tfs, listView);
}

void ListAnimHandlerCore::EnterFormBottom(Ravelist& listView, const Cells& tfs) {
    if (listView.Vertical()) Play(FromBottom(), tfs, listView);
}

void ListAnimHandlerCore::LongIntervalScale(ListViewEx& listView, const Cells& tfs) {
    Play(LongPop(), tfs, listView);
}

void ListAnimHandlerCore::LongIntervalScale(Ravelist& listView, const Cells& tfs) {
    Play(LongPop(), tfs, listView);
}

void ListAnimHandlerCore::ShortIntervalScale(ListViewEx& listView, const Cells& tfs) {
    Play(ShortPop(), tfs, listView);
}

void ListAnimHandlerCore::ShortIntervalScale(Ravelist& listView, const Cells& tfs) {
    Play(ShortPop(), tfs, listView);
}

// There is no list to ask for its direction, so the caller gives it, and nothing is locked. Either
// callback may be empty.
void ListAnimHandlerCore::DoEnterFromLeft2(bool vertical, RectTransform& parent, Action onStart, Action onFinish) {
    Play(FromLeft(vertical), ChildrenOf(parent), onStart, onFinish);
}

void ListAnimHandlerCore::EnterFromBottom2(RectTransform& parent, Action onStart, Action onEnd) {
    Play(FromBottom(), ChildrenOf(parent), onStart, onEnd);
}

}  // namespace pyrrin
