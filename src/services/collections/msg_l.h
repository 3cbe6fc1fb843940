#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "base/error.h"

namespace pyrrin {

/// A queue for many producers and one consumer. Items lie in blocks that are used again once read; producers lock
/// only to ready a block, and the consumer never does.
template <class T>
class MsgL {
public:
    static constexpr std::int64_t FIXED_ARR_LEN = 2048;

    MsgL() {
        AllocateNewNode();
        lastPublishNode_ = lastConsumeNode_ = newestNode_.load();
    }

    /// Returns once every item numbered before this one is readable too. A number cannot be given back, so running
    /// out of memory for its block ends the process rather than stalling every later producer.
    void Write(T v) noexcept {
        const std::int64_t number = ++curWriteSeed_;
        NodeToWrite(number / FIXED_ARR_LEN).items[number % FIXED_ARR_LEN] = std::move(v);
        while (curWriteIndex_ != number - 1) std::this_thread::yield();
        curWriteIndex_ = number;
    }

    /// Consumer only.
    int GetAvailableLength() const { return static_cast<int>(curWriteIndex_ - curReadIndex_); }

    /// Consumer only. Raises when nothing is available.
    void Read(T& v) {
        if (curReadIndex_ == curWriteIndex_) Raise(ErrorKind::InvalidOperation, "the queue is empty");
        const std::int64_t block = ++curReadIndex_ / FIXED_ARR_LEN;
        const std::int64_t slot = curReadIndex_ % FIXED_ARR_LEN;
        if (lastConsumeNode_->index != block) lastConsumeNode_ = GetNode(block);
        v = std::move(lastConsumeNode_->items[slot]);
        if (slot == FIXED_ARR_LEN - 1) lastConsumeNode_->valid = false;
    }

private:
    struct Node {
        std::atomic<bool> valid = false;
        std::atomic<std::int64_t> index = -1;
        Node* older = nullptr;
        std::array<T, FIXED_ARR_LEN> items{};
    };

    // The block cannot be finished and its node taken for another while the caller's item is unpublished.
    Node& NodeToWrite(std::int64_t block) {
        if (Node* node = lastPublishNode_; node->index == block) return *node;
        if (curPublishedBlkIndex_ < block) {
            const std::lock_guard lock(syncRoot_);
            while (curPublishedBlkIndex_ < block) AllocateNewNode();
        }
        return *(lastPublishNode_ = GetNode(block));
    }

    Node* GetNode(std::int64_t block) const {
        Node* node = newestNode_;
        while (node->index != block) node = node->older;
        return node;
    }

    void AllocateNewNode() {
        Node* node = newestNode_;
        while (node && node->valid) node = node->older;
        if (!node) {
            node = &nodes_.emplace_back();
            node->older = newestNode_;
            newestNode_ = node;
        }
        node->valid = true;
        node->index = curPublishedBlkIndex_ + 1;
        ++curPublishedBlkIndex_;
    }

    std::mutex syncRoot_;
    std::deque<Node> nodes_;  ///< Owns the nodes; they are found through newestNode_, without the lock.
    std::atomic<Node*> newestNode_ = nullptr;
    std::atomic<Node*> lastPublishNode_ = nullptr;
    std::atomic<std::int64_t> curPublishedBlkIndex_ = -1;
    std::atomic<std::int64_t> curWriteSeed_ = -1;
    std::atomic<std::int64_t> curWriteIndex_ = -1;
    Node* lastConsumeNode_ = nullptr;
    std::int64_t curReadIndex_ = -1;
};

}  // namespace pyrrin
