#pragma once

#include <utility>
#include <vector>

#include "base/numeric.h"
#include "services/collections/bitset.h"

namespace pyrrin {

/// A bounded table of values by id. An id is a slot plus the capacity times the slot's generation, so a stale id
/// does not find the slot's next value. A negative id raises.
template <class T>
class IDAlloc {
public:
    static constexpr int MAX_CAPACITY = 1 << 24;

    explicit IDAlloc(int maxID) : capacity_(CheckCapacity(maxID)), taken_(maxID), slots_(maxID) {}

    /// A fresh id of a free slot, which is not reserved by this; -1 when all are taken.
    int GetUnusedIndex() {
        const int slot = taken_.GetNearIndex(lastIndex_);
        if (slot < 0) return -1;
        lastIndex_ = (slot + 1) % capacity_;
        int& generation = slots_[slot].generation;
        const int id = WrapAdd(slot, WrapMul(capacity_, generation));
        generation = id < 0 ? 0 : WrapAdd(generation, 1);
        return id < 0 ? slot : id;
    }

    /// False when the id's slot is taken.
    bool Register(int newIdx, T v) {
        const int slot = SlotOf(newIdx);
        if (taken_.GetBit(slot)) return false;
        taken_.SetBit(slot, true);
        slots_[slot].id = newIdx;
        slots_[slot].value = std::move(v);
        return true;
    }

    void Unregister(int newIdx) {
        const int slot = SlotOf(newIdx);
        if (slots_[slot].id != newIdx) return;
        taken_.SetBit(slot, false);
        slots_[slot].id = FREE;
        slots_[slot].value = T();
    }

    /// T's zero value for an id that is not registered.
    T Get(int newIdx) const {
        const Slot& slot = slots_[SlotOf(newIdx)];
        return slot.id == newIdx ? slot.value : T();
    }

    /// In slot order.
    std::vector<int> GetAll() const {
        std::vector<int> ids;
        for (const Slot& slot : slots_) {
            if (slot.id != FREE) ids.push_back(slot.id);
        }
        return ids;
    }

private:
    static constexpr int FREE = -1;

    struct Slot {
        int id = FREE;
        T value{};
        int generation = 0;
    };

    static int CheckCapacity(int capacity) {
        if (capacity < 1 || capacity > MAX_CAPACITY)
            Raise(ErrorKind::InvalidArgument, "cannot make {} slots", capacity);
        return capacity;
    }

    int SlotOf(int id) const {
        if (id < 0) Raise(ErrorKind::IndexOutOfRange, "the id {} is negative", id);
        return id % capacity_;
    }

    int capacity_;
    Bitset taken_;
    std::vector<Slot> slots_;
    int lastIndex_ = 0;
};

}  // namespace pyrrin
