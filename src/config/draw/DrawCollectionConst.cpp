#include "config/draw/DrawCollectionConst.h"

namespace cfg::draw {

std::unique_ptr<DrawCollectionConst> DrawCollectionConst::Deserialize(const Json& json) {
    auto row = std::make_unique<DrawCollectionConst>();
    row->CollectionPromiseCount = json.Int("CollectionPromiseCount");
    row->LimitCount = json.Int("LimitCount");
    row->IndustryPromiseCount = json.Int("IndustryPromiseCount");
    return row;
}

}  // namespace cfg::draw
