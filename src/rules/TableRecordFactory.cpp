/*
 * Builds starting records by looking up the table row for an id and copying out the values the
 * record needs. Only NewGoods draws on the random source; the other records follow from the tables
 * and the arguments alone.
 */
#include "rules/TableRecordFactory.h"

#include "config/Tables.h"
#include "host/Random.h"
#include "rules/MathTools.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace mg {

ItemBase TableRecordFactory::NewItem(int32_t id, double num) const {
    return ItemBase(id, num, tables_.TbItemConfig().Get(id));
}

mg::SoldierTrain TableRecordFactory::NewSoldierTrain(int32_t id) const {
    const auto& row = tables_.TbSoldierTrainConfig().Get(id);
    mg::SoldierTrain train;
    train.Id = id;
    train.Level = 0;
    train.Property = row.Property->Property;
    // The training row only names the attribute; its kind and condition come from a second lookup
    // in the property table.
    const auto& property = tables_.TbPropertyConfig().Get(train.Property);
    train.PropertyBase = property.PropertyBase;
    // Only a SoliderCondition names a soldier. With no condition, or one of another class, the
    // cast gives null and SoldierId keeps its default.
    if (const auto* condition = dynamic_cast<const cfg::property::SoliderCondition*>(property.Condition.get())) {
        train.SoldierId = condition->ConditionValue;
    }
    return train;
}

IndustryBase TableRecordFactory::NewIndustry(int32_t id) const {
    const auto& row = tables_.TbIndustryConfig().Get(id);
    // Income[0] is read below, so an empty list is refused here with the row's id in the message.
    if (row.Income.empty()) {
        throw std::runtime_error("business_tbindustryconfig row " + std::to_string(id) +
                                 ": Income is empty, an industry needs its level-0 income");
    }
    IndustryBase industry;
    industry.Id = id;
    industry.level = 0;
    industry.Income = NewItem(row.Income[0]->Id, row.Income[0]->Num);
    // The extra item is optional: without one, the record's ExtraItem stays as constructed. Like
    // the income, only the first entry is used.
    if (!row.ExtraItem.empty()) industry.ExtraItem = NewItem(row.ExtraItem[0]->Id, row.ExtraItem[0]->Num);
    industry.Cycle = row.Cycle;
    industry.isUnlock = false;
    industry.IsFullLevel = false;
    industry.time = 0.0f;
    return industry;
}

GoodsBase TableRecordFactory::NewGoods(int32_t id) const {
    const auto& row = tables_.TbGoodsConfig().Get(id);
    GoodsBase goods;
    goods.Id = id;
    // The price is rolled once and stored, so later reads of this record see the same value until
    // something replaces it.
    goods.Value = MathTools::SaturatedInt32(random_.Range(row.MinValue, row.MaxValue));
    return goods;
}

DrawPoolBase TableRecordFactory::NewDrawPool(int32_t id) const {
    const auto& row = tables_.TbDrawConfig().Get(id);
    DrawPoolBase pool;
    pool.Id = id;
    // Each pool's weights are added up separately: entries of 10, 30 and 60 add 100. The common
    // pool gets a weight sum but no completion maximum.
    for (const auto& entry : row.CollectionPool) pool.CollectionPoolWeight += entry->Weight;
    for (const auto& entry : row.CommonPool) pool.CommonPoolWeight += entry->Weight;
    for (const auto& entry : row.IndustryPool) pool.IndustryWeight += entry->Weight;
    pool.CollectionCompleteMax = static_cast<int32_t>(row.CollectionPool.size());
    pool.IndustryCompleteMax = static_cast<int32_t>(row.IndustryPool.size());
    return pool;
}

bool TableRecordFactory::HasLevel(int32_t id) const { return tables_.TbLevelConfig().GetOrDefault(id) != nullptr; }

Property TableRecordFactory::NewProperty(cfg::Property id, float num) const {
    return Property(id, tables_.TbPropertyConfig().Get(id).PropertyBase, num);
}

}  // namespace mg
