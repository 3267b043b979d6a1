/*
 * Formats amounts and timers as text, does integer arithmetic that stops at the type's limits, and
 * makes weighted and name picks from a random source the caller passes in. The functions keep no
 * state; the name pools are constant. Amount texts go through one scaled value in tenths, which is
 * rounded once and then split into digits, so whole part and decimal cannot disagree.
 */
#include "rules/MathTools.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace mg {

namespace {

constexpr std::array<const char*, 54> kMaleNames = {
    "卡尔", "凯里", "卡洛斯", "布兰特", "比尔", "本", "亚瑟", "艾伦", "亚历山大", "奥古斯特",
    "布兰恩", "迦勒", "克里斯", "科迪", "达尔文", "杜克", "爱德华", "伊桑", "加百利", "嘉文",
    "格林", "汉克", "亨利", "伊恩", "艾萨克", "杰伊", "吉姆", "约翰", "贾斯汀", "肯尼斯",
    "凯文", "劳伦斯", "马丁", "马尔文", "麦克", "尼尔森", "诺曼", "奥利维拉", "保罗", "雷克斯",
    "里奇", "罗伯特", "罗伊", "山姆", "西蒙", "斯坦利", "史蒂夫", "泰伦", "汤米", "韦恩",
    "威廉", "扎克", "托马斯", "蒂莫西",
};

constexpr std::array<const char*, 55> kFemaleNames = {
    "伊丽莎白", "爱丽丝", "卡密拉", "艾尔玛", "梵妮", "黛安娜", "尤妮丝", "汉娜", "艾琳", "琴",
    "卡玛", "莉莉斯", "露西", "麦格", "苏珊", "妮可", "南茜", "莉娜", "珍妮", "艾薇",
    "克莱儿", "柏莎", "安妮", "艾咪", "安娜", "坎蒂丝", "艾瑟儿", "尤朵拉", "葛瑞丝", "奥德莉",
    "碧翠丝", "凯瑟琳", "伊芙", "海柔尔", "艾丽西亚", "伊莎贝拉", "朱莉", "凯西", "劳拉", "罗琳",
    "梅丽莎", "梅琳娜", "米娅", "茉莉", "奥菲利亚", "帕梅拉", "菲丽丝", "莎拉", "雪莉", "蒂凡妮",
    "特蕾西", "温妮莎", "薇薇安", "萝丝", "珈百璃",
};

// Nearest integer, an exact half going to the even neighbour (independent of the FPU mode).
double RoundHalfToEven(double x) {
    // 122.5 has the even floor 122 and stays there; 123.5 has the odd floor 123 and goes to 124.
    // Negative halves work the same way: -2.5 has the floor -3 and goes to -2.
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::string ShortestDouble(double v) {
    std::array<char, 64> buffer{};
    // With no precision given, to_chars writes the fewest digits that read back as the same
    // double. It adds no terminating zero, so the string is built from the end pointer.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

namespace {
template <typename Int>
Int Saturated(double value) {
    // NaN fails both limit comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // The limits as doubles: max() rounds up to 2^31 or 2^63, which is already out of range.
    constexpr double kLow = static_cast<double>(std::numeric_limits<Int>::min());
    // min() is a negative power of two and exact as a double, so its negation is exactly 2^31 or
    // 2^63, the first value too large.
    constexpr double kHigh = -kLow;
    if (value <= kLow) return std::numeric_limits<Int>::min();
    if (value >= kHigh) return std::numeric_limits<Int>::max();
    return static_cast<Int>(std::trunc(value));
}
}  // namespace

int32_t MathTools::SaturatedInt32(double value) { return Saturated<int32_t>(value); }
int64_t MathTools::SaturatedInt64(double value) { return Saturated<int64_t>(value); }

int32_t MathTools::SaturatedAdd(int32_t a, int64_t b) {
    // Widening a selects the 64-bit overload; passed as int32_t it would call this function again
    // without end. That sum is already saturated, so the clamp only has to narrow it.
    const int64_t sum = SaturatedAdd(int64_t{a}, b);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t MathTools::SaturatedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// 12250 becomes 122.5 tenths, rounds to the even 122 and reads "12.2K"; 12350 becomes 123.5,
// rounds to 124 and reads "12.4K". NaN fails each range test and so lands in the last branch.
std::string MathTools::GetAbbrevateNum(double value) {
    const double a = std::fabs(value);
    // Dividing by a tenth of the step keeps whole amounts exact (12350 / 100 = 123.5), so a
    // half is seen as a half and not as a binary neighbour of it.
    double tenths = 0;
    const char* suffix = "";
    if (a < 1e4) {
        tenths = value * 10.0;
    } else if (a < 1e6) {
        tenths = value / 1e2;
        suffix = "K";
    } else if (a < 1e9) {
        tenths = value / 1e5;
        suffix = "M";
    } else if (a < 1e12) {
        tenths = value / 1e8;
        suffix = "G";
    } else {
        tenths = value / 1e11;
        suffix = "T";
    }
    if (!std::isfinite(tenths)) return ShortestDouble(value) + suffix;
    const double rounded = RoundHalfToEven(tenths);
    // 9e18 lies just below 2^63, so the cast to int64_t after this line stays defined. Larger
    // amounts are written as doubles.
    if (std::fabs(rounded) >= 9e18) return ShortestDouble(rounded / 10.0) + suffix;

    const auto whole = static_cast<int64_t>(rounded);
    const int64_t magnitude = whole < 0 ? -whole : whole;
    // The sign comes from the rounded value, so -0.04 reads "0" and not "-0".
    std::string text = whole < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text + suffix;
}

int MathTools::GetRandomIndexLinear(std::span<const int> weights, int total, host::Random& random) {
    if (total < 1) return -1;
    int r = random.Range(1, total);
    // With weights 20, 30, 50 and total 100, a draw of 50 falls to 30, then 0, and picks index 1;
    // 51 leaves 1 and goes on to index 2. A weight of zero is never picked, since r is still above
    // 0 when it is reached. A total larger than the sum of the weights can end in -1.
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0) return static_cast<int>(i);
    }
    return -1;
}

std::string MathTools::GetTimeFromFloat(float seconds) {
    // A countdown read a frame late can be slightly negative; it shows as zero, not "0:0-1".
    if (!(seconds > 0.0f)) seconds = 0.0f;
    if (seconds > 1e15f) seconds = 1e15f;  // keeps the integer conversions defined
    // Both parts are cut, not rounded: 125.9 gives 5 seconds and 2 minutes, "2:05".
    const auto secs = static_cast<int64_t>(std::fmod(seconds, 60.0f));
    const auto minutes = static_cast<int64_t>(seconds / 60.0f);
    return std::to_string(minutes) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs);
}

std::string MathTools::GetMouseName(bool isMan, host::Random& random) {
    const std::span<const char* const> pool = isMan ? MaleNames() : FemaleNames();
    const int index = random.Range(0, static_cast<int>(pool.size()) - 1);
    return std::string(pool[static_cast<size_t>(index)]) + "鼠";
}

std::span<const char* const> MathTools::MaleNames() { return kMaleNames; }
std::span<const char* const> MathTools::FemaleNames() { return kFemaleNames; }

}  // namespace mg
