// Small helpers shared by the state tests: the fixed record factory, a temporary folder per
// test, and save texts shown as text when a comparison fails.
#pragma once

#include "state/PlayerData.h"
#include "state/SaveCodec.h"
#include "FakeRecordFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <unistd.h>
#include <string>

namespace mg {
// Failed comparisons show the save text rather than bytes.
inline void PrintTo(const PlayerData& player, std::ostream* os) { *os << SaveCodec::Write(player); }
}  // namespace mg

namespace mgtest {

// A fresh, empty folder for one test, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("mg_state_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace mgtest
