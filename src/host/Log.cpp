// Log sinks: stderr, the log file, the capture.
#include "host/Log.h"

#include <system_error>

namespace host {

// A path with a parent folder gets that folder made first. The error_code overload keeps a failure
// there from throwing, and a failed fopen leaves file_ null, which Write and the destructor both
// test for.
Log::Log(Options options) : options_(std::move(options)) {
    if (!options_.file.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.file.parent_path(), ec);
        file_ = std::fopen(options_.file.c_str(), "a");
    }
}

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::Info(std::string_view text) { Write(false, text); }
void Log::Error(std::string_view text) { Write(true, text); }

void Log::Write(bool isError, std::string_view text) {
    // The background save writer reports from its own thread.
    const std::lock_guard<std::mutex> lock(mutex_);
    const char* prefix = isError ? "[错误] " : "";
    if (options_.toStderr) {
        // A string_view need not end in a null character, so its length is passed along through
        // %.*s.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (file_) {
        std::fprintf(file_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        std::fflush(file_);
    }
    // The captured text carries no prefix; isError alone marks an error line.
    if (options_.capture) lines_.push_back(LogLine{isError, std::string(text)});
}

bool Log::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds 1.
size_t Log::Count(std::string_view fragment) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace host
