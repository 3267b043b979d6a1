// Clock, date arithmetic, random sources, events, atomic files and the JSON writer.
#include "host/Clock.h"
#include "host/Event.h"
#include "host/Files.h"
#include "host/JsonWriter.h"
#include "host/Log.h"
#include "host/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

using host::DateTime;

TEST(DateTime, CivilFieldsRoundTrip) {
    struct Case { int y, mo, d, h, mi, s, doy; };
    // 2026 has 365 days and 2024, a leap year, 366. February 29 is day 31 + 29 = 60. Year 1 is the
    // earliest date, equal to MinValue.
    for (const Case c : {Case{2026, 1, 1, 0, 0, 0, 1}, Case{2026, 12, 31, 23, 59, 59, 365},
                         Case{2024, 12, 31, 5, 0, 0, 366}, Case{2024, 2, 29, 4, 59, 59, 60},
                         Case{1, 1, 1, 0, 0, 0, 1}}) {
        const DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfYear(), c.doy);
        // Parse returns an optional, and an empty one is unequal to any date, so a failed parse
        // fails here too.
        EXPECT_EQ(DateTime::Parse(t.ToString()), t);
    }
    EXPECT_EQ(DateTime::MinValue(), DateTime::FromCivil(1, 1, 1));
}

TEST(DateTime, ParseRejectsOtherForms) {
    // The whole text must match the one form. The list has a missing time, a T as separator, a
    // trailing space, dates and hours that do not exist, and signed fields such as -1 and +5,
    // which common number readers would accept.
    for (const char* bad : {"", "2026-01-01", "2026-01-01T00:00:00", "2026-13-01 00:00:00", "2026-02-30 10:00:00",
                            "2026-01-01 24:00:00", "abcd-01-01 00:00:00", "2026-01-01 00:00:00 ", "2026-01-01 05:-1:00", "2026-01-01 +5:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
}

TEST(DateTime, SecondsAcrossYearEnd) {
    const DateTime a = DateTime::FromCivil(2026, 12, 31, 23, 0, 0);
    // Two hours from 23:00 carry through day, month and year at once. AddSeconds returns a new
    // value and leaves a as it was, which the differences below rely on.
    const DateTime b = a.AddSeconds(7200);
    EXPECT_EQ(b.ToString(), "2027-01-01 01:00:00");
    EXPECT_DOUBLE_EQ(b.SecondsSince(a), 7200.0);
    EXPECT_DOUBLE_EQ(a.SecondsSince(b), -7200.0);
}

TEST(FixedClock, AdvancesWallAndRealTime) {
    host::FixedClock clock(DateTime::FromCivil(2026, 3, 1, 4, 59, 59));
    // 04:59:59 plus 1.5 s is half a second past five. The text shows whole seconds, while the real
    // time keeps the half.
    clock.Advance(1.5);
    EXPECT_EQ(clock.Now().ToString(), "2026-03-01 05:00:00");
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 1.5);
    // Puts the wall clock back a month. Real time must not follow, so spans measured with it
    // survive a changed date.
    clock.SetWallOnly(DateTime::FromCivil(2026, 2, 1));
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 1.5);
}

TEST(Random, SeededIsRepeatableAndInclusive) {
    // Two generators with one seed agree only while they make the same calls in the same order, so
    // each draw from a in the loop is paired with one from b.
    host::SeededRandom a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.Range(0, 3);
        EXPECT_EQ(x, b.Range(0, 3));
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 3);
        sawLow |= x == 0;
        sawHigh |= x == 3;
        const float f = a.Range(-1.0f, 1.0f);
        EXPECT_EQ(f, b.Range(-1.0f, 1.0f));
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // Both ends belong to the range. With four possible values, 2000 draws would all but surely
    // hit 0 and 3.
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal bounds are a valid range of one value; reversed bounds throw.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_THROW(a.Range(2, 1), std::invalid_argument);
}

TEST(Random, ScriptedHandsOutInOrderAndComplains) {
    host::ScriptedRandom r;
    r.Ints({3, 1}).Floats({0.5f});
    EXPECT_EQ(r.Range(0, 5), 3);
    // Whole numbers and floats are queued apart: this takes 0.5 although the 1 is still waiting.
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.5f);
    EXPECT_THROW(r.Range(2, 5), std::logic_error);  // 1 is outside [2, 5]
    r.Ints({});
    // The only float is used up, and a draw from an empty script throws instead of making up a
    // value.
    EXPECT_THROW(r.Range(0.0f, 1.0f), std::logic_error);
}

TEST(Event, OrderUnsubscribeAndSelfRemoval) {
    host::Event e;
    std::vector<int> calls;
    // Declared before the first listener, whose lambda refers to it and resets it while the event
    // is being raised.
    host::Subscription s2;
    auto s1 = e.Subscribe([&] {
        calls.push_back(1);
        s2.Reset();  // removes a later listener during the same raise
    });
    s2 = e.Subscribe([&] { calls.push_back(2); });
    auto s3 = e.Subscribe([&] { calls.push_back(3); });
    e.Invoke();
    // The second listener was removed before its turn, and the third must still be reached after
    // that removal.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    { auto moved = std::move(s3); }
    // s3 was moved into a handle that died with its block, so the third listener is gone. This
    // raise also resets s2 a second time, which must do nothing.
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, HandleMayOutliveEvent) {
    host::Subscription s;
    {
        host::Event e;
        s = e.Subscribe([] {});
    }
    s.Reset();  // must not touch the destroyed event
    // There is no value to compare: the test passes if Reset returns without a crash.
    SUCCEED();
}

