// The game log: plain lines and error lines. Lines go to stderr, to a log file in the data
// folder and, for tests, to a capture that can be read back. Lines may come from any thread.
#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct LogLine {
    bool isError = false;
    std::string text;
};

class Log {
public:
    struct Options {
        bool toStderr = false;
        bool capture = true;
        std::filesystem::path file;  // empty: no log file
    };
    Log() : Log(Options{}) {}
    explicit Log(Options options);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Info(std::string_view text);
    void Error(std::string_view text);

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some captured line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    // Captured lines that contain `fragment`.
    size_t Count(std::string_view fragment) const;
    void ClearCapture() { lines_.clear(); }

private:
    void Write(bool isError, std::string_view text);

    Options options_;
    std::FILE* file_ = nullptr;
    std::vector<LogLine> lines_;
    mutable std::mutex mutex_;
};

}  // namespace host
