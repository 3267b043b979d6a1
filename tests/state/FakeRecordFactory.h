// A record factory with a handful of fixed rows, standing in for the tables in the state tests
// and the save benchmark. No test framework here, so the benchmarks can use it too.
#pragma once

#include "state/PlayerData.h"

#include <cstdint>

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

}  // namespace mgtest
