/*
 * Checks that seeded random numbers repeat and keep their bounds, and that day stamps follow the
 * local date. Generators are compared by drawing from them in step. The clock is set by hand to
 * the last second before a UTC midnight.
 */
#include "platform/DeviceClock.h"
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace sl {
namespace {

TEST(Random, TheSameSeedGivesTheSameSequenceAndRangesHoldTheirBounds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int x = a.range(1, 7);
        EXPECT_EQ(x, b.range(1, 7));
        differs |= x != c.range(1, 7);
        ASSERT_GE(x, 1);
        ASSERT_LT(x, 7);
        seen.insert(x);
        float f = a.value();
        // These discarded draws keep b and c level with a, which has just drawn a value; otherwise
        // the next round would compare different places of the sequences.
        b.value();
        c.value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // The upper bound is excluded, so 1 to 6 are the possible results.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(5, 3), 5);
}

TEST(Random, RulesAndPresentationDrawFromSeparateSources) {
    Randoms one(7), two(7);
    for (int i = 0; i < 10; ++i)
        one.presentation.next();
    EXPECT_EQ(one.rules.next(), two.rules.next());
}

TEST(DeviceClock, DayStampsFollowTheLocalDate) {
    // 2026-03-31 23:59:59 UTC.
    ManualDeviceClock utc(1'775'001'599);
    EXPECT_EQ(utc.dayStamp(), "20260331");
    utc.advance(1);
    EXPECT_EQ(utc.dayStamp(), "20260401");

    // Nine hours ahead it is already 08:59:59 on 1 April; ten hours behind it is still 13:59:59 on
    // 31 March.
    ManualDeviceClock tokyo(1'775'001'599, 9 * 3600);
    EXPECT_EQ(tokyo.dayStamp(), "20260401");
    ManualDeviceClock hawaii(1'775'001'599, -10 * 3600);
    EXPECT_EQ(hawaii.dayStamp(), "20260331");
    EXPECT_EQ(formatDayStamp(2024, 2, 29), "20240229");
}

} // namespace
} // namespace sl
