// The display name and colour of each quality grade, keyed by the grade itself.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/core/Table.h"

namespace cfg::common {

class QualityInfoConfig : public RowBase {
public:
    static std::unique_ptr<QualityInfoConfig> Deserialize(const Json& json);
    void TranslateText(const Translator& translator) override;

    cfg::Quality Quality = cfg::Quality::White;
    std::string Name;
    std::string Name_l10n_key;
    std::string Color;
};

class TbQualityInfoConfig : public MapTable<QualityInfoConfig, cfg::Quality> {
public:
    TbQualityInfoConfig()
        : MapTable("common_tbqualityinfoconfig", [](const QualityInfoConfig& r) { return r.Quality; }) {}
};

}  // namespace cfg::common
