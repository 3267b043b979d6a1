/*
 * Reads a course with its cost and outcome pool, then resolves and translates through the records
 * it owns.
 */
#include "config/mouse/MouseTrainConfig.h"

namespace cfg::mouse {

std::unique_ptr<MouseTrainConfig> MouseTrainConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<MouseTrainConfig>();
    row->Id = json.Int("Id");
    row->Type = json.Int("Type");
    json.Text("Name", row->Name, row->Name_l10n_key);
    // Read as optional because a free course has no cost; the pointer is then null, which is why
    // Resolve tests it first.
    row->CostItem = json.OptionalRecord<item::ItemPair>("CostItem");
    row->Pool = json.RecordList<MouseTrainPair>("Pool");
    return row;
}

void MouseTrainConfig::Resolve(const Registry& registry) {
    if (CostItem) CostItem->Resolve(registry);
    ResolveAll(Pool, registry);
}

void MouseTrainConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    TranslateAll(Pool, translator);
}

}  // namespace cfg::mouse
