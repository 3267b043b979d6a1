/*
 * Loads one video placement row, reading the scenario as an integer that becomes the key.
 */
#include "config/common/ADConfig.h"

namespace cfg::common {

std::unique_ptr<ADConfig> ADConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<ADConfig>();
    row->Id = json.Enum<cfg::AdScenario>("Id");
    row->Value = json.String("Value");
    return row;
}

}  // namespace cfg::common
