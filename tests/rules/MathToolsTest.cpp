// Number abbreviation, the weighted pick, timer texts and mouse names.
#include "rules/MathTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <algorithm>
#include <vector>

using mg::MathTools;

TEST(MathTools, AbbreviatesBySizeWithHalvesToEven) {
    struct Case { double value; const char* text; };
    // The unit is chosen before rounding: 999999 still counts in K, and 999.999 rounds up to 1000K
    // instead of moving on to 1M. A tie goes to the even digit, so 12.25 gives 12.2 while 12.35
    // gives 12.4, although the double nearest to 12.35 lies just below the tie. A value that
    // rounds to zero loses its sign, as -0.04 does.
    for (const Case c : {Case{0, "0"}, Case{9999, "9999"}, Case{-9999, "-9999"}, Case{12.25, "12.2"},
                         Case{12.35, "12.4"}, Case{10000, "10K"}, Case{12000, "12K"}, Case{12345, "12.3K"},
                         Case{12350, "12.4K"}, Case{12450, "12.4K"}, Case{12250, "12.2K"}, Case{999999, "1000K"},
                         Case{1000000, "1M"}, Case{-25000, "-25K"}, Case{-12350, "-12.4K"}, Case{2500000000.0, "2.5G"},
                         Case{1234567890123.0, "1.2T"}, Case{-0.04, "0"}, Case{1e15, "1000T"}}) {
        EXPECT_EQ(MathTools::GetAbbrevateNum(c.value), c.text) << c.value;
    }
}

TEST(MathTools, ConversionsAndSumsSaturate) {
    using mg::MathTools;
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    struct Case {
        double value;
        int32_t as32;
        int64_t as64;
    };
    // Fractions are cut towards zero and NaN becomes 0. As a double, 9223372036854775807.0 is
    // really 2^63, one above the int64_t maximum, so it must be clamped rather than cast.
    for (const Case c : {Case{-2.9, -2, -2}, Case{2147483647.0, kMax32, 2147483647}, Case{2147483648.0, kMax32, 2147483648},
                         Case{-2147483649.0, std::numeric_limits<int32_t>::min(), -2147483649},
                         Case{3e38, kMax32, kMax64}, Case{-1e300, std::numeric_limits<int32_t>::min(), kMin64},
                         Case{9223372036854775807.0, kMax32, kMax64}, Case{std::nan(""), 0, 0}}) {
        EXPECT_EQ(MathTools::SaturatedInt32(c.value), c.as32) << c.value;
        EXPECT_EQ(MathTools::SaturatedInt64(c.value), c.as64) << c.value;
    }
    EXPECT_EQ(MathTools::SaturatedAdd(kMax32 - 1, 5), kMax32);
    // The addend may be 64 bits wide while the first value is 32: the sum is held to the range of
    // int32_t.
    EXPECT_EQ(MathTools::SaturatedAdd(int32_t{7}, -kMax64), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(MathTools::SaturatedAdd(int32_t{7}, 5), 12);
    EXPECT_EQ(MathTools::SaturatedAdd(kMax64, int64_t{1}), kMax64);
    EXPECT_EQ(MathTools::SaturatedAdd(kMin64, int64_t{-1}), kMin64);
}

TEST(MathTools, WeightedPickWalksWeightsInOrder) {
    // Draws count from 1: 1 to 70 fall to index 0, 71 to 100 to index 1.
    const std::vector<int> weights = {70, 30};
    struct Case { int drawn; int index; };
    for (const Case c : {Case{1, 0}, Case{70, 0}, Case{71, 1}, Case{100, 1}}) {
        host::ScriptedRandom random;
        random.Ints({c.drawn});
        EXPECT_EQ(MathTools::GetRandomIndexLinear(weights, 100, random), c.index) << c.drawn;
        EXPECT_EQ(random.IntsLeft(), 0u);
    }
    // A total larger than the weights can leave the walk without a hit.
    host::ScriptedRandom beyond;
    // The draw is bounded by the passed total of 120, not by the real sum of 100, so 101 runs off
    // the end of the weights.
    beyond.Ints({101});
    EXPECT_EQ(MathTools::GetRandomIndexLinear(weights, 120, beyond), -1);
    // A zero weight in front is skipped over, never picked.
    host::ScriptedRandom zeroFirst;
    zeroFirst.Ints({1});
    EXPECT_EQ(MathTools::GetRandomIndexLinear(std::vector<int>{0, 5}, 5, zeroFirst), 1);
}

TEST(MathTools, WeightedPickWithoutTotalDrawsNothing) {
    host::ScriptedRandom random;  // throws if asked
    EXPECT_EQ(MathTools::GetRandomIndexLinear(std::vector<int>{}, 0, random), -1);
    // The passed total decides, not the weights: there is a weight of 3, yet -2 ends the pick
    // before a draw.
    EXPECT_EQ(MathTools::GetRandomIndexLinear(std::vector<int>{3}, -2, random), -1);
}

TEST(MathTools, TimeTextIsMinutesAndTwoDigitSeconds) {
    struct Case { float seconds; const char* text; };
    // Fractions are dropped, a negative time shows as zero, and minutes do not roll over into
    // hours: 7325.5 is 122 × 60 + 5.
    for (const Case c : {Case{0, "0:00"}, Case{5, "0:05"}, Case{59.9f, "0:59"}, Case{60, "1:00"}, Case{125, "2:05"},
                         Case{3600, "60:00"}, Case{7325.5f, "122:05"}, Case{-3, "0:00"}}) {
        EXPECT_EQ(MathTools::GetTimeFromFloat(c.seconds), c.text) << c.seconds;
    }
}

TEST(MathTools, MouseNamesComeFromTheRightPool) {
    // The sizes are pinned because the draws below use 53 and 54 as the last index of each pool.
    ASSERT_EQ(MathTools::MaleNames().size(), 54u);
    ASSERT_EQ(MathTools::FemaleNames().size(), 55u);
    host::ScriptedRandom random;
    random.Ints({0, 53, 0, 54});
    EXPECT_EQ(MathTools::GetMouseName(true, random), "卡尔鼠");
    EXPECT_EQ(MathTools::GetMouseName(true, random), "蒂莫西鼠");
    EXPECT_EQ(MathTools::GetMouseName(false, random), "伊丽莎白鼠");
    EXPECT_EQ(MathTools::GetMouseName(false, random), "珈百璃鼠");
    // No name appears in both pools, so the sex can be told from the name.
    for (const char* male : MathTools::MaleNames()) {
        const auto female = MathTools::FemaleNames();
        // One side is made a std::string so that the texts are compared; two const char* would
        // compare addresses.
        EXPECT_EQ(std::count_if(female.begin(), female.end(), [&](const char* f) { return std::string(f) == male; }), 0)
            << male;
    }
}
