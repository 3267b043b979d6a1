/*
 * Reads a competition with its owned rewards and attribute demands, then passes the resolve and
 * translate steps on to those records.
 */
#include "config/mouse/MouseMatchConfig.h"

namespace cfg::mouse {

std::unique_ptr<MouseMatchConfig> MouseMatchConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<MouseMatchConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    json.Text("Des", row->Des, row->Des_l10n_key);
    row->DifficultyStar = json.Int("DifficultyStar");
    row->Time = json.Int("Time");
    row->Reward = json.RecordList<item::ItemPair>("Reward");
    // Stays a bare id: Resolve looks up no row for it.
    row->UnlockId = json.Int("UnlockId");
    row->MouseNum = json.Int("MouseNum");
    row->PropertyDemandList = json.RecordList<PropertyDemand>("PropertyDemandList");
    return row;
}

void MouseMatchConfig::Resolve(const Registry& registry) {
    ResolveAll(Reward, registry);
    // PropertyDemand has no Resolve or TranslateText of its own, so both passes over this list
    // fall back on RowBase; an override added there takes effect without a change here.
    ResolveAll(PropertyDemandList, registry);
}

void MouseMatchConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    Translate(Des, Des_l10n_key, translator);
    TranslateAll(PropertyDemandList, translator);
}

}  // namespace cfg::mouse
