/*
 * Reads a star and its weight; with no ids or texts, later passes need no override.
 */
#include "config/mouse/MouseTrainPair.h"

namespace cfg::mouse {

std::unique_ptr<MouseTrainPair> MouseTrainPair::Deserialize(const Json& json) {
    auto row = std::make_unique<MouseTrainPair>();
    row->Star = json.Int("Star");
    row->Weight = json.Int("Weight");
    return row;
}

}  // namespace cfg::mouse
