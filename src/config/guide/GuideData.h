// One step of a guide: a chain of operations or of dialogue lines, named by the id of its
// first row. The id is looked up when the step is shown, so it carries no link.
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"
#include "config/guide/GuideEnums.h"

namespace cfg::guide {

class GuideData : public RowBase {
public:
    static std::unique_ptr<GuideData> Deserialize(const Json& json);

    cfg::guide::GuideType Type = cfg::guide::GuideType::Operation;
    int32_t Id = 0;
};

}  // namespace cfg::guide
