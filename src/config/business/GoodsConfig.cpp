/*
 * Loads one row of trade goods from JSON; every column is required, and TranslateText later
 * updates the name by its key.
 */
#include "config/business/GoodsConfig.h"

namespace cfg::business {

std::unique_ptr<GoodsConfig> GoodsConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<GoodsConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    row->MinValue = json.Float("MinValue");
    row->MaxValue = json.Float("MaxValue");
    row->GoodDriftMin = json.Float("GoodDriftMin");
    row->GoodDriftMax = json.Float("GoodDriftMax");
    return row;
}

// Name_l10n_key is kept from loading for this lookup.
void GoodsConfig::TranslateText(const Translator& translator) { Translate(Name, Name_l10n_key, translator); }

}  // namespace cfg::business
