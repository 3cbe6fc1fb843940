#pragma once

#include <cstdint>
#include <vector>

#include "data/value_list.h"
#include "ui/lists/ravelist.h"

namespace pyrrin {

/// A Ravelist's items, with the handlers that pick and fill their cells. Changing the items does not tell the list.
/// A position outside the items raises IndexOutOfRange, an item of another kind InvalidCast.
class ScrollDataSource : public Ravelist::IDataController {
public:
    using Predicate = Callback<bool(const Value&)>;

    /// Negative when the first item goes before the second.
    using Comparison = Callback<double(const Value&, const Value&)>;
    using ScoreGetter = Callback<std::uint64_t(const Value&)>;

    explicit ScrollDataSource(Ravelist& scrollList, ValueKind elementKind = ValueKind::Any);

    engine::Handle<Ravelist> ScrollList() const { return scrollList_; }

    /// The items themselves, never a copy.
    const ValueListPtr& Datas() const { return datas_; }

    int Count() const override { return datas_->Count(); }
    engine::SceneObject* OnCreateObject(int index) override;

    /// Past the last item the handlers get null, or zero for numbers.
    void OnRefreshData(engine::SceneObject& go, int index) override;

    /// All are called, and the last one's answer is the pool type of the item's cell. Without any it is 0.
    void AddTemplateGetter(Ravelist::TemplateGetter getter);
    void RemoveTemplateGetter(const Ravelist::TemplateGetter& getter);

    Value Get(int index) const { return datas_->Get(index); }
    void SetAt(int index, Value data) { datas_->Set(index, std::move(data)); }

    /// A range goes in whole or not at all.
    void Set(std::vector<Value> list) { datas_->Assign(std::move(list)); }
    void Append(Value data) { datas_->Add(std::move(data)); }
    void AppendRange(const std::vector<Value>& list) { InsertRange(Count(), list); }
    void Prepend(Value data) { Insert(0, std::move(data)); }
    void PrependRange(const std::vector<Value>& list) { InsertRange(0, list); }
    void Insert(int index, Value data) { datas_->Insert(index, std::move(data)); }
    void InsertRange(int index, const std::vector<Value>& collection);

    bool Remove(const Value& data) { return datas_->Remove(data); }
    void RemoveAt(int index) { datas_->RemoveAt(index); }
    void RemoveRange(int index, int count) { datas_->RemoveRange(index, count); }
    void Clear() { datas_->Clear(); }

    bool Contains(const Value& data) const { return datas_->Contains(data); }

    /// Without a match: null, or zero for numbers; and -1.
    Value Find(const Predicate& match) const { return ItemOrDefault(FindIndex(match)); }
    int FindIndex(const Predicate& match) const;

    void Reverse();

    /// See QuickSortX.
    void Sort(const Comparison& comparison) { SortX(comparison, true); }
    void SortX(const Comparison& comparison, bool assend);
    void SortXByScore(const ScoreGetter& scoreGetter, bool assend);

    ValueList::Iterator begin() const { return datas_->begin(); }
    std::default_sentinel_t end() const { return {}; }

    Event<engine::SceneObject&, const Value&> onRefreshData;

private:
    Value ItemOrDefault(int index) const;

    engine::Handle<Ravelist> scrollList_;
    ValueListPtr datas_;
    std::vector<Ravelist::TemplateGetter> onGetTemplateType_;
};

}  // namespace pyrrin
