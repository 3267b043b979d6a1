// The bounties: difficulty, the range of campaign progress in which each is offered, its
// weight in the random choice and its reward.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"

namespace cfg::offer {

class OfferConfig : public RowBase {
public:
    static std::unique_ptr<OfferConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    int32_t DifficultyStar = 0;
    float DifficultyCorrection = 0;
    int32_t MinLevelId = 0;  // 0: no level has to be completed first
    int32_t MaxLevelId = 0;
    int32_t Weight = 0;
    std::vector<std::unique_ptr<item::ItemPair>> Reward;
};

class TbOfferConfig : public MapTable<OfferConfig> {
public:
    TbOfferConfig() : MapTable("offer_tbofferconfig", [](const OfferConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::offer
