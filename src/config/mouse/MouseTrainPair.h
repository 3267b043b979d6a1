// One weighted outcome of a training course: the star grade it gives and its weight.
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"

namespace cfg::mouse {

class MouseTrainPair : public RowBase {
public:
    static std::unique_ptr<MouseTrainPair> Deserialize(const Json& json);

    int32_t Star = 0;
    int32_t Weight = 0;
};

}  // namespace cfg::mouse
