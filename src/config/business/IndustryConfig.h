// The industries: income per cycle by level, level-up costs and the item that unlocks each.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/core/Table.h"
#include "config/item/ItemPair.h"

namespace cfg::business {

class IndustryConfig : public RowBase {
public:
    static std::unique_ptr<IndustryConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    std::string Desc;
    std::string Desc_l10n_key;
    cfg::Quality Quality = cfg::Quality::White;
    float Cycle = 0;
    int32_t MaxLevel = 0;
    // Only element 0 is paid; an empty list means no extra payout.
    std::vector<std::unique_ptr<item::ItemPair>> ExtraItem;
    // Element i is the payout per cycle at level i.
    std::vector<std::unique_ptr<item::ItemPair>> Income;
    // Element i is the cost to go from level i to i + 1.
    std::vector<std::unique_ptr<item::ItemPair>> CostItem;
    int32_t UnLockItem = 0;
    const item::ItemConfig* UnLockItem_Ref = nullptr;
};

class TbIndustryConfig : public MapTable<IndustryConfig> {
public:
    TbIndustryConfig() : MapTable("business_tbindustryconfig", [](const IndustryConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::business
