// The fixed interface texts, looked up by numeric text id.
#pragma once

#include "config/core/Table.h"

namespace cfg::common {

class L10nConfig : public RowBase {
public:
    static std::unique_ptr<L10nConfig> Deserialize(const Json& json);
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Text;
    std::string Text_l10n_key;
};

class TbL10nConfig : public MapTable<L10nConfig> {
public:
    TbL10nConfig() : MapTable("common_tbl10nconfig", [](const L10nConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::common
