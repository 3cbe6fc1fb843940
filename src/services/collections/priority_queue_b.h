#pragma once

#include <utility>
#include <vector>

#include "base/error.h"

namespace pyrrin {

template <class T>
class IPriorityQueue {
public:
    virtual ~IPriorityQueue() = default;

    /// The smallest item; T's zero value when there is none.
    virtual T Peek() const = 0;
    /// Raises when empty.
    virtual T Pop() = 0;
    /// Returns the position where the item settled.
    virtual int Push(T item) = 0;
    /// Restores the order after the item at that position changed.
    virtual void Update(int i) = 0;
};

struct DefaultComparer {
    template <class T>
    int operator()(const T& a, const T& b) const {
        return a < b ? -1 : b < a ? 1 : 0;
    }
};

/// A binary min-heap. The order in which it gives equal items decides between paths of equal cost, so it must not
/// change: an item stays above its equal children, and the left child goes before an equal right one.
template <class T, class Comparer = DefaultComparer>
class PriorityQueueB : public IPriorityQueue<T> {
public:
    explicit PriorityQueueB(Comparer comparer = {}, std::size_t capacity = 0) : comparer_(std::move(comparer)) {
        items_.reserve(capacity);
    }

    T Peek() const override { return items_.empty() ? T() : items_.front(); }

    T Pop() override {
        T root = (*this)[0];
        RemoveAt(0);
        return root;
    }

    int Push(T item) override {
        items_.push_back(std::move(item));
        return SiftUp(Count() - 1);
    }

    void Update(int i) override {
        CheckIndex(i, items_.size());
        if (SiftUp(i) == i) SiftDown(i);
    }

    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }

    /// By position in the heap, not by priority.
    const T& operator[](int i) const { return items_[CheckIndex(i, items_.size())]; }

    void Set(int i, T value) {
        items_[CheckIndex(i, items_.size())] = std::move(value);
        Update(i);
    }

    /// Removes the last item that compares equal, if any.
    void RemoveLocation(const T& item) {
        for (int i = Count() - 1; i >= 0; --i) {
            if (comparer_(items_[i], item) == 0) return RemoveAt(i);
        }
    }

protected:
    virtual int OnCompare(int i, int j) const { return comparer_(items_[i], items_[j]); }

    /// Every move of an item goes through here.
    virtual void SwitchElements(int i, int j) { std::swap(items_[i], items_[j]); }

private:
    void RemoveAt(int i) {
        if (i != Count() - 1) SwitchElements(i, Count() - 1);
        items_.pop_back();
        if (i < Count()) Update(i);
    }

    int SiftUp(int i) {
        for (int parent = (i - 1) / 2; i > 0 && OnCompare(i, parent) < 0; parent = (i - 1) / 2) {
            SwitchElements(std::exchange(i, parent), parent);
        }
        return i;
    }

    void SiftDown(int i) {
        while (true) {
            int smallest = i;
            for (const int child : {2 * i + 1, 2 * i + 2}) {
                if (child < Count() && OnCompare(smallest, child) > 0) smallest = child;
            }
            if (smallest == i) return;
            SwitchElements(std::exchange(i, smallest), smallest);
        }
    }

    std::vector<T> items_;
    Comparer comparer_;
};

}  // namespace pyrrin
