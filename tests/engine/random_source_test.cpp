#include "engine/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace peatori {
namespace {

TEST(ClockRandomSourceTest, TheLargestBitsStayBelowOne) {
    const double top = ClockRandomSource::ToUnit(std::numeric_limits<std::uint64_t>::max());
    EXPECT_LT(top, 1.0);
    EXPECT_EQ(static_cast<int>(top * 53), 52);
    EXPECT_EQ(static_cast<int>(top * 9), 8);
    EXPECT_EQ(ClockRandomSource::ToUnit(0), 0.0);
}

TEST(ClockRandomSourceTest, ValuesAreUniformOverEveryCard) {
    ClockRandomSource source;
    std::vector<int> hits(53);
    double sum = 0;
    const int draws = 530000;
    for (int i = 0; i < draws; ++i) {
        const double u = source.Next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        sum += u;
        ++hits[static_cast<int>(u * 53)];
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
    // 10000 expected per card; 20 standard deviations either side.
    for (int card = 0; card < 53; ++card) EXPECT_NEAR(hits[card], 10000, 2000) << card;
}

TEST(ClockRandomSourceTest, ReseedsInTheSameTickGiveDifferentStreams) {
    ClockRandomSource source;
    std::set<std::vector<double>> streams;
    for (int i = 0; i < 100; ++i) {
        source.Reseed();
        streams.insert({source.Next(), source.Next(), source.Next()});
    }
    EXPECT_EQ(streams.size(), 100u);
}

TEST(ClockRandomSourceTest, TheProgramDefaultIsTheClockSource) {
    UseRandomSource(nullptr);
    EXPECT_NE(dynamic_cast<ClockRandomSource*>(&Random()), nullptr);
}

}  // namespace
}  // namespace peatori
