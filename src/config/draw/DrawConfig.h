// A gacha pool: the cost of one draw, its three weighted sub-pools (souvenirs, industry items,
// common items) and the window in which it is open, if it has one.
#pragma once

#include "config/core/Table.h"
#include "config/draw/DrawCollectionPair.h"
#include "config/draw/DrawItemPair.h"
#include "config/item/ItemPair.h"

namespace cfg::draw {

class DrawConfig : public RowBase {
public:
    static std::unique_ptr<DrawConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    std::string Image;
    std::unique_ptr<item::ItemPair> CostItem;  // null: drawing costs nothing
    std::vector<std::unique_ptr<DrawCollectionPair>> CollectionPool;
    std::vector<std::unique_ptr<DrawItemPair>> IndustryPool;
    std::vector<std::unique_ptr<DrawItemPair>> CommonPool;
    std::optional<int32_t> StartTime;  // no value: the pool has no opening window
    std::optional<int32_t> EndTime;
};

class TbDrawConfig : public MapTable<DrawConfig> {
public:
    TbDrawConfig() : MapTable("draw_tbdrawconfig", [](const DrawConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::draw
