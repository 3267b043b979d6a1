// Game-wide constants: the bounty and goods refresh cycles, the display slots for mice and the
// number of free bounty refreshes. One row; the table exposes each column as an accessor.
#pragma once

#include "config/core/Table.h"

namespace cfg::common {

class CommonConst : public RowBase {
public:
    static std::unique_ptr<CommonConst> Deserialize(const Json& json);

    int32_t OfferRefreshTime = 0;
    int32_t TradeRefreshTime = 0;
    int32_t DisplaySlotNum = 0;
    int32_t FreeOfferRefreshMax = 0;
};

class TbCommonConst : public OneTable<CommonConst> {
public:
    TbCommonConst() : OneTable("common_tbcommonconst") {}

    int32_t OfferRefreshTime() const { return Data().OfferRefreshTime; }
    int32_t TradeRefreshTime() const { return Data().TradeRefreshTime; }
    int32_t DisplaySlotNum() const { return Data().DisplaySlotNum; }
    int32_t FreeOfferRefreshMax() const { return Data().FreeOfferRefreshMax; }
};

}  // namespace cfg::common
