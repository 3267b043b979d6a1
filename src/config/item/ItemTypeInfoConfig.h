// The display name of each item category, keyed by the category.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/core/Table.h"

namespace cfg::item {

class ItemTypeInfoConfig : public RowBase {
public:
    static std::unique_ptr<ItemTypeInfoConfig> Deserialize(const Json& json);
    void TranslateText(const Translator& translator) override;

    cfg::ItemType ItemType = cfg::ItemType::None;
    std::string Name;
    std::string Name_l10n_key;
};

class TbItemTypeInfoConfig : public MapTable<ItemTypeInfoConfig, cfg::ItemType> {
public:
    TbItemTypeInfoConfig()
        : MapTable("item_tbitemtypeinfoconfig", [](const ItemTypeInfoConfig& r) { return r.ItemType; }) {}
};

}  // namespace cfg::item
