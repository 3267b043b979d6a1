// The save writer thread.
#include "state/BackgroundSaver.h"

#include "host/Files.h"
#include "host/Log.h"
#include "state/SaveFile.h"
#include "state/StatsFile.h"

#include <system_error>

namespace mg {

BackgroundSaver::BackgroundSaver(SaveFile& save, StatsFile& stats, host::Log& log)
    : save_(save), stats_(stats), log_(log), thread_([this] { Run(); }) {}

BackgroundSaver::~BackgroundSaver() {
    {
        // The flag is set under the mutex so the writer cannot miss the wake-up between testing
        // its condition and going to sleep.
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void BackgroundSaver::Submit(SaveJob job) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (waiting_) {
            // The older save is superseded, but what it would have changed beside it still must.
            for (SideFile& side : waiting_->after) {
                // For a path in both jobs the newer entry wins; other old entries go in front of
                // the new ones. With a and b waiting and c submitted, the list becomes b, a, c.
                bool later = false;
                for (const SideFile& mine : job.after) later = later || mine.path == side.path;
                if (!later) job.after.insert(job.after.begin(), std::move(side));
            }
        }
        waiting_ = std::move(job);
    }
    wake_.notify_one();
}

bool BackgroundSaver::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Both tests are needed: the slot is already empty while the writer is still busy with the job
    // taken from it.
    idle_.wait(lock, [this] { return !waiting_ && !busy_; });
    return lastOk_;
}

uint64_t BackgroundSaver::Finished() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

bool BackgroundSaver::WriteNow(const SaveJob& job, SaveFile& save, StatsFile& stats, host::Log& log) {
    std::string error;
    if (!save.WriteText(job.save, &error)) {
        log.Error("存档写入失败，保留原存档：" + error);
        return false;
    }
    if (!job.stamp.empty()) log.Info("存档已写入 " + job.stamp);
    // A failure here or in a side file is only logged; the result speaks for the save alone.
    if (!job.stats.empty() && !stats.WriteText(job.stats, &error)) log.Error("统计数据写入失败：" + error);
    for (const SideFile& side : job.after) {
        // An entry without text asks for the file to be deleted. The error code overload keeps a
        // failed removal from throwing.
        if (side.text) {
            if (!host::WriteFileAtomic(side.path, *side.text, &error)) log.Error("文件写入失败：" + error);
        } else {
            std::error_code ec;
            std::filesystem::remove(side.path, ec);
        }
    }
    return true;
}

void BackgroundSaver::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || waiting_; });
        // A job still waiting at stop is written first, so the loop ends only on an empty slot.
        if (!waiting_) return;  // stopping with nothing left to write
        SaveJob job = std::move(*waiting_);
        waiting_.reset();
        // Raised before the lock is released, so Flush cannot see an idle writer in between.
        busy_ = true;
        // The disk work runs unlocked, so Submit can hand over a newer job meanwhile.
        lock.unlock();
        const bool ok = WriteNow(job, save_, stats_, log_);
        lock.lock();
        busy_ = false;
        lastOk_ = ok;
        ++finished_;
        if (!waiting_) idle_.notify_all();
    }
}

}  // namespace mg
