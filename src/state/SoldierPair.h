// An enemy soldier kind and count of a bounty's army.
#pragma once

#include <cstdint>

namespace mg {

struct SoldierPair {
    SoldierPair() = default;
    SoldierPair(int32_t id, int32_t num) : Id(id), Num(num) {}

    int32_t Id = 0;
    int32_t Num = 0;

    template <typename V>
    void Visit(V& v);
    bool operator==(const SoldierPair&) const = default;
};

template <typename V>
void SoldierPair::Visit(V& v) {
    v("Id", Id);
    v("Num", Num);
}

}  // namespace mg
