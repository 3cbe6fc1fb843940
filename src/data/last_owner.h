#pragma once

#include <atomic>

namespace pyrrin {

/// Gives up one share of memory that several threads may release, and tells whether it was the last one. A last
/// owner has nobody to race, and a load costs far less than a locked subtraction.
template <class Count>
bool DropsLastOwner(std::atomic<Count>& owners) noexcept {
    return owners.load(std::memory_order_acquire) == 1 || owners.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

}  // namespace pyrrin
