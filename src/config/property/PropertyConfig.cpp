/*
 * Reads an attribute with its owned condition and two texts, then passes Resolve on to the
 * condition.
 */
#include "config/property/PropertyConfig.h"

namespace cfg::property {

std::unique_ptr<PropertyConfig> PropertyConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<PropertyConfig>();
    row->Property = json.Enum<cfg::Property>("Property");
    row->PropertyBase = json.Enum<cfg::PropertyBase>("PropertyBase");
    // Goes through PropertyCondition::Deserialize, so the pointer holds one of its subclasses; for
    // a SoliderCondition, Resolve then finds the soldier row.
    row->Condition = json.Record<PropertyCondition>("Condition");
    json.Text("Name", row->Name, row->Name_l10n_key);
    json.Text("Desc", row->Desc, row->Desc_l10n_key);
    return row;
}

void PropertyConfig::Resolve(const Registry& registry) {
    if (Condition) Condition->Resolve(registry);
}

void PropertyConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    Translate(Desc, Desc_l10n_key, translator);
}

}  // namespace cfg::property
