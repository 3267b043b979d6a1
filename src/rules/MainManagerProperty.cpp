// Attributes: the team's attributes are never stored facts but rebuilt from scratch from the
// souvenirs, the displayed mice and the soldier trainings, in a fixed order; the soldier
// kinds' effective values and the team totals follow from them.
#include "rules/MainManager.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MathTools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mg {

namespace {

// A per-mille bonus as a factor, in single precision like the attribute values themselves.
float PerMille(float value) { return value / 1000.0f + 1.0f; }

// Saturating: attributes from a save or a table can be far beyond what the counts hold.
int32_t Trunc(float value) { return MathTools::SaturatedInt32(value); }

}  // namespace

void MainManager::ResetProperty() {
    InitProperty();
    SetCollectionProPerty();
    ResetMouseProperty();
    // Capacity comes before the trainings, so training attributes do not move it in this rebuild.
    player_.SoldierValueMax = MathTools::SaturatedAdd(Trunc(PropertyNum(cfg::Property::Command) * 5.0f), 50);
    if (const Property* extra = player_.Propertys.Find(cfg::Property::ExtraSoldierValue)) {
        player_.SoldierValueMax = MathTools::SaturatedAdd(player_.SoldierValueMax, int64_t{Trunc(extra->num)} + 50);
    }
    SetSoliderTrain();
    ResetSoldierNum();
    SetSoliderProPerty();
    PropertysEvent.Invoke();
}

void MainManager::InitProperty() {
    player_.Propertys.Clear();
    using P = cfg::Property;
    struct Start {
        P id;
        float num;
    };
    for (const Start s : {Start{P::Force, 10}, Start{P::Endurance, 10}, Start{P::Command, 10}, Start{P::Business, 10},
                          Start{P::Charm, 10}, Start{P::OneGoodMax, 500}, Start{P::GoodNumMax, 5000},
                          Start{P::OfferCompleteValue, 10}, Start{P::OfferFreshValue, 5},
                          Start{P::MouseMatchValue, 10}}) {
        SetProperty(records_.NewProperty(s.id, s.num));
    }
}

void MainManager::SetProperty(const Property& p) {
    if (Property* held = player_.Propertys.Find(p.id)) {
        held->num += p.num;
    } else {
        player_.Propertys.Set(p.id, p);
    }
}

void MainManager::SetMouseProperty(const Property& p) {
    if (Property* held = player_.MouseProperty.Find(p.id)) {
        held->num += p.num;
    } else {
        player_.MouseProperty.Set(p.id, p);
    }
}

void MainManager::SetCollectionProPerty() {
    for (const auto& [id, souvenir] : player_.CollecitonList) {
        for (const auto& [propertyId, perk] : souvenir.propertys) SetProperty(records_.NewProperty(propertyId, perk.num));
    }
}

void MainManager::ResetMouseProperty() {
    player_.MouseProperty.Clear();
    using P = cfg::Property;
    for (const P id : {P::Force, P::Command, P::Charm, P::Business, P::Endurance}) {
        SetMouseProperty(records_.NewProperty(id, 0.0f));
    }
    for (const int32_t uid : player_.MouseDisplayList) {
        // A display entry naming no mouse (a hand-edited save) adds nothing; the lookup logs it.
        const MouseBase* mouse = player_.GetMouseBase(uid, log_);
        if (mouse == nullptr) continue;
        const Property& sp = mouse->ShowPropety;
        SetProperty(records_.NewProperty(sp.id, sp.num));
        SetMouseProperty(records_.NewProperty(sp.id, sp.num));
    }
}

void MainManager::SetSoliderTrain() {
    for (const auto& [id, train] : player_.SoldierTrain) {
        if (train.Level <= 0) continue;
        const auto& row = tables_.TbSoldierTrainConfig().Get(id);
        const std::vector<float>& values = row.Property->Values;
        if (static_cast<size_t>(train.Level) > values.size()) {
            throw std::runtime_error("soldier_tbsoldiertrainconfig row " + std::to_string(id) + ": Property.Values has " +
                                     std::to_string(values.size()) + " levels, the player is at level " +
                                     std::to_string(train.Level));
        }
        SetProperty(records_.NewProperty(row.Property->Property, values[static_cast<size_t>(train.Level - 1)]));
    }
}

