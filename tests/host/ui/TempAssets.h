// A throw-away assets folder for tests: files written into a fresh temporary folder that is
// removed when the object goes.
#pragma once

#include "host/Files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace testing_assets {

class TempAssets {
public:
    TempAssets() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("mg_ui_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes `content` at the asset address `address`.
    void Write(const std::string& address, const std::string& content) const {
        std::filesystem::path path = root_ / address;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << content;
    }
    const std::filesystem::path& Root() const { return root_; }
    host::Assets Assets() const { return host::Assets(root_); }

private:
    std::filesystem::path root_;
};

}  // namespace testing_assets
