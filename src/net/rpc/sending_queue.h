#pragma once

#include <span>
#include <vector>

#include "base/bytes.h"

namespace pyrrin {

/// The packets of one gather send, seen as the segments that have not gone out yet.
class SendingQueue {
public:
    /// Takes the packets and leaves `packets` empty. The two lists trade their storage, so neither grows again.
    void Refill(std::vector<Bytes>& packets) {
        packets_.clear();
        packets_.swap(packets);
        segments_.assign(packets_.begin(), packets_.end());
        interOffset_ = 0;
    }

    std::span<const ByteSpan> Segments() const { return std::span(segments_).subspan(interOffset_); }

    /// Drops that many bytes from the front. True when none are left.
    bool Trim(std::size_t sentLen) {
        for (; interOffset_ < segments_.size(); ++interOffset_) {
            ByteSpan& segment = segments_[interOffset_];
            if (segment.size() > sentLen) {
                segment = segment.subspan(sentLen);
                return false;
            }
            sentLen -= segment.size();
        }
        return true;
    }

private:
    std::vector<Bytes> packets_;
    std::vector<ByteSpan> segments_;
    std::size_t interOffset_ = 0;
};

}  // namespace pyrrin
