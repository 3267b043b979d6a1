// The background writer of saves: the frame encodes the state and hands the text over; a
// thread of its own writes, flushes and renames it, so no frame waits for the disk. It never
// writes two saves at once and always writes the newest: a save handed over while another is
// being written replaces any older one still waiting.
#pragma once

#include "state/SaveJob.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace host {
class Log;
}

namespace mg {

class SaveFile;
class StatsFile;

class BackgroundSaver {
public:
    BackgroundSaver(SaveFile& save, StatsFile& stats, host::Log& log);
    // Writes what is still waiting, then stops the thread.
    ~BackgroundSaver();
    BackgroundSaver(const BackgroundSaver&) = delete;
    BackgroundSaver& operator=(const BackgroundSaver&) = delete;

    void Submit(SaveJob job);
    // Waits until nothing is waiting or being written; whether the last save written reached
    // the disk (true when none was asked for).
    bool Flush();
    // Saves written (or failed) so far.
    uint64_t Finished() const;

    // Writes `job` on the calling thread: the save, then the statistics, then the side files
    // once the save is in place. False when the save was refused (the side files are then left).
    static bool WriteNow(const SaveJob& job, SaveFile& save, StatsFile& stats, host::Log& log);

private:
    void Run();

    SaveFile& save_;
    StatsFile& stats_;
    host::Log& log_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<SaveJob> waiting_;
    bool busy_ = false;
    bool stop_ = false;
    bool lastOk_ = true;
    uint64_t finished_ = 0;
    std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace mg
