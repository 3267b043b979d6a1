#include "config/draw/DrawConfig.h"

namespace cfg::draw {

std::unique_ptr<DrawConfig> DrawConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<DrawConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    row->Image = json.String("Image");
    row->CostItem = json.OptionalRecord<item::ItemPair>("CostItem");
    row->CollectionPool = json.RecordList<DrawCollectionPair>("CollectionPool");
    row->IndustryPool = json.RecordList<DrawItemPair>("IndustryPool");
    row->CommonPool = json.RecordList<DrawItemPair>("CommonPool");
    row->StartTime = json.NullableInt("StartTime");
    row->EndTime = json.NullableInt("EndTime");
    return row;
}

void DrawConfig::Resolve(const Registry& registry) {
    if (CostItem) CostItem->Resolve(registry);
    ResolveAll(CollectionPool, registry);
    ResolveAll(IndustryPool, registry);
    ResolveAll(CommonPool, registry);
}

void DrawConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    TranslateAll(CollectionPool, translator);
    TranslateAll(IndustryPool, translator);
    TranslateAll(CommonPool, translator);
}

}  // namespace cfg::draw
