/*
 * Reads a badge and its child ids, then links the children in Resolve, as they are rows of this
 * same table and may be read later than their parent.
 */
#include "config/redDot/RedDotConfig.h"

namespace cfg::redDot {

std::unique_ptr<RedDotConfig> RedDotConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<RedDotConfig>();
    row->Id = json.Int("Id");
    row->Children = json.IntList("Children");
    return row;
}

void RedDotConfig::Resolve(const Registry& registry) {
    Children_Ref = registry.FindList<RedDotConfig>("redDot.TbRedDotConfig", Children);
}

}  // namespace cfg::redDot
