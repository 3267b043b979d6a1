// The pool-wide draw constants: after how many draws a souvenir or an industry item is
// guaranteed, and the draw limit; one row in its own table.
#pragma once

#include "config/core/Table.h"

namespace cfg::draw {

class DrawCollectionConst : public RowBase {
public:
    static std::unique_ptr<DrawCollectionConst> Deserialize(const Json& json);

    int32_t CollectionPromiseCount = 0;
    int32_t LimitCount = 0;
    int32_t IndustryPromiseCount = 0;
};

class TbDrawCollectionConst : public OneTable<DrawCollectionConst> {
public:
    TbDrawCollectionConst() : OneTable("draw_tbdrawcollectionconst") {}

    int32_t CollectionPromiseCount() const { return Data().CollectionPromiseCount; }
    int32_t LimitCount() const { return Data().LimitCount; }
    int32_t IndustryPromiseCount() const { return Data().IndustryPromiseCount; }
};

}  // namespace cfg::draw