TEST(JsonWriter, NumberFormsAndEscapes) {
    struct FloatCase {
        float value;
        const char* text;
    };
    // Whole values keep a .0, so they still read as floats. 16777217 is 2^24 + 1, which a float
    // cannot hold, so the value is already 16777216 before it is formatted. 1e-7 shows the
    // exponent form, with .0 and two exponent digits.
    for (const FloatCase& c : std::initializer_list<FloatCase>{
             {10000.0f, "10000.0"}, {0.0f, "0.0"},
             {0.1f, "0.1"},  // a float, not widened to 0.10000000149011612
             {100000.0f, "100000.0"}, {1000000.0f, "1000000.0"}, {25000000.0f, "25000000.0"},
             {-1.5e6f, "-1500000.0"}, {16777217.0f, "16777216.0"}, {1e-7f, "1.0e-07"}}) {
        EXPECT_EQ(host::JsonWriter::FormatFloat(c.value), c.text);
    }
    struct DoubleCase {
        double value;
        const char* text;
    };
    // Plain digits reach up to 1e20, and at 1e21 the exponent form takes over. JSON has no NaN, so
    // it is written as 0.0.
    for (const DoubleCase& c : std::initializer_list<DoubleCase>{
             {0.1, "0.1"}, {100000.0, "100000.0"}, {25000000.0, "25000000.0"}, {2147483647.5, "2147483647.5"},
             {4294967296.0, "4294967296.0"}, {1e20, "100000000000000000000.0"}, {1e21, "1.0e+21"},
             {2.5e-9, "2.5e-09"}, {std::numeric_limits<double>::quiet_NaN(), "0.0"}}) {
        EXPECT_EQ(host::JsonWriter::FormatDouble(c.value), c.text);
    }
    host::JsonWriter w;
    // The writer places the commas and colons itself. The quote and the line break are escaped,
    // while the Chinese characters go out as they are.
    w.BeginObject().Key("a").Int(-3).Key("b").BeginArray().Null().Bool(true).String("斗鼠\"\n").EndArray()
        .Key("c").BeginObject().EndObject().EndObject();
    EXPECT_EQ(w.Text(), R"({"a":-3,"b":[null,true,"斗鼠\"\n"],"c":{}})");
}

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name includes the test's name, so the tests of this fixture do not share
        // files.
        dir = std::filesystem::temp_directory_path() /
              ("mg_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left. The folder is not created again, so the
        // first write in a test has to create it.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(AtomicFile, WritesKeepsBackupAndLeavesNoTemporaries) {
    const auto file = dir / "PlayerData.json";
    // Nothing exists yet to be kept, so the first write succeeds without making a backup.
    ASSERT_TRUE(host::WriteFileAtomic(file, "one", nullptr, ".bak"));
    EXPECT_FALSE(std::filesystem::exists(dir / "PlayerData.json.bak"));
    ASSERT_TRUE(host::WriteFileAtomic(file, "two", nullptr, ".bak"));
    EXPECT_EQ(host::ReadTextFile(file), "two");
    EXPECT_EQ(host::ReadTextFile(dir / "PlayerData.json.bak"), "one");
    size_t entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    // The file and its backup make two; a temporary left behind would be a third.
    EXPECT_EQ(entries, 2u);
}

TEST_F(AtomicFile, FailedWriteLeavesOldFile) {
    const auto file = dir / "PlayerData.json";
    ASSERT_TRUE(host::WriteFileAtomic(file, "old"));
    // A folder in the way of the target makes the rename fail.
    const auto blocked = dir / "blocked";
    std::filesystem::create_directories(blocked / "inner");
    std::string error;
    // The target is a folder with something in it, so it cannot be replaced by a file. The call
    // must report this by returning false and filling error.
    EXPECT_FALSE(host::WriteFileAtomic(blocked, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(host::ReadTextFile(file), "old");
    // A missing file gives an empty optional, which keeps it apart from a file with no text.
    EXPECT_FALSE(host::ReadTextFile(dir / "missing").has_value());
}

TEST(Folders, XdgAndOverride) {
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // Copied into a string, because the pointer from getenv may not survive the setenv and
    // unsetenv calls below.
    const std::string saved = oldData ? oldData : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(host::DataFolder(), std::filesystem::path("/tmp/xdg-data/mousegang"));
    // An explicit folder wins even while XDG_DATA_HOME is set, and it is used as given, without
    // the mousegang part.
    EXPECT_EQ(host::DataFolder("/x/y"), std::filesystem::path("/x/y"));
    unsetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset, the folder is built from HOME and .local/share.
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(host::DataFolder(), std::filesystem::path("/home/p/.local/share/mousegang"));
    EXPECT_EQ(host::ConfigFolder().filename(), "mousegang");
    if (oldData) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(LogCapture, CountsLinesAndErrors) {
    host::Log log;
    log.Info("离线");
    log.Error("坏了");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Lines()[1].isError);
    // Contains matches part of a line: the logged text is longer than this one character.
    EXPECT_TRUE(log.Contains("离"));
    EXPECT_EQ(log.Count("x"), 0u);
}
