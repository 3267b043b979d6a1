// Every attribute the game computes: its kind, what it applies to, and its name on screen.
#pragma once

#include "config/core/Table.h"
#include "config/property/PropertyCondition.h"
#include "config/property/PropertyEnums.h"

namespace cfg::property {

class PropertyConfig : public RowBase {
public:
    static std::unique_ptr<PropertyConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    cfg::Property Property = cfg::Property::None;
    cfg::PropertyBase PropertyBase = cfg::PropertyBase::None;
    std::unique_ptr<PropertyCondition> Condition;
    std::string Name;
    std::string Name_l10n_key;
    std::string Desc;
    std::string Desc_l10n_key;
};

class TbPropertyConfig : public MapTable<PropertyConfig, cfg::Property> {
public:
    TbPropertyConfig() : MapTable("property_tbpropertyconfig", [](const PropertyConfig& r) { return r.Property; }) {}
};

}  // namespace cfg::property
