/*
 * Counts the allocations of one plain and one tagged Debug call together.
 */
#include "bench/support/ratio.h"
#include "log/log_mgr.h"
#include "tests/support/allocations.h"

namespace pyrrin::bench {
namespace {

double CountAllocations() {
    LogMgr& log = LogMgr::I();
    // Too long for the string's inline buffer, so copying it would show as an allocation.
    const std::string name(100, 'x');
    const auto logBelowTheLevel = [&] {
        log.Debug("{0} took {1:F2} ms", name, 1.5);
        log.Debug(LogTag{"Shop"}, "{0} took {1:F2} ms", name, 1.5);
    };
    return static_cast<double>(test::AllocationsOf(logBelowTheLevel).count);
}

const Figure allocations("allocations of log calls below the level", CountAllocations, AtMost(0));

}  // namespace
}  // namespace pyrrin::bench
