#include "config/guide/GuideData.h"

namespace cfg::guide {

std::unique_ptr<GuideData> GuideData::Deserialize(const Json& json) {
    auto row = std::make_unique<GuideData>();
    row->Type = json.Enum<cfg::guide::GuideType>("Type");
    row->Id = json.Int("Id");
    return row;
}

}  // namespace cfg::guide
