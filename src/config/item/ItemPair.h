// An item id with an amount: the unit of every cost and reward in the tables.
#pragma once

#include "config/core/Json.h"
#include "config/core/RowBase.h"

namespace cfg::item {

class ItemConfig;

class ItemPair : public RowBase {
public:
    static std::unique_ptr<ItemPair> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    int32_t Num = 0;
    const ItemConfig* Id_Ref = nullptr;
};

// A group of item pairs (one upgrade step's materials).
class ItemPairList : public RowBase {
public:
    static std::unique_ptr<ItemPairList> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    std::vector<std::unique_ptr<ItemPair>> List;
};

}  // namespace cfg::item
