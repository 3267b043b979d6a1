// The player's counters for one gacha pool: weight sums and sizes taken from the pool's row
// when the record is made, guarantee counters and completion counts kept by the draws.
#pragma once

#include <cstdint>

namespace mg {

struct DrawPoolBase {
    DrawPoolBase() = default;

    int32_t Id = 0;
    int32_t CollectionPoolWeight = 0;
    int32_t CommonPoolWeight = 0;
    int32_t IndustryWeight = 0;
    int32_t collectionPoolPromiseNum = 0;  // plain draws since the last souvenir draw
    int32_t industryPoolPromiseNum = 0;    // plain draws since the last industry draw
    int32_t CollectionCompleteValue = 0;
    int32_t CollectionCompleteMax = 0;
    int32_t IndustryCompleteValue = 0;
    int32_t IndustryCompleteMax = 0;

    template <typename V>
    void Visit(V& v);
    bool operator==(const DrawPoolBase&) const = default;
};

template <typename V>
void DrawPoolBase::Visit(V& v) {
    v("Id", Id);
    v("CollectionPoolWeight", CollectionPoolWeight);
    v("CommonPoolWeight", CommonPoolWeight);
    v("IndustryWeight", IndustryWeight);
    v("collectionPoolPromiseNum", collectionPoolPromiseNum);
    v("industryPoolPromiseNum", industryPoolPromiseNum);
    v("CollectionCompleteValue", CollectionCompleteValue);
    v("CollectionCompleteMax", CollectionCompleteMax);
    v("IndustryCompleteValue", IndustryCompleteValue);
    v("IndustryCompleteMax", IndustryCompleteMax);
}

}  // namespace mg
