/*
 * Backs a scroll list with a value list whose items decide which pooled cell is taken and how it
 * is filled. The list asks for a cell with OnCreateObject, then has it filled through
 * OnRefreshData. Edits go to the one list made in the constructor, so a holder of Datas() sees
 * them at once.
 */
#include "ui/lists/scroll_data_source.h"

#include <algorithm>

#include "services/quick_sort_x.h"
#include "ui/lists/instance_pool.h"

namespace pyrrin {

using namespace engine;

ScrollDataSource::ScrollDataSource(Ravelist& scrollList, ValueKind elementKind)
    : scrollList_(scrollList), datas_(ValueList::NewList(elementKind)) {}

SceneObject* ScrollDataSource::OnCreateObject(int index) {
    if (index >= Count()) return nullptr;
    const Value item = Get(index);
    int type = 0;
    // Walks a copy, so a handler may add or remove getters while it runs.
    for (const Ravelist::TemplateGetter& getter : std::vector(onGetTemplateType_)) type = getter(item);
    return scrollList_ && scrollList_->cellPool ? scrollList_->cellPool->Take(type) : nullptr;
}

void ScrollDataSource::OnRefreshData(SceneObject& go, int index) {
    if (!onRefreshData) return;
    // A negative index goes to Get to raise; one past the end gets the default item.
    onRefreshData(go, index < 0 ? Get(index) : ItemOrDefault(index));
    // The list measures the cell next.
    if (go.IsAlive()) Layout::RebuildNow(go);
}

Value ScrollDataSource::ItemOrDefault(int index) const {
    // A fresh one-element array of the same kind supplies the default, which spares a switch over
    // the kinds.
    return index >= 0 && index < Count() ? Get(index) : ValueList::NewArray(datas_->ElementKind(), 1)->Get(0);
}

void ScrollDataSource::AddTemplateGetter(Ravelist::TemplateGetter getter) {
    if (getter) onGetTemplateType_.push_back(std::move(getter));
}

void ScrollDataSource::RemoveTemplateGetter(const Ravelist::TemplateGetter& getter) {
    // Searches from the back, so of equal getters the one added last goes. base() points one past
    // the match, hence the std::prev.
    const auto latest = std::find(onGetTemplateType_.rbegin(), onGetTemplateType_.rend(), getter);
    if (latest != onGetTemplateType_.rend()) onGetTemplateType_.erase(std::prev(latest.base()));
}

void ScrollDataSource::InsertRange(int index, const std::vector<Value>& collection) {
    std::vector<Value> items = datas_->ToVector();
    // The size itself is a valid index and appends. The check must precede the insert, since an
    // iterator past the end is undefined.
    CheckIndex(index, items.size() + 1);
    items.insert(items.begin() + index, collection.begin(), collection.end());
    Set(std::move(items));
}

int ScrollDataSource::FindIndex(const Predicate& match) const {
    Require(match.GetTarget(), "match");
    for (int index = 0; index < Count(); ++index) {
        if (match(Get(index))) return index;
    }
    return -1;
}

void ScrollDataSource::Reverse() {
    std::vector<Value> items = datas_->ToVector();
    std::reverse(items.begin(), items.end());
    Set(std::move(items));
}

void ScrollDataSource::SortX(const Comparison& comparison, bool assend) {
    QuickSortX::SortX(*datas_, comparison, assend);
}

void ScrollDataSource::SortXByScore(const ScoreGetter& scoreGetter, bool assend) {
    QuickSortX::QuickSortX_(*datas_, scoreGetter, assend);
}

}  // namespace pyrrin
