// The background save writer: it writes the newest save handed over, one at a time, changes
// the side files only after the save is on disk, and reports a refused write.
#include "state/BackgroundSaver.h"

#include "StateTestSupport.h"

#include "host/Clock.h"
#include "host/Files.h"
#include "host/Log.h"
#include "state/SaveFile.h"
#include "state/StatsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

class BackgroundSaverTest : public mgtest::TempFolderTest {
protected:
    // The uid doubles as a marker: tests read it back from the save text to learn which job
    // reached the disk. The second text, "{}", is what the first test expects in the stats file.
    static mg::SaveJob Job(int uid) { return mg::SaveJob{"{\"mouseUid\":" + std::to_string(uid) + "}", "{}", {}, ""}; }
    std::string SaveText() const { return host::ReadTextFile(Folder() / "PlayerData.json").value_or("<none>"); }

    host::FixedClock clock_{host::DateTime::FromCivil(2026, 12, 30, 14, 46, 25)};
    host::Log log_;
};

// A writer that holds the first write until released, so saves pile up behind it.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    std::atomic<int> writes{0};
    std::atomic<int> inFlight{0};
    std::atomic<int> mostAtOnce{0};
    mg::SaveFile::Writer Writer() {
        // The lambda captures the gate by pointer, so the gate must outlive the SaveFile that
        // holds the writer; the tests declare it first.
        return [this](const fs::path& path, std::string_view text, std::string* error, const char* suffix) {
            // Counted before the wait, so a nonzero inFlight tells a test that the writer has
            // taken the first job and is held.
            const int now = ++inFlight;
            mostAtOnce = std::max(mostAtOnce.load(), now);
            {
                std::unique_lock<std::mutex> lock(mutex);
                cv.wait(lock, [this] { return open; });
            }
            ++writes;
            const bool ok = host::WriteFileAtomic(path, text, error, suffix);
            --inFlight;
            return ok;
        };
    }
    void Open() {
        {
            // Set under the mutex the waiter checks it with, so the change can't fall between that
            // check and the sleep and be missed.
            const std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        cv.notify_all();
    }
};

TEST_F(BackgroundSaverTest, WritesTheNewestSaveAndSkipsTheStaleOnes) {
    Gate gate;
    mg::SaveFile save(Folder(), clock_, log_, gate.Writer());
    mg::StatsFile stats(Folder(), clock_, log_);
    mg::BackgroundSaver saver(save, stats, log_);
    saver.Submit(Job(1));
    while (gate.inFlight == 0) std::this_thread::yield();  // the first is being written
    // A submit replaces the job still waiting, so of uids 2 to 20 only 20 is left once the gate
    // opens.
    for (int uid = 2; uid <= 20; ++uid) saver.Submit(Job(uid));
    gate.Open();
    EXPECT_TRUE(saver.Flush());
    EXPECT_EQ(SaveText(), "{\"mouseUid\":20}");
    EXPECT_EQ(gate.writes, 2);  // the first, then only the newest of the rest
    EXPECT_EQ(gate.mostAtOnce, 1);
    // Finished follows the two writes, not the twenty submissions.
    EXPECT_EQ(saver.Finished(), 2u);
    EXPECT_EQ(host::ReadTextFile(stats.Path()), "{}");
}

TEST_F(BackgroundSaverTest, SideFilesChangeOnlyAfterTheSaveAndSurviveASupersededJob) {
    Gate gate;
    mg::SaveFile save(Folder(), clock_, log_, gate.Writer());
    mg::StatsFile stats(Folder(), clock_, log_);
    const fs::path side = Folder() / "HangupOffer.json";
    {
        std::ofstream(side) << "offer";
    }
    mg::BackgroundSaver saver(save, stats, log_);
    saver.Submit(Job(1));
    while (gate.inFlight == 0) std::this_thread::yield();
    mg::SaveJob claim = Job(2);
    // A side file without a text is removed once the save is on disk.
    claim.after.push_back(mg::SideFile{side, std::nullopt});
    saver.Submit(claim);
    saver.Submit(Job(3));  // supersedes the claim's save, but not its side file
    // The first write is still held here, so the claim can't have been saved yet and its side file
    // must still be there.
    EXPECT_TRUE(fs::exists(side));
    gate.Open();
    EXPECT_TRUE(saver.Flush());
    EXPECT_EQ(SaveText(), "{\"mouseUid\":3}");
    EXPECT_FALSE(fs::exists(side));
}

TEST_F(BackgroundSaverTest, ARefusedWriteIsReportedAndKeepsTheSideFiles) {
    auto refuse = [](const fs::path&, std::string_view, std::string* error, const char*) {
        *error = "disk full";
        return false;
    };
    mg::SaveFile save(Folder(), clock_, log_, refuse);
    mg::StatsFile stats(Folder(), clock_, log_);
    const fs::path side = Folder() / "HangupOffer.json";
    {
        std::ofstream(side) << "offer";
    }
    mg::BackgroundSaver saver(save, stats, log_);
    mg::SaveJob job = Job(1);
    job.after.push_back(mg::SideFile{side, std::nullopt});
    saver.Submit(job);
    // A refused write makes Flush return false, and the removal queued in job.after must not run,
    // or the offer would be gone with no save that records it.
    EXPECT_FALSE(saver.Flush());
    EXPECT_TRUE(fs::exists(side));
    EXPECT_TRUE(log_.Contains("存档写入失败，保留原存档：disk full"));
}

TEST_F(BackgroundSaverTest, StoppingWritesWhatIsStillWaiting) {
    mg::SaveFile save(Folder(), clock_, log_);
    mg::StatsFile stats(Folder(), clock_, log_);
    {
        // The destructor at the end of this scope has to finish the waiting job: there is no
        // Flush, and the text is read only afterwards.
        mg::BackgroundSaver saver(save, stats, log_);
        saver.Submit(Job(7));
    }
    EXPECT_EQ(SaveText(), "{\"mouseUid\":7}");
}

}  // namespace
