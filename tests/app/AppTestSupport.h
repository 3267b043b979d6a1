// Folders and files for the command tests: each test works in its own temporary folder, named
// after the process so parallel test runs never share one.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <optional>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mg::app::test {

// An environment variable set (or unset) for one test, restored afterwards.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

inline std::filesystem::path Fresh(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mg_app_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    return dir;
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the bundled assets to break on purpose.
inline std::filesystem::path CopyOfAssets(const std::string& name) {
    const std::filesystem::path assets = Fresh(name);
    std::filesystem::copy(MG_DEFAULT_ASSETS, assets, std::filesystem::copy_options::recursive);
    return assets;
}

// Replaces the first `from` in a document with `to`; false when `from` is not there.
inline bool Patch(const std::filesystem::path& doc, const std::string& from, const std::string& to) {
    std::string text = ReadAll(doc);
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    std::ofstream(doc, std::ios::trunc) << text;
    return true;
}

}  // namespace mg::app::test
