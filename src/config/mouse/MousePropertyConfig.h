// The display name of each mouse attribute, in a table keyed by the attribute itself.
#pragma once

#include "config/core/Table.h"
#include "config/mouse/MouseEnums.h"

namespace cfg::mouse {

class MousePropertyConfig : public RowBase {
public:
    static std::unique_ptr<MousePropertyConfig> Deserialize(const Json& json);
    void TranslateText(const Translator& translator) override;

    cfg::mouse::MouseProperty MouseProperty = cfg::mouse::MouseProperty::None;
    std::string Name;
    std::string Name_l10n_key;
};

class TbMousePropertyConfig : public MapTable<MousePropertyConfig, cfg::mouse::MouseProperty> {
public:
    TbMousePropertyConfig()
        : MapTable("mouse_tbmousepropertyconfig", [](const MousePropertyConfig& r) { return r.MouseProperty; }) {}
};

}  // namespace cfg::mouse