void MainManager::ResetSoldierNum() {
    // Withdraws soldiers kind by kind, in the player's order, until the team fits its capacity
    // again. Each kind gives back just enough soldiers to cover the excess (rounded up), or all
    // it has in the team; its unit value is the one of the previous rebuild.
    for (auto& entry : player_.Soldiers) {
        if (player_.SoldierValue <= player_.SoldierValueMax) break;
        const SoldierBase& soldier = entry.second;
        if (soldier.BattleNum <= 0 || soldier.SoliderValue <= 0) continue;
        const int64_t excess = static_cast<int64_t>(player_.SoldierValue) - player_.SoldierValueMax;
        const int64_t needed = (excess + soldier.SoliderValue - 1) / soldier.SoliderValue;
        const auto n = static_cast<int32_t>(std::min<int64_t>(needed, soldier.BattleNum));
        AddSoldier(soldier.Id, -n, 2);
    }
}

void MainManager::SetSoliderProPerty() {
    for (auto& [id, soldier] : player_.Soldiers) {
        const auto& row = tables_.TbSoldierConfig().Get(id);
        soldier.BaseAtk = row.BaseAtk;
        soldier.BaseHp = row.BaseHp;
        soldier.BaseCd = row.BaseCd;
        soldier.BaseSoliderValue = row.BaseSoliderValue;
    }
    for (const auto& [propertyId, p] : player_.Propertys) {
        const bool perSoldier = p.type == cfg::PropertyBase::BaseHp || p.type == cfg::PropertyBase::BaseAtk ||
                                p.type == cfg::PropertyBase::BaseCd || p.type == cfg::PropertyBase::BaseSoliderNum;
        if (!perSoldier) continue;
        const auto& config = tables_.TbPropertyConfig().Get(propertyId);
        const auto* condition = dynamic_cast<const cfg::property::SoliderCondition*>(config.Condition.get());
        if (condition == nullptr) {
            throw std::runtime_error("property_tbpropertyconfig row " + std::to_string(static_cast<int>(propertyId)) +
                                     ": a per-soldier attribute needs a SoliderCondition naming its soldier");
        }
        // A kind the player does not hold has nothing to raise.
        SoldierBase* soldier = player_.Soldiers.Find(condition->ConditionValue);
        if (soldier == nullptr) continue;
        switch (p.type) {
            case cfg::PropertyBase::BaseHp: soldier->BaseHp += p.num; break;
            case cfg::PropertyBase::BaseAtk: soldier->BaseAtk += p.num; break;
            case cfg::PropertyBase::BaseCd: soldier->BaseCd *= p.num + 1.0f; break;
            default: soldier->BaseSoliderValue = MathTools::SaturatedAdd(soldier->BaseSoliderValue, Trunc(p.num)); break;
        }
    }
    for (auto& [id, soldier] : player_.Soldiers) {
        soldier.Atk = soldier.BaseAtk;
        soldier.Hp = soldier.BaseHp;
        soldier.Cd = soldier.BaseCd;
        soldier.SoliderValue = soldier.BaseSoliderValue;
    }
    SetTeamProperty();
}

void MainManager::SetTeamProperty() {
    int32_t teamAtk = 0;
    int32_t teamHp = 0;
    int32_t sum = 0;
    for (const auto& [id, soldier] : player_.Soldiers) {
        if (soldier.BattleNum <= 0) continue;
        teamAtk = MathTools::SaturatedAdd(teamAtk, Trunc(soldier.Atk * static_cast<float>(soldier.BattleNum)));
        teamHp = MathTools::SaturatedAdd(teamHp, Trunc(soldier.Hp * static_cast<float>(soldier.BattleNum)));
        sum = MathTools::SaturatedAdd(sum, int64_t{soldier.BattleNum} * soldier.SoliderValue);
    }
    player_.TeamHp = Trunc(PerMille(PropertyNum(cfg::Property::Endurance)) * static_cast<float>(teamHp));
    player_.TeamAtk = Trunc(PerMille(PropertyNum(cfg::Property::Force)) * static_cast<float>(teamAtk));
    player_.SoldierValue = sum;
    TeamPropertyEvent.Invoke();
}

float MainManager::PropertyNum(cfg::Property id) const {
    const Property* p = player_.Propertys.Find(id);
    return p ? p->num : 0.0f;
}

}  // namespace mg
