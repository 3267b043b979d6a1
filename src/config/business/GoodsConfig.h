// The trade goods: price bounds and the range of the random drift at each price refresh.
#pragma once

#include "config/core/Table.h"

namespace cfg::business {

class GoodsConfig : public RowBase {
public:
    static std::unique_ptr<GoodsConfig> Deserialize(const Json& json);
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    float MinValue = 0;
    float MaxValue = 0;
    float GoodDriftMin = 0;
    float GoodDriftMax = 0;
};

class TbGoodsConfig : public MapTable<GoodsConfig> {
public:
    TbGoodsConfig() : MapTable("business_tbgoodsconfig", [](const GoodsConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::business
