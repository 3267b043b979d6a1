// One soldier kind the player holds: reserve and team counts, and the kind's values after
// training and souvenir bonuses (rebuilt by the attribute computation, saved as they stand).
#pragma once

#include <cstdint>

namespace mg {

struct SoldierBase {
    SoldierBase() = default;
    explicit SoldierBase(int32_t id) : Id(id) {}

    int32_t Id = 0;
    int32_t Num = 0;        // in reserve
    int32_t BattleNum = 0;  // in the team
    float BaseAtk = 0.0f;
    float BaseHp = 0.0f;
    float BaseCd = 0.0f;
    int32_t BaseSoliderValue = 0;
    float Atk = 0.0f;
    float Hp = 0.0f;
    float Cd = 0.0f;  // also the seconds to recruit one soldier
    int32_t SoliderValue = 0;

    template <typename V>
    void Visit(V& v);
    bool operator==(const SoldierBase&) const = default;
};

template <typename V>
void SoldierBase::Visit(V& v) {
    v("Id", Id);
    v("Num", Num);
    v("BattleNum", BattleNum);
    v("BaseAtk", BaseAtk);
    v("BaseHp", BaseHp);
    v("BaseCd", BaseCd);
    v("BaseSoliderValue", BaseSoliderValue);
    v("Atk", Atk);
    v("Hp", Hp);
    v("Cd", Cd);
    v("SoliderValue", SoliderValue);
}

}  // namespace mg
