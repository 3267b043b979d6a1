// One entry of the recruitment queue: a soldier kind and how many are still to recruit.
#pragma once

#include <cstdint>

namespace mg {

struct SoldierRecruitItem {
    SoldierRecruitItem() = default;
    SoldierRecruitItem(int32_t id, int32_t num) : id(id), num(num) {}

    int32_t id = 0;
    int32_t num = 0;

    template <typename V>
    void Visit(V& v);
    bool operator==(const SoldierRecruitItem&) const = default;
};

template <typename V>
void SoldierRecruitItem::Visit(V& v) {
    v("id", id);
    v("num", num);
}

}  // namespace mg
