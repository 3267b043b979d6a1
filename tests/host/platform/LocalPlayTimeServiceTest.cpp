// The local play-time stand-in: an adult is allowed at the first frame after the check; a
// minor is refused outside the allowed hours, told the moment the hours end or the day's
// minutes run out (counted in frames, not in time away), and allowed again on a new day
// within the hours; a stopped real-name check answers 9002.
#include "MemoryStore.h"
#include "host/Clock.h"
#include "host/Log.h"
#include "host/platform/LocalPlayTimeService.h"

#include <gtest/gtest.h>

#include <vector>

namespace host::platform {
namespace {

using Service = LocalPlayTimeService;

class PlayTimeTest : public ::testing::Test {
protected:
    FixedClock clock{DateTime::FromCivil(2026, 3, 14, 20, 0, 0)};
    test::MemoryStore store;
    Log log;
    std::vector<int32_t> codes;

    std::unique_ptr<Service> Make(PlayTimeRules rules) {
        auto s = std::make_unique<Service>(rules, clock, store, log);
        s->Init(PlayTimeConfig{"mg7k2q9x4w1p8r3t6z"}, [this](int32_t code, const std::string&) { codes.push_back(code); });
        return s;
    }
    // `seconds` of play in one-second frames, the clock moving with them.
    void Play(Service& s, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock.Advance(1.0);
            s.Update(1.0);
        }
    }
    static PlayTimeRules Minor(int minutes = 60) {
        PlayTimeRules r;
        r.minor = true;
        r.minutesPerDay = minutes;
        return r;
    }
};

TEST_F(PlayTimeTest, TheCheckAnswersAtTheNextFrameByTheRules) {
    struct Case {
        const char* what;
        PlayTimeRules rules;
        DateTime now;
        int32_t code;
    };
    PlayTimeRules stopped;
    stopped.stopsVerification = true;
    const Case cases[] = {
        {"an adult at any hour", PlayTimeRules{}, DateTime::FromCivil(2026, 3, 14, 3, 0, 0), Service::kAllowed},
        {"a minor within the hours", Minor(), DateTime::FromCivil(2026, 3, 14, 20, 30, 0), Service::kAllowed},
        {"a minor before the hours", Minor(), DateTime::FromCivil(2026, 3, 14, 19, 0, 0), Service::kOutsideHours},
        {"a minor at the end hour", Minor(), DateTime::FromCivil(2026, 3, 14, 21, 0, 0), Service::kOutsideHours},
        {"a minor with no minutes a day", Minor(0), DateTime::FromCivil(2026, 3, 14, 20, 30, 0), Service::kTimeUsedUp},
        {"a stopped real-name check", stopped, DateTime::FromCivil(2026, 3, 14, 12, 0, 0), Service::kVerificationStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        codes.clear();
        clock.Set(c.now);
        auto s = Make(c.rules);
        s->StartUp("id", true);
        EXPECT_TRUE(codes.empty()) << "answered later, not inside the call";
        s->Update(0.0);
        EXPECT_EQ(codes, std::vector<int32_t>{c.code});
        Play(*s, 3);
        EXPECT_EQ(codes.size(), 1u) << "nothing new to report";
    }
}

TEST_F(PlayTimeTest, AMinorIsToldWhenTheMinutesRunOutAndWhenTheHoursEnd) {
    auto s = Make(Minor(10));
    s->StartUp("id", true);
    s->Update(0.0);
    ASSERT_EQ(codes, std::vector<int32_t>{Service::kAllowed});
    Play(*s, 10 * 60 - 1);
    EXPECT_EQ(codes.size(), 1u) << "one second of the ten minutes is left";
    Play(*s, 1);
    EXPECT_EQ(codes.back(), Service::kTimeUsedUp);

    // Time away does not count: a new session on the same day, within the hours, gets the rest.
    codes.clear();
    store.values.clear();
    clock.Set(DateTime::FromCivil(2026, 3, 15, 20, 50, 0));
    auto t = Make(Minor(60));
    t->StartUp("id", true);
    t->Update(0.0);
    ASSERT_EQ(codes, std::vector<int32_t>{Service::kAllowed});
    Play(*t, 9 * 60 + 59);
    EXPECT_EQ(codes.size(), 1u);
    Play(*t, 1);  // 21:00:00
    EXPECT_EQ(codes.back(), Service::kOutsideHours);
    // The next day at 20:00 play is allowed again.
    clock.Set(DateTime::FromCivil(2026, 3, 16, 20, 0, 0));
    t->Update(0.0);
    EXPECT_EQ(codes.back(), Service::kAllowed);
}

TEST_F(PlayTimeTest, TheDaysPlayTimeIsKeptAcrossARestart) {
    {
        auto s = Make(Minor(5));
        s->StartUp("id", true);
        s->Update(0.0);
        Play(*s, 4 * 60);
    }
    codes.clear();
    auto again = Make(Minor(5));
    again->StartUp("id", true);
    again->Update(0.0);
    EXPECT_EQ(codes, std::vector<int32_t>{Service::kAllowed});
    EXPECT_GE(again->PlayedToday(), 4 * 60.0);
    Play(*again, 60);
    EXPECT_EQ(codes.back(), Service::kTimeUsedUp);
}

}  // namespace
}  // namespace host::platform
