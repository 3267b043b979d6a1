// A campaign chapter the player has seen: unlocked (paid for) and completed (every level won).
#pragma once

#include <cstdint>

namespace mg {

struct ChapterBase {
    ChapterBase() = default;
    explicit ChapterBase(int32_t id) : Id(id) {}

    int32_t Id = 0;
    bool isCompleted = false;
    bool isUnlock = false;

    template <typename V>
    void Visit(V& v);
    bool operator==(const ChapterBase&) const = default;
};

template <typename V>
void ChapterBase::Visit(V& v) {
    v("Id", Id);
    v("isCompleted", isCompleted);
    v("isUnlock", isUnlock);
}

}  // namespace mg
