// The rewarded-video placements: for each scenario, the identifier handed to the video service.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/core/Table.h"

namespace cfg::common {

class ADConfig : public RowBase {
public:
    static std::unique_ptr<ADConfig> Deserialize(const Json& json);

    cfg::AdScenario Id = cfg::AdScenario::Shop;
    std::string Value;
};

class TbADConfig : public MapTable<ADConfig, cfg::AdScenario> {
public:
    TbADConfig() : MapTable("common_tbadconfig", [](const ADConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::common
