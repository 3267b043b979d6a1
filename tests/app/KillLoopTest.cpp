// The game killed at random moments, during play and during recovery from a damaged save, a
// few hundred times (MG_KILL_LOOP_COUNT sets how many; tools/kill_loop.sh runs a long loop):
// after every kill the save in place reads, holds every save the writer finished, and never
// goes back in time. (On the fixed clock the game runs thousands of times faster than the
// disk, so the 60 s between autosaves is checked by the autosave tests, not here.)
#include "AppTestSupport.h"
#include "host/Files.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Runs the game headless on a fixed clock for `frames` seconds of play; killed after `killAfter`
// unless it ended first. Returns the exit status, or -1 when it was killed.
int RunAndKill(const fs::path& data, const std::string& now, int frames, std::chrono::microseconds killAfter) {
    const std::string frameText = std::to_string(frames);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execl(MG_BINARY, MG_BINARY, "headless", "--data-dir", data.c_str(), "--frames", frameText.c_str(), "--dt", "1",
                "--seed", "3", "--now", now.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + killAfter;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? -1 : WEXITSTATUS(status);
}

// The Time of the save text at `file`, or nothing when it is missing or does not read.
std::optional<std::string> SavedTime(const fs::path& file) {
    const std::optional<std::string> text = host::ReadTextFile(file);
    if (!text) return std::nullopt;
    mg::PlayerData player;
    mg::SaveCodec codec;
    if (!codec.Read(*text, player).ok || !player.Time) return std::nullopt;
    return player.Time;
}

// The stamp after the last `mark` in the log lines after `from` (empty when none).
std::string LastStamp(const fs::path& log, size_t from, const std::string& mark) {
    const std::string text = host::ReadTextFile(log).value_or("");
    const size_t at = text.rfind(mark);
    if (at == std::string::npos || at < from) return "";
    return text.substr(at + mark.size(), 19);
}

constexpr const char* kDamaged = "{\"Package\":{\"10001\":";

int KillCount() {
    const char* v = std::getenv("MG_KILL_LOOP_COUNT");
    return v && *v ? std::atoi(v) : 200;
}

}  // namespace

TEST(KillLoop, AKilledGameAlwaysLeavesItsLastSave) {
    const fs::path data = mg::app::test::Fresh("kill_loop");
    const fs::path save = data / "PlayerData.json";
    const fs::path log = data / "mousegang.log";
    constexpr int kFrames = 2000;  // 2000 s of play: 33 autosaves and the quit save

    // Two runs to their end give the save and how long a run takes here (the second, warm).
    ASSERT_EQ(RunAndKill(data, "2026-03-14 09:30:00", kFrames, std::chrono::minutes(2)), 0);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RunAndKill(data, "2026-03-14 10:30:00", kFrames, std::chrono::minutes(2)), 0);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::optional<std::string> last = SavedTime(save);
    ASSERT_TRUE(last.has_value());

    std::mt19937 rng(20);
    int kills = 0;
    int recoveries = 0;
    const int wanted = KillCount();
    bool damaged = false;  // the save in place is the damaged text written below
    for (int i = 0; kills < wanted && i < wanted * 3; ++i) {
        // Now and then the game starts on a damaged save, to be killed while it recovers.
        if (!damaged && i % 4 == 3) {
            ASSERT_TRUE(SavedTime(save.string() + ".bak").has_value()) << i;
            host::WriteFileAtomic(save, kDamaged);
            last = SavedTime(save.string() + ".bak");  // the progress recovery must keep
            damaged = true;
            ++recoveries;
        }
        // The next start comes a little later, sometimes after a long absence (a hang-up offer).
        const host::DateTime previous = host::DateTime::Parse(*last).value();
        const double away = i % 5 == 0 ? 900.0 : 1.0;
        const std::string now = host::DateTime::FromMillis(previous.Millis() + static_cast<int64_t>(away * 1000)).ToString();
        const size_t logFrom = host::ReadTextFile(log).value_or("").size();
        std::uniform_int_distribution<int64_t> moment(0, runTime.count());
        const int result = RunAndKill(data, now, kFrames, std::chrono::microseconds(moment(rng)));
        if (result == -1) ++kills;
        ASSERT_TRUE(result == -1 || result == 0) << i << ": the game ended with " << result;

        std::optional<std::string> onDisk = SavedTime(save);
        if (!onDisk && damaged && host::ReadTextFile(save) == kDamaged) {
            // Killed before recovery put the backup in place: the backup still holds it all,
            // and the next start recovers again.
            onDisk = SavedTime(save.string() + ".bak");
            ASSERT_TRUE(onDisk.has_value()) << i << ": the backup was lost during recovery";
        } else {
            damaged = false;
        }
        // The save in place reads: never a torn file, never none.
        ASSERT_TRUE(onDisk.has_value()) << i << ": no readable save after the kill; backup: "
                                        << SavedTime(save.string() + ".bak").value_or("none");
        // It never goes back before the last one...
        EXPECT_GE(*onDisk, *last) << i;
        // ...and holds every save the writer finished before the kill.
        const std::string written = LastStamp(log, logFrom, "存档已写入 ");
        if (!written.empty()) {
            EXPECT_GE(*onDisk, written) << i << ": a finished save was lost";
        }
        last = onDisk;
    }
    EXPECT_GE(kills, wanted) << "the runs ended before they could be killed";
    std::printf("kill loop: %d kills (%d starts on a damaged save), run %.0f ms\n", kills, recoveries,
                static_cast<double>(runTime.count()) / 1000.0);
    std::error_code ec;
    fs::remove_all(data, ec);
}
