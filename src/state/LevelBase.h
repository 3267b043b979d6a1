// A campaign level the player has seen, and whether it has been won.
#pragma once

#include <cstdint>

namespace mg {

struct LevelBase {
    LevelBase() = default;
    explicit LevelBase(int32_t id) : Id(id) {}

    int32_t Id = 0;
    bool isCompleted = false;

    template <typename V>
    void Visit(V& v);
    bool operator==(const LevelBase&) const = default;
};

template <typename V>
void LevelBase::Visit(V& v) {
    v("Id", Id);
    v("isCompleted", isCompleted);
}

}  // namespace mg
