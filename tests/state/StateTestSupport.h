// Small helpers shared by the state tests: a record factory with a handful of fixed rows, a
// temporary folder per test, and a late-game player that uses every kind of member.
#pragma once

#include "state/PlayerData.h"
#include "state/SaveCodec.h"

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

// Stands in for the tables: items 10001-10004 and 20001, industries, levels 1-100, pools.
class FakeRecordFactory : public mg::RecordFactory {
public:
    mg::ItemBase NewItem(int32_t id, double num) const override {
        mg::ItemBase item;
        item.id = id;
        item.num = num;
        switch (id) {
            case 10001: Fill(item, cfg::ItemType::Currenty, cfg::ItemTab::None, cfg::Quality::Orange, "Icon_Money"); break;
            case 10002: Fill(item, cfg::ItemType::Currenty, cfg::ItemTab::None, cfg::Quality::Red, "Icon_Diamond"); break;
            case 10003: Fill(item, cfg::ItemType::Currenty, cfg::ItemTab::None, cfg::Quality::Purple, "Icon_Fame"); break;
            case 10004: Fill(item, cfg::ItemType::None, cfg::ItemTab::Else, cfg::Quality::White, "Icon_Slot"); break;
            default: Fill(item, cfg::ItemType::BuildingMaterials, cfg::ItemTab::Industry, cfg::Quality::Blue, "Icon_Item"); break;
        }
        return item;
    }
    mg::SoldierTrain NewSoldierTrain(int32_t id) const override {
        mg::SoldierTrain t;
        t.Id = id;
        t.Property = cfg::Property::BaseAtk_Soldier1001;
        t.PropertyBase = cfg::PropertyBase::BaseAtk;
        t.SoldierId = 1001;
        return t;
    }
    mg::IndustryBase NewIndustry(int32_t id) const override {
        mg::IndustryBase industry;
        industry.Id = id;
        industry.Income = NewItem(10001, 50.0);
        industry.Cycle = 5.0f;
        return industry;
    }
    mg::GoodsBase NewGoods(int32_t id) const override {
        mg::GoodsBase goods;
        goods.Id = id;
        goods.Value = 120;
        return goods;
    }
    mg::DrawPoolBase NewDrawPool(int32_t id) const override {
        mg::DrawPoolBase pool;
        pool.Id = id;
        pool.CommonPoolWeight = 900;
        pool.CollectionCompleteMax = 6;
        return pool;
    }
    bool HasLevel(int32_t id) const override { return id >= 1 && id <= 100; }

private:
    static void Fill(mg::ItemBase& item, cfg::ItemType type, cfg::ItemTab tab, cfg::Quality quality, const char* icon) {
        item.type = type;
        item.tab = tab;
        item.Quality = quality;
        item.Icon = icon;
    }
};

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
