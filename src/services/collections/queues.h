/*
 * Builds a byte stream, a polled queue and a waited-on queue on one growing ring. The ring does no
 * locking, so each queue holds its own mutex around its calls to it. The items start at first_ and
 * run for count_ slots, going on at slot 0 after the last one, which is why adding and taking both
 * copy in up to two pieces.
 */
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <span>
#include <vector>

#include "base/bytes.h"

// First-in first-out queues that any number of threads may write to and take from. They grow by doubling.

namespace pyrrin {

namespace detail {

template <class T>
class Ring {
public:
    // There is at least one slot, because positions are taken modulo the size and doubling zero
    // would never make room. A larger request than the limit starts at the limit and grows when
    // needed.
    explicit Ring(int capacity) : slots_(std::clamp<std::size_t>(std::max(capacity, 0), 1, MAX_INITIAL_CAPACITY)) {}

    std::size_t Count() const { return count_; }

    void Append(std::span<const T> items) {
        // Comes before the end is worked out, since growing changes both first_ and the size. If
        // it raises, the queue is as it was.
        MakeRoom(items.size());
        // With 8 slots, first_ at 6 and one item held, the end is slot 7: of three new items one
        // goes there and two go to slots 0 and 1.
        const std::size_t end = (first_ + count_) % slots_.size();
        const std::size_t beforeWrap = std::min(items.size(), slots_.size() - end);
        std::copy_n(items.data(), beforeWrap, slots_.data() + end);
        std::copy_n(items.data() + beforeWrap, items.size() - beforeWrap, slots_.data());
        count_ += items.size();
    }

    /// Fills `items` as far as it can and returns how far that is.
    std::size_t Take(std::span<T> items) {
        const std::size_t taken = std::min(items.size(), count_);
        const std::size_t beforeWrap = std::min(taken, slots_.size() - first_);
        std::copy_n(std::make_move_iterator(slots_.data() + first_), beforeWrap, items.data());
        std::copy_n(std::make_move_iterator(slots_.data()), taken - beforeWrap, items.data() + beforeWrap);
        first_ = (first_ + taken) % slots_.size();
        count_ -= taken;
        return taken;
    }

private:
    static constexpr std::size_t MAX_INITIAL_CAPACITY = 1 << 20;
    static constexpr std::size_t MAX_COUNT = std::numeric_limits<std::int32_t>::max();

    void MakeRoom(std::size_t more) {
        if (more <= slots_.size() - count_) return;
        if (more > MAX_COUNT - count_) Raise(ErrorKind::Overflow, "a queue holds at most {} items", MAX_COUNT);
        std::size_t capacity = slots_.size();
        while (capacity - count_ < more) capacity *= 2;
        // Brings the oldest item to slot 0 while the array still has its old size. Enlarging a
        // wrapped ring as it stands would open a gap between its two pieces.
        std::rotate(slots_.data(), slots_.data() + first_, slots_.data() + slots_.size());
        first_ = 0;
        // Doubling can pass MAX_COUNT by one, from 2^30 to 2^31. Cutting it back still leaves
        // room, as the total was checked above.
        slots_.resize(std::min(capacity, MAX_COUNT));
    }

    std::vector<T> slots_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace detail

/// A stream of bytes.
class RingBuffer {
public:
    explicit RingBuffer(int capacity) : ring_(capacity) {}

    void Write(ByteSpan src, int offset, int count) { Write(Slice(src, offset, count)); }
    void Write(ByteSpan src) {
        const std::lock_guard lock(mutex_);
        ring_.Append(src);
    }

    /// Returns the number of bytes moved, which is 0 when there are none.
    int Read(std::span<std::uint8_t> bs, int offset, int count) {
        CheckRange(offset, count, bs.size());
        return Read(bs.subspan(offset, count));
    }
    int Read(std::span<std::uint8_t> bs) {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(ring_.Take(bs));
    }

private:
    std::mutex mutex_;
    detail::Ring<std::uint8_t> ring_;
};

/// A queue that is polled.
template <class T>
class MsgLEx {
public:
    explicit MsgLEx(int capacity) : ring_(capacity) {}

    void Write(const T& v) {
        const std::lock_guard lock(mutex_);
        ring_.Append({&v, 1});
    }

    /// False, with `v` untouched, when the queue is empty.
    bool TryTake(T& v) {
        const std::lock_guard lock(mutex_);
        return ring_.Take({&v, 1}) == 1;
    }

private:
    std::mutex mutex_;
    detail::Ring<T> ring_;
};

/// A queue that is waited on.
template <class T>
class MsgQ {
public:
    explicit MsgQ(int capacity) : ring_(capacity) {}

    void Write(const T& v) {
        const std::lock_guard lock(mutex_);
        ring_.Append({&v, 1});
        written_.notify_one();
    }

    T Wait() {
        std::unique_lock lock(mutex_);
        // The wait gives up the mutex while it sleeps. The count is tested before sleeping and
        // after each wake-up, so an item written earlier is not missed and a spurious wake-up
        // takes nothing.
        written_.wait(lock, [this] { return ring_.Count() > 0; });
        T v{};
        ring_.Take({&v, 1});
        return v;
    }

private:
    std::mutex mutex_;
    std::condition_variable written_;
    detail::Ring<T> ring_;
};

}  // namespace pyrrin
