/*
 * Checks that objects draw ids from one shared counter and are counted by type while a switch is
 * on.
 */
#include "services/unique_id_stat.h"

#include <gmock/gmock.h>

#include "support/console.h"

namespace pyrrin {

// Not in an unnamed namespace, because the report prints the full type name.
struct Apple : UniqueIdStat {
    Apple() : UniqueIdStat(typeid(Apple)) {}
};

struct Berry : UniqueIdStat {
    Berry() : UniqueIdStat(typeid(Berry)) {}
};

TEST(UniqueIdStat, CountsLiveInstancesOnlyWhileEnabled) {
    UniqueIdStat::gUniqueID() = INT32_MAX;
    // Takes INT32_MAX, so the next object wraps to INT32_MIN.
    const Apple uncounted;
    UniqueIdStatUtil::IsEnabled() = true;
    const Apple apples[2];
    EXPECT_EQ(apples[0].UniqueID(), INT32_MIN);
    { const Berry gone; }

    UniqueIdStatUtil::Output("");
    EXPECT_THAT(test::TakeMessages(Severity::Info),
                testing::ElementsAre(testing::HasSubstr("pyrrin.Berry 0"), testing::HasSubstr("pyrrin.Apple 2")));
}

}  // namespace pyrrin
