#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "platform/console.h"
#include "ui/lists/instance_pool.h"
#include "ui/lists/ravelist.h"

namespace pyrrin {
namespace {

using namespace engine;

constexpr float THRESHOLD_IN_CELLS = 1.5f;

// A gap that is only rounding must not cost a line of cells.
constexpr float NOISE = 0.001f;

// Where data without ends stops after all, so that differences of indices fit an int.
constexpr int FARTHEST_INDEX = (1 << 30) - 1;

}  // namespace

int Ravelist::LinesOf(int items) const {
    return items / lineLength_ + (items % lineLength_ > 0 ? 1 : 0);
}

int Ravelist::Limit(End end) const {
    const int count = DataCount();
    if (end == End::Front) return count < 0 ? -FARTHEST_INDEX : 0;
    return count < 0 ? FARTHEST_INDEX : count;
}

// Only the last line may be partial.
bool Ravelist::CanGrow(End end) const {
    return end == End::Front ? itemTypeStart_ - Limit(end) >= lineLength_ : EndDataIndex() < Limit(end);
}

float Ravelist::Overhang(End end, const Rect& box) const {
    const Rect& view = View().LocalRect();
    return end == End::Front ? axis_.Front(view) - axis_.Front(box) : axis_.Back(box) - axis_.Back(view);
}

void Ravelist::ClearCells() {
    if (HasParts()) RestartWindow(0);
}

void Ravelist::RestartWindow(int start) {
    ReadContentLayout();
    ++generation_;
    itemTypeStart_ = start;
    cells_.clear();
    const std::vector<Handle<SceneObject>> children(content->Owner().Children().rbegin(),
                                                    content->Owner().Children().rend());
    for (const Handle<SceneObject> child : children) Recycle(child);
}

void Ravelist::Recycle(Handle<SceneObject> cell) {
    if (cell && cellPool) cellPool->Recycle(*cell);
}

void Ravelist::RefreshCell(Handle<SceneObject> cell, int index) {
    if (const auto controller = controller_; controller && cell) controller->OnRefreshData(*cell, index);
    threshold = std::max(threshold, THRESHOLD_IN_CELLS * GetSize(cell.Get()));
}

// The cells join the window together before any is filled, so a handler that fails leaves no broken line behind.
float Ravelist::AttachCells(End end, int count) {
    const Watch watch(*this);
    const std::shared_ptr<IDataController> controller = controller_;
    const int step = static_cast<int>(end);
    const int first = end == End::Front ? itemTypeStart_ - 1 : EndDataIndex();

    std::vector<Handle<SceneObject>> line;
    bool attached = false;
    const ScopeExit giveBack([&] {
        if (attached) return;
        for (const Handle<SceneObject> cell : line) Recycle(cell);
    });
    for (int i = 0; controller && watch && i < count; ++i) {
        SceneObject* cell = controller->OnCreateObject(first + i * step);
        if (!cell) break;
        line.emplace_back(cell);
    }
    if (!watch || (end == End::Front && std::ssize(line) < count)) return 0;

    attached = true;
    for (const Handle<SceneObject> cell : line) {
        cell->SetParent(&content->Owner(), Keep::Local);
        if (end == End::Front) {
            cell->SetAsFirstSibling();
            cells_.push_front(cell);
            --itemTypeStart_;
        } else {
            cells_.push_back(cell);
        }
        cell->SetActive(true);
    }

    float size = 0;
    int index = first;
    for (const Handle<SceneObject> cell : line) {
        RefreshCell(cell, index);
        if (!watch) return 0;
        size = std::max(size, GetSize(cell.Get()));
        index += step;
    }
    return size;
}

// Filling up a partial last line adds no length.
float Ravelist::NewLine(End end) {
    if (!CanGrow(end)) return 0;
    const Watch watch(*this);
    const std::size_t before = cells_.size();
    const int present = end == End::Back ? static_cast<int>(before) % lineLength_ : 0;
    const int count = end == End::Back ? std::min(lineLength_ - present, Limit(end) - EndDataIndex()) : lineLength_;
    float size = AttachCells(end, count);
    if (!watch || cells_.size() == before) return 0;
    if (present > 0) size = 0;

    // The content grows away from its anchored end, which would carry the visible cells along.
    if (end == AnchoredEnd()) ShiftContent(-Sign(end) * size);
    CheckReach(end);
    return size;
}

void Ravelist::CheckReach(End end) {
    if (end == End::Front && IsReachFront()) onReachFront();
    if (end == End::Back && IsReachBack()) onReachBack();
}

// Near the far end of the data a moving list holds on to its cells, which it is about to spring back to. The sizes are
// signed, so a horizontal list holds on to all of them.
bool Ravelist::MayDelete(End end) const {
    const bool moves = Dot(velocity, velocity) >= 1e-10f;
    const bool bounded = DataCount() >= 0;
    const bool guarded = end == End::Back ? IsDragging() || (moves && bounded && itemTypeStart_ < lineLength_)
                                          : (IsDragging() || moves) && bounded && EndDataIndex() >= DataCount() - 1;
    return !guarded || -axis_.Along(content->Size()) > -axis_.Along(View().Size()) + 2 * threshold;
}

float Ravelist::DeleteLine(End end) {
    if (cells_.empty() || !MayDelete(end)) return 0;
    const Watch watch(*this);
    const int live = static_cast<int>(cells_.size());
    const int count = end == End::Back ? (live - 1) % lineLength_ + 1 : std::min(lineLength_, live);
    float size = 0;
    for (int i = 0; i < count && !cells_.empty(); ++i) {
        const Handle<SceneObject> cell = end == End::Front ? cells_.front() : cells_.back();
        if (end == End::Front) {
            cells_.pop_front();
            ++itemTypeStart_;
        } else {
            cells_.pop_back();
        }
        size = std::max(size, GetSize(cell.Get()));
        Recycle(cell);
        if (!watch) return 0;
    }
    if (end == AnchoredEnd()) ShiftContent(Sign(end) * size);
    return size;
}

bool Ravelist::UpdateItems() {
    const Watch watch(*this);
    const std::pair before(itemTypeStart_, EndDataIndex());
    const Rect bounds = MeasureContent();
    const std::array<std::pair<End, float>, 2> overhangs{
        {{End::Back, Overhang(End::Back, bounds)}, {End::Front, Overhang(End::Front, bounds)}}};
    float surplus = overhangs[0].second + overhangs[1].second;

    // Data that has grown fills up a partial last line, in view or not.
    if (static_cast<int>(cells_.size()) % lineLength_ != 0) NewLine(End::Back);
    for (auto [end, overhang] : overhangs) {
        while (watch && overhang < -NOISE) {
            const float size = NewLine(end);
            if (!(size > 0)) break;
            overhang += size;
            surplus += size;
        }
    }
    // However far the content is pulled past the end of the data, enough of it stays to fill the view on its return.
    for (auto [end, overhang] : overhangs) {
        while (watch && overhang > threshold && surplus > threshold) {
            const float size = DeleteLine(end);
            if (!(size > 0)) break;
            overhang -= size;
            surplus -= size;
        }
    }
    return before != std::pair(itemTypeStart_, EndDataIndex());
}

// Moves the window by whole lines without making the cells in between, when not one of the present lines would stay.
// The window that results is the one that adding and recycling line by line would leave, were the lines in between as
// long as the present ones: cells come in until the view is full on the side that the content moves away from, and go
// until no more than `threshold` reaches beyond the view on the other. The content stays where it is; the result is
// the distance that the skipped lines stand for.
double Ravelist::SkipLines(double frontOverhang) {
    const int lines = CurrentLines();
    const Rect before = MeasureContent();
    const double length = axis_.Length(before);
    if (lines == 0 || !(length > 0)) return 0;

    const double lineSize = length / lines;
    // Enough lines, from the front of the view on, to fill it and to reach `threshold` beyond it.
    const double span = std::ceil((axis_.Length(View().LocalRect()) + threshold) / lineSize) + 1;
    int skipped = 0;
    int kept = 0;
    if (frontOverhang > 0) {
        // Near the back of the data the lines that are left decide, so that whatever stays is measured.
        const int most = SaturatingCast<int>(LinesOf(Limit(End::Back) - itemTypeStart_) - span);
        skipped = std::min(SaturatingCast<int>(std::ceil((frontOverhang - threshold) / lineSize)), most);
        kept = 1;
        if (skipped < lines) return 0;
    } else {
        const int fewest = -((itemTypeStart_ - Limit(End::Front)) / lineLength_);
        skipped = std::max(-SaturatingCast<int>(std::ceil(-frontOverhang / lineSize)), fewest);
        kept = SaturatingCast<int>(span + 1);
        if (-skipped < kept) return 0;
    }

    RestartWindow(itemTypeStart_ + skipped * lineLength_);
    const Watch watch(*this);
    AttachCells(End::Back, static_cast<int>(std::min<std::int64_t>(std::int64_t{kept} * lineLength_,
                                                                   Limit(End::Back) - itemTypeStart_)));
    if (!watch) return 0;
    ForceRebuildLayout();
    // A content that is anchored at the back changes its front as its length changes.
    ShiftContent(Overhang(End::Front, before) - Overhang(End::Front, MeasureContent()));
    return skipped * lineSize;
}

void Ravelist::ScrollBy(double distance) {
    if (!HasParts()) return StoreBounds();
    ReadContentLayout();
    // However far from the view the content is, it takes a first line to tell how many lie between.
    if (cells_.empty() && NewLine(End::Back) > 0) ForceRebuildLayout();
    const double skipped = HasParts() ? SkipLines(Overhang(End::Front, MeasureContent()) + distance) : 0;
    if (!HasParts()) return;
    ShiftContent(static_cast<float>(distance - skipped));
    if (skipped != 0) CheckReach(skipped < 0 ? End::Front : End::Back);
    if (HasParts() && UpdateItems()) ForceRebuildLayout();
    StoreBounds();
}

void Ravelist::ShiftContent(float distance) {
    const Vector2 shift = axis_.Forward(-distance);
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    previousPosition += shift;
    contentStartPosition += shift;
}

void Ravelist::ForceRebuildLayout() {
    if (content) Layout::RebuildNow(content->Owner());
}

float Ravelist::Fill(End end) {
    const Watch watch(*this);
    const float sizeToFill = axis_.Length(View().LocalRect());
    float filled = 0;
    while (watch && filled < sizeToFill) {
        const float size = NewLine(end);
        if (!(size > 0)) break;
        filled += size;
    }
    return filled;
}

void Ravelist::PlaceAgainst(End end, float filled) {
    if (!HasParts()) return;
    const float hidden = end == AnchoredEnd() ? 0 : std::max(filled - axis_.Length(View().LocalRect()), 0.0f);
    ShiftContent(axis_.Along(content->AnchoredPosition()));
    ShiftContent(Sign(end) * hidden);
    ForceRebuildLayout();
}

void Ravelist::Refill(End from, int offset) {
    if (!HasParts()) return;
    StopMovement();
    const int start = from == End::Front ? offset : WrapSub(DataCount(), offset);
    RestartWindow(Clamp(start, Limit(End::Front), Limit(End::Back)));
    if (DataCount() >= 0 && itemTypeStart_ % lineLength_ != 0) {
        Console::LogWarning(fmt::format("Grid will become strange since we can't fill items in the {} line",
                                        from == AnchoredEnd() ? "first" : "last"));
    }
    PlaceAgainst(from, Fill(Opposite(from)));
    DoAnimation(true);
}

void Ravelist::SetCenterCell(int index) {
    if (!HasParts() || index < 0 || index >= DataCount()) return;
    StopScroll();
    ReadContentLayout();
    const int start = index - index % lineLength_;
    RestartWindow(start);

    const Watch watch(*this);
    const float sizeToFill = axis_.Length(View().LocalRect());
    float filled = 0;
    while (watch && filled < sizeToFill) {
        const float before = filled;
        filled += NewLine(End::Back);
        if (watch && filled < sizeToFill) filled += NewLine(End::Front);
        if (!(filled > before)) break;
    }
    // The line must be seen whole also when it is the last one on the side that hangs out of the view.
    const bool hangsOut = reverseDirection ? start == 0 : IsReachBack() && EndDataIndex() - start <= lineLength_;
    PlaceAgainst(hangsOut ? Opposite(AnchoredEnd()) : AnchoredEnd(), filled);
}

void Ravelist::RefreshCells(bool animator) {
    if (!IsActiveAndEnabled() || !HasParts()) return;
    ReadContentLayout();
    ++generation_;
    const Watch watch(*this);

    std::erase_if(cells_, [](Handle<SceneObject> cell) { return !cell; });
    const auto remaining = static_cast<std::size_t>(std::max(Limit(End::Back) - itemTypeStart_, 0));
    while (cells_.size() > remaining) {
        const Handle<SceneObject> cell = cells_.back();
        cells_.pop_back();
        Recycle(cell);
    }
    if (remaining == 0) itemTypeStart_ = 0;
    for (std::size_t i = 0; watch && i < cells_.size(); ++i)
        RefreshCell(cells_[i], itemTypeStart_ + static_cast<int>(i));

    // Empty content at the back of the view leaves no gap behind it that would call for the first line.
    if (watch && cells_.empty() && reverseDirection) PlaceAgainst(End::Front, Fill(End::Back));
    ForceRebuildLayout();
    UpdateWindow();
    DoAnimation(animator);
}

}  // namespace pyrrin
