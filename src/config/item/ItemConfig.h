// One item of the game (currencies are items too) and the table that holds them.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/core/Table.h"

namespace cfg::item {

// One outcome of an ItemRandom item: an item id, its amount and its weight in the pick.
struct ItemRandomEntry {
    int32_t Id = 0;
    int32_t Num = 0;
    int32_t Weight = 0;
};

class ItemConfig : public RowBase {
public:
    static std::unique_ptr<ItemConfig> Deserialize(const Json& json);
    void TranslateText(const Translator& translator) override;

    // The CustomArgs of an ItemRandom item: element 0 is the number of picks per unit used,
    // then (id, amount, weight) triples; a trailing element that does not complete a triple
    // is not read. Both give nothing for an empty CustomArgs.
    int32_t RandomPickCount() const { return CustomArgs.empty() ? 0 : CustomArgs[0]; }
    std::vector<ItemRandomEntry> RandomEntries() const;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    std::string Desc;
    std::string Desc_l10n_key;
    std::string Icon;
    cfg::Quality Quality = cfg::Quality::White;
    cfg::ItemType Type = cfg::ItemType::None;
    cfg::ItemUseType UseType = cfg::ItemUseType::Cant;
    cfg::ItemUseCategory UseCategory = cfg::ItemUseCategory::None;
    std::vector<int32_t> CustomArgs;
    cfg::ItemTab Tab = cfg::ItemTab::None;
};

class TbItemConfig : public MapTable<ItemConfig> {
public:
    TbItemConfig() : MapTable("item_tbitemconfig", [](const ItemConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::item
